// Tests of the "Batch Edit" window as a user drives it from the main window's menu: its messages, a run
// stopped, and a file it cannot write ending the run.
#include "common/testfiles.h"
#include "controls/progressbar/styledprogressbar.h"
#include "controls/styledbutton/styledbutton.h"
#include "core/imagefile.h"
#include "main/main_helpers.h"
#include "main/tagtextbox.h"
#include "tools/toolfactories.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using namespace MainWindowFixture;
using TestFiles::contentOf;

class TestBatchEditWindow : public QObject
{
    Q_OBJECT
    AppContext app_; // the application object that holds the windows and the seams the test sets
    Record record_;

    // The window as the Batch Edit command opens it, on the folder (with its subfolders where asked), started
    // from the keyboard to write "new title" as the title: the text typed, Tab pressed until Start has the
    // focus, then Space.
    QWidget *startOn(const QString &folder, bool subfolders = false)
    {
        QWidget *window = fromMenu(open(app_), "batchEditAction", Forms::Window::BatchEdit);
        control<QLineEdit>(window, "folderBox")->setText(folder);
        control<QCheckBox>(window, "includeSubfoldersBox")->setChecked(subfolders);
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

    // A folder that is missing or holds no JPEG file starts no run. Yes to Stop, or a file that cannot be
    // written, ends the run before the next file: the files after it keep their bytes, without the
    // temporaries written ahead for them. The window says why, and can start again.
    void endsTheRunAndSaysWhy_data()
    {
        QTest::addColumn<QString>("folder"); // "@" stands for the test's folder, which holds a.txt
        // "stop": Stop clicked; "read-only": b.jpg is; "another user's": b.jpg is, writable by its owner
        // only; else no pictures
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("said"); // "@" as above
        QTest::newRow("a file") << QString("@/a.txt") << QString()
                                << "Invalid path. Please try again. | Error";
        QTest::newRow("no JPEG file") << QString("@") << QString() << "No JPEG files found. | Glossmark 1.0";
        QTest::newRow("Yes to Stop") << QString("@") << QString("stop")
                                     << "Do you want to stop the process? | Batch Editing...";
        QTest::newRow("a file that cannot be written")
            << QString("@") << QString("read-only")
            << " The tag could not be written into \"@/b.jpg\": the file is read-only. 1 of 3 files written; "
               "the others keep their tags. | Error";
        QTest::newRow("another user's file, its owner's to write")
            << QString("@") << QString("another user's")
            << " The tag could not be written into \"@/b.jpg\": the file is read-only. 1 of 3 files written; "
               "the others keep their tags. | Error";
    }
    void endsTheRunAndSaysWhy()
    {
        QFETCH(QString, folder);
        QFETCH(QString, option);
        QFETCH(QString, said);
        Fixtures::writeText(path("a.txt"));
        const QStringList files = option.isEmpty() ? QStringList() : pictures({"a.jpg", "b.jpg", "c.jpg"});
        if (option == "read-only") QFile::setPermissions(files[1], QFile::ReadOwner);
        std::optional<Fixtures::PermissionBitsBind> bitsBind;
        if (option == "another user's") {
            if (::geteuid() != 0) QSKIP("needs root, to give the file to another user");
            QVERIFY(::chown(QFile::encodeName(files[1]).constData(), Fixtures::Stranger,
                            Fixtures::Stranger) == 0);
            bitsBind.emplace();
            if (!bitsBind->why().isEmpty()) QSKIP(qPrintable(bitsBind->why()));
        }
        QList<QByteArray> before;
        for (const QString &file : files)
            before << contentOf(file);
        record_.answer = MsgBox::Yes;
        QWidget *window = startOn(folder.replace("@", path("")));
        if (option == "stop") emit control<StyledButton>(window, "stopButton")->Click();
        QVERIFY(QTest::qWaitFor([&] { return enabled(window, "startButton"); }));
        bitsBind.reset();
        QCOMPARE(MainWindowFixture::said(record_), QStringList{said.replace("@", path(""))});
        // The run took a file per turn of the event loop: the turn after its end writes nothing.
        bool turned = false;
        QTimer::singleShot(0, this, [&turned] { turned = true; });
        QTRY_VERIFY(turned);
        QVERIFY(enabled(window, "cancelButton") && !enabled(window, "stopButton"));
        if (files.isEmpty()) return;
        QCOMPARE(control<QLabel>(window, "fileCountLabel")->text(), "3 Files");
        QVERIFY(ImageFile::changesOnlyTag(before[0], contentOf(files[0]), ImageFile::XPTitle, "new title"));
        QCOMPARE(contentOf(files[1]) + contentOf(files[2]), before[1] + before[2]);
        QCOMPARE(QDir(path("")).entryList(QDir::Files | QDir::Hidden),
                 QStringList({"a.jpg", "a.txt", "b.jpg", "c.jpg"}));
        // The bar and the share beside it show the files written; after Yes to Stop the bar is empty again.
        QCOMPARE(control<StyledProgressBar>(window, "progressBar")->value(), option == "stop" ? 0 : 1);
        QCOMPARE(control<QLabel>(window, "percentLabel")->text(), "33%");
    }

    // In a folder anyone may write, a run follows a symlink made by this user, and passes over those that
    // other users planted (to private pictures outside it), there or in a folder of their own inside it: the
    // end of the run says how many it passed over.
    void passesOverLinksThatAnotherUserMade()
    {
        if (::geteuid() != 0) QSKIP("needs root, to give links to other users");
        const QStringList targets =
            pictures({"private/mine.jpg", "private/owners.jpg", "private/planted.jpg", "private/own.jpg"});
        const QStringList files = pictures({"shared/a.jpg"});
        const QByteArray planted = contentOf(targets[1]) + contentOf(targets[2]) + contentOf(targets[3]);
        QVERIFY(Fixtures::plantLinks(path("shared")));
        QWidget *window = startOn(path("shared"), true);
        QVERIFY(QTest::qWaitFor([&] { return enabled(window, "startButton"); }));
        QCOMPARE(said(record_),
                 QStringList{"3 files were left out because they are links that other users made. | Glossmark 1.0"});
        for (const QString &written : {files[0], targets[0]})
            QCOMPARE(ImageFile::readXpTag(written, ImageFile::XPTitle).text, "new title");
        QCOMPARE(contentOf(targets[1]) + contentOf(targets[2]) + contentOf(targets[3]), planted);
    }
};

QTEST_MAIN(TestBatchEditWindow)
#include "tst_batcheditwindow.moc"
