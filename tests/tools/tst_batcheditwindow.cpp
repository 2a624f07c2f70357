// Tests of the "Batch Edit" window as a user drives it from the main window's menu: its messages, a run
// stopped, and a file it cannot write ending the run.
#include "common/testfiles.h"
#include "controls/progressbar/styledprogressbar.h"
#include "controls/styledbutton/styledbutton.h"
#include "core/imagefile.h"
#include "main/main_helpers.h"
#include "main/tagtextbox.h"
#include "tools/toolfactories.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

using namespace MainWindowFixture;
using TestFiles::contentOf;

class TestBatchEditWindow : public QObject
{
    Q_OBJECT
    AppContext app_; // the application object that holds the windows and the seams the test sets
    Record record_;

    // The window as the Batch Edit command opens it, on the folder, started from the keyboard to write
    // "new title" as the title: the text typed, Tab pressed until Start has the focus, then Space.
    QWidget *startOn(const QString &folder)
    {
        QWidget *window = fromMenu(open(app_), "batchEditAction", Forms::Window::BatchEdit);
        control<QLineEdit>(window, "folderBox")->setText(folder);
        control<QRadioButton>(window, "tagOption2")->setChecked(true);
        auto *text = control<TagTextBox>(window, "tagText");
        auto *start = control<StyledButton>(window, "startButton");
        if (!activate(window)) qFatal("Batch Edit does not become active");
        text->setFocus();
        Fixtures::typeText(text, "new title");
        if (!Fixtures::tabTo(start)) qFatal("Tab does not reach Start");
        QTest::keyClick(start, Qt::Key_Space);
        return window;
    }
    static bool enabled(const QWidget *window, const char *button)
    {
        return control<StyledButton>(window, button)->isEnabled();
    }

private slots:
    void initTestCase() { ToolFactories::registerToolLibrary(app_); }
    void init() { record(app_, record_); }
    void cleanup() { reset(app_); }

    void saysWhatIsMissing_data()
    {
        QTest::addColumn<QString>("folder"); // "@" stands for the test's folder
        QTest::addColumn<QString>("said");
        QTest::newRow("a file") << QString("@/a.txt") << "Invalid path. Please try again. | Error";
        QTest::newRow("no JPEG file") << QString("@") << "No JPEG files found. | Glossmark 1.0";
    }
    void saysWhatIsMissing()
    {
        QFETCH(QString, folder);
        QFETCH(QString, said);
        Fixtures::writeText(path("a.txt"));
        QWidget *window = startOn(folder.replace("@", path("")));
        QCOMPARE(MainWindowFixture::said(record_), QStringList{said});
        QVERIFY(enabled(window, "startButton") && !enabled(window, "stopButton"));
    }

    // Yes to Stop ends the run before the next file and leaves the files after it untouched, without the
    // temporaries written ahead for them.
    void stopAnsweredYesLeavesTheRestUntouched()
    {
        const QStringList files = pictures({"a.jpg", "b.jpg", "c.jpg"});
        const QByteArray before = contentOf(files[0]), untouched = contentOf(files[1]) + contentOf(files[2]);
        record_.answer = MsgBox::Yes;
        QWidget *window = startOn(path(""));
        QCOMPARE(control<QLabel>(window, "fileCountLabel")->text(), "3 Files");
        emit control<StyledButton>(window, "stopButton")->Click();
        QVERIFY(QTest::qWaitFor([&] { return enabled(window, "startButton"); }));
        QCOMPARE(said(record_), QStringList{"Do you want to stop the process? | Batch Editing..."});
        QVERIFY(ImageFile::changesOnlyTag(before, contentOf(files[0]), ImageFile::XPTitle, "new title"));
        QCOMPARE(contentOf(files[1]) + contentOf(files[2]), untouched);
        QCOMPARE(QDir(path("")).entryList(QDir::Files | QDir::Hidden),
                 QStringList({"a.jpg", "b.jpg", "c.jpg"}));
        QCOMPARE(control<StyledProgressBar>(window, "progressBar")->value(), 0);
    }

    // A file that cannot be written ends the run there: the files after it keep their bytes, the window
    // names the file and why and how many were written, and can start again.
    void aFileThatCannotBeWrittenEndsTheRunAndSaysSo()
    {
        const QStringList files = pictures({"a.jpg", "b.jpg", "c.jpg"});
        QFile::setPermissions(files[1], QFile::ReadOwner);
        const QByteArray untouched = contentOf(files[1]) + contentOf(files[2]);
        QWidget *window = startOn(path(""));
        QVERIFY(QTest::qWaitFor([&] { return enabled(window, "startButton"); }));
        QCOMPARE(
            said(record_),
            QStringList{QString(" The tag could not be written into \"%1\": the file is read-only. 1 of 3 "
                                "files written; the others keep their tags. | Error")
                            .arg(files[1])});
        // The run took a file per turn of the event loop: the turn after the failure wrote nothing.
        bool turned = false;
        QTimer::singleShot(0, this, [&turned] { turned = true; });
        QTRY_VERIFY(turned);
        QCOMPARE(ImageFile::readXpTag(files[0], ImageFile::XPTitle).text, "new title");
        QCOMPARE(contentOf(files[1]) + contentOf(files[2]), untouched);
        QVERIFY(enabled(window, "cancelButton") && !enabled(window, "stopButton"));
    }

    // In a folder anyone may write, a run follows a symlink made by this user or by the folder's owner, and
    // passes over one that another user planted there (to a private picture outside it): the end of the run
    // says how many it passed over.
    void passesOverLinksThatAnotherUserMade()
    {
        if (::geteuid() != 0) QSKIP("needs root, to give links to other users");
        constexpr uid_t FolderOwner = 1234, Stranger = 4321;
        const QStringList targets =
            pictures({"private/mine.jpg", "private/owners.jpg", "private/planted.jpg"});
        const QStringList files = pictures({"shared/a.jpg"});
        const QByteArray shared = QFile::encodeName(path("shared")), planted = contentOf(targets[2]);
        QVERIFY(::chmod(shared.constData(), 0777) == 0 && ::chown(shared.constData(), FolderOwner, 0) == 0);
        for (const auto &[name, owner] :
             {std::pair("mine.jpg", ::geteuid()), std::pair("owners.jpg", FolderOwner),
              std::pair("planted.jpg", Stranger)}) {
            const QByteArray link = shared + '/' + name;
            QVERIFY(::symlink(QByteArray("../private/") + name, link.constData()) == 0);
            QVERIFY(::lchown(link.constData(), owner, 0) == 0);
        }
        QWidget *window = startOn(path("shared"));
        QVERIFY(QTest::qWaitFor([&] { return enabled(window, "startButton"); }));
        QCOMPARE(
            said(record_),
            QStringList{"1 file was left out because it is a link that another user made. | Glossmark 1.0"});
        for (const QString &written : {files[0], targets[0], targets[1]})
            QCOMPARE(ImageFile::readXpTag(written, ImageFile::XPTitle).text, "new title");
        QCOMPARE(contentOf(targets[2]), planted);
    }
};

QTEST_MAIN(TestBatchEditWindow)
#include "tst_batcheditwindow.moc"
