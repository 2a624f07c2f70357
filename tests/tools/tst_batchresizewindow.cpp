// Tests of the "Batch Resize" window as a user drives it from the main window's menu: its opening state and
// stored options, the checks, a run with Stop, a failing file, and closing the window during a run.
#include "common/testfiles.h"
#include "controls/progressbar/styledprogressbar.h"
#include "controls/styledbutton/styledbutton.h"
#include "main/main_helpers.h"
#include "main/mainwindow.h"
#include "platform/forms.h"
#include "platform/settings.h"
#include "tools/toolfactories.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace MainWindowFixture;

namespace {

QStringList written()
{
    return QDir(path("dst")).entryList(QDir::Files | QDir::Hidden);
}

} // namespace

class TestBatchResizeWindow : public QObject
{
    Q_OBJECT
    Record record_;

    // The window as the Batch Resize command opens it, from src to dst at width x height.
    QWidget *openOn(const QString &width, const QString &height)
    {
        QWidget *window = fromMenu(open(), "batchResizeAction", "BatchResizeWindow");
        QDir().mkpath(path("src"));
        QDir().mkpath(path("dst"));
        control<QLineEdit>(window, "sourceBox")->setText(path("src"));
        control<QLineEdit>(window, "destinationBox")->setText(path("dst"));
        control<QLineEdit>(window, "widthBox")->setText(width);
        control<QLineEdit>(window, "heightBox")->setText(height);
        return window;
    }

    static bool runEnded(QWidget *window)
    {
        return QTest::qWaitFor([&] { return !control<StyledButton>(window, "stopButton")->isEnabled(); }) &&
               control<StyledButton>(window, "resizeButton")->isEnabled();
    }

private slots:
    void initTestCase() { ToolFactories::registerToolLibrary(); }
    void init() { record(record_); }
    void cleanup() { reset(); }

    void opensOnFullSizeWithStoredOptions()
    {
        setSetting("Aspect", "value", "1");
        QWidget *window = openOn("", "");
        QCOMPARE(control<QComboBox>(window, "quickSizeBox")->currentText(), "100%");
        QVERIFY(control<QCheckBox>(window, "keepAspectBox")->isChecked());
        QVERIFY(!control<QCheckBox>(window, "includeSubfoldersBox")->isChecked());
        QTest::mouseClick(control<QCheckBox>(window, "keepAspectBox"), Qt::LeftButton);
        QTest::mouseClick(control<QCheckBox>(window, "includeSubfoldersBox"), Qt::LeftButton);
        QCOMPARE(Settings::getSetting(Settings::ProgramName, "Aspect", "value"), "0");
        QCOMPARE(Settings::getSetting(Settings::ProgramName, "Check", "subfolder"), "1");
    }

    void saysWhyItWritesNoMore_data()
    {
        QTest::addColumn<QStringList>("sources"); // of src; "b.jpg" is no picture
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<QString>("said"); // "@" stands for the source folder
        QTest::newRow("nothing to resize")
            << QStringList() << QStringList() << " No picture files to resize. Please try again. | Error";
        QTest::newRow("a file that fails ends the run")
            << QStringList{"a.jpg", "b.jpg", "c.jpg"} << QStringList{"a.jpg"}
            << " The picture could not be resized: @/b.jpg | Error";
    }
    void saysWhyItWritesNoMore()
    {
        QFETCH(QStringList, sources);
        QFETCH(QStringList, written);
        QFETCH(QString, said);
        for (const QString &name : sources)
            Fixtures::writePicture(path("src/" + name), 16, 12);
        if (sources.contains("b.jpg")) Fixtures::writeText(path("src/b.jpg"));
        QWidget *window = openOn("8", "6");
        emit control<StyledButton>(window, "resizeButton")->Click();
        QVERIFY(runEnded(window));
        QCOMPARE(::written(), written);
        QCOMPARE(MainWindowFixture::said(record_), QStringList{said.replace("@", path("src"))});
        QCOMPARE(control<QLabel>(window, "fileCountLabel")->text(), QString("%1 Files").arg(sources.size()));
    }

    void scalesEveryPictureAndStopsWhenAsked_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("no stop") << 0;
        QTest::newRow("stop, then no") << int(MsgBox::No);
        QTest::newRow("stop, then yes") << int(MsgBox::Yes);
    }
    void scalesEveryPictureAndStopsWhenAsked()
    {
        QFETCH(int, answer);
        for (const char *name : {"a.jpg", "b.jpg", "c.jpg"})
            Fixtures::writePicture(path("src/") + name, 400, 300);
        record_.answer = MsgBox::Result(answer);
        QWidget *window = openOn("200", "150");
        emit control<StyledButton>(window, "resizeButton")->Click();
        if (answer) emit control<StyledButton>(window, "stopButton")->Click();
        QVERIFY(runEnded(window));
        const auto *bar = control<StyledProgressBar>(window, "progressBar");
        if (answer == MsgBox::Yes) {
            QCOMPARE(written(), QStringList{"a.jpg"});
            QCOMPARE(bar->value(), 0);
            QVERIFY(control<QLabel>(window, "percentLabel")->isHidden());
        } else {
            QCOMPARE(written(), QStringList({"a.jpg", "b.jpg", "c.jpg"}));
            QCOMPARE(Fixtures::pictureSize(path("dst/b.jpg")), QSize(200, 150));
            QCOMPARE(bar->value(), 3);
            QCOMPARE(control<QLabel>(window, "percentLabel")->text(), "100%");
        }
        QCOMPARE(record_.messages.size(), answer ? 1 : 0);
    }

    void closingDuringARunWritesNoMoreFiles()
    {
        pictures({"src/a.jpg", "src/b.jpg", "src/c.jpg"});
        QWidget *window = openOn("8", "6");
        emit control<StyledButton>(window, "resizeButton")->Click();
        window->close();
        QVERIFY(unloaded("BatchResizeWindow"));
        QCOMPARE(written(), QStringList{"a.jpg"});
    }
};

QTEST_MAIN(TestBatchResizeWindow)
#include "tst_batchresizewindow.moc"
