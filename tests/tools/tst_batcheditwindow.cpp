// Tests of the "Batch Edit" window as a user drives it from the main window's menu: its messages, a run
// with Stop answered either way, and a read-only file ending the run.
#include "common/testfiles.h"
#include "controls/progressbar/styledprogressbar.h"
#include "controls/styledbutton/styledbutton.h"
#include "main/main_helpers.h"
#include "main/mainwindow.h"
#include "main/tagtextbox.h"
#include "platform/forms.h"
#include "platform/imagefile.h"
#include "tools/toolfactories.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using namespace MainWindowFixture;

namespace {

QString titleOf(const QString &path)
{
    return ImageFile::readXpTag(path, ImageFile::XPTitle).text;
}

bool enabled(const QWidget *window, const char *button)
{
    return control<StyledButton>(window, button)->isEnabled();
}

} // namespace

class TestBatchEditWindow : public QObject
{
    Q_OBJECT
    Record record_;

    // The window as the Batch Edit command opens it, on the test's folder, set to write text as the title.
    QWidget *openOn(const QString &folder, const QString &text = "new title")
    {
        QWidget *window = fromMenu(open(), "batchEditAction", "BatchEditWindow");
        control<QLineEdit>(window, "folderBox")->setText(folder);
        control<TagTextBox>(window, "tagText")->setText(text);
        control<QRadioButton>(window, "tagOption2")->setChecked(true);
        return window;
    }

    bool runEnded(QWidget *window)
    {
        return QTest::qWaitFor([&] { return enabled(window, "startButton"); });
    }

private slots:
    void initTestCase() { ToolFactories::registerToolLibrary(); }
    void init() { record(record_); }
    void cleanup() { reset(); }

    void saysWhatIsMissing_data()
    {
        QTest::addColumn<QString>("folder"); // "@" stands for the test's folder
        QTest::addColumn<QString>("said");
        const QString invalid = "Invalid path. Please try again. | Error";
        QTest::newRow("empty box") << "" << invalid;
        QTest::newRow("a file") << "@/a.txt" << invalid;
        QTest::newRow("no JPEG file") << "@"
                                      << "No JPEG files found. | Glossmark 1.0";
    }
    void saysWhatIsMissing()
    {
        QFETCH(QString, folder);
        QFETCH(QString, said);
        Fixtures::writeText(path("a.txt"));
        QWidget *window = openOn(folder.replace("@", path("")));
        emit control<StyledButton>(window, "startButton")->Click();
        QCOMPARE(MainWindowFixture::said(record_), QStringList{said});
        QVERIFY(enabled(window, "startButton") && enabled(window, "cancelButton") &&
                !enabled(window, "stopButton"));
        QCOMPARE(control<StyledProgressBar>(window, "progressBar")->color(), 0xFFFFFFu);
    }

    void stopAskedBeforeTheNextFile_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("yes leaves the rest untouched")
            << int(MsgBox::Yes) << QStringList{"new title", "", ""};
        QTest::newRow("no goes on") << int(MsgBox::No) << QStringList{"new title", "new title", "new title"};
    }
    void stopAskedBeforeTheNextFile()
    {
        QFETCH(int, answer);
        QFETCH(QStringList, titles);
        const QStringList files = pictures({"a.jpg", "b.jpg", "c.jpg"});
        const QByteArray untouched = TestFiles::contentOf(files[2]);
        record_.answer = MsgBox::Result(answer);
        QWidget *window = openOn(path(""));
        emit control<StyledButton>(window, "startButton")->Click();
        QCOMPARE(control<QLabel>(window, "fileCountLabel")->text(), "3 Files");
        emit control<StyledButton>(window, "stopButton")->Click();
        QVERIFY(runEnded(window));
        QCOMPARE(MainWindowFixture::said(record_),
                 QStringList{"Do you want to stop the process? | Batch Editing..."});
        QCOMPARE(QStringList({titleOf(files[0]), titleOf(files[1]), titleOf(files[2])}), titles);
        const auto *bar = control<StyledProgressBar>(window, "progressBar");
        if (answer == MsgBox::Yes) {
            QCOMPARE(TestFiles::contentOf(files[2]), untouched);
            QCOMPARE(bar->value(), 0);
            QVERIFY(control<QLabel>(window, "fileCountLabel")->isHidden());
        } else {
            QCOMPARE(bar->value(), 3);
            QCOMPARE(control<QLabel>(window, "percentLabel")->text(), "100%");
        }
    }

    void readOnlyFileEndsTheRun()
    {
        const QStringList files = pictures({"a.jpg", "b.jpg", "c.jpg"});
        QFile::setPermissions(files[1], QFile::ReadOwner);
        const QByteArray readOnly = TestFiles::contentOf(files[1]), after = TestFiles::contentOf(files[2]);
        QWidget *window = openOn(path(""));
        emit control<StyledButton>(window, "startButton")->Click();
        QVERIFY(QTest::qWaitFor([&] { return control<QLabel>(window, "percentLabel")->text() == "67%"; }));
        // The run takes a file per turn of the event loop: the turn after the failure must write nothing.
        bool turned = false;
        QTimer::singleShot(0, this, [&turned] { turned = true; });
        QTRY_VERIFY(turned);
        QCOMPARE(titleOf(files[0]), "new title");
        QCOMPARE(TestFiles::contentOf(files[1]), readOnly);
        QCOMPARE(TestFiles::contentOf(files[2]), after);
        QVERIFY(!enabled(window, "startButton") && !enabled(window, "cancelButton") &&
                enabled(window, "stopButton"));
        QVERIFY(record_.messages.isEmpty());
    }
};

QTEST_MAIN(TestBatchEditWindow)
#include "tst_batcheditwindow.moc"
