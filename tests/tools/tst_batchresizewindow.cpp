// Tests of the "Batch Resize" window as a user drives it from the main window's menu: its messages, a run
// with Stop, a failing file, and closing the window during a run.
#include "common/testfiles.h"
#include "controls/progressbar/styledprogressbar.h"
#include "controls/styledbutton/styledbutton.h"
#include "main/main_helpers.h"
#include "tools/toolfactories.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>

using namespace MainWindowFixture;

class TestBatchResizeWindow : public QObject
{
    Q_OBJECT
    Record record_;

    // The window as the Batch Resize command opens it, started from src (or another source) to dst at 8 x 6.
    static QWidget *startResize(const QString &source = "src")
    {
        QWidget *window = fromMenu(open(), "batchResizeAction", Forms::Window::BatchResize);
        QDir().mkpath(path(source));
        QDir().mkpath(path("dst"));
        control<QLineEdit>(window, "sourceBox")->setText(path(source));
        control<QLineEdit>(window, "destinationBox")->setText(path("dst"));
        control<QLineEdit>(window, "widthBox")->setText("8");
        control<QLineEdit>(window, "heightBox")->setText("6");
        emit control<StyledButton>(window, "resizeButton")->Click();
        return window;
    }
    static bool runEnded(QWidget *window)
    {
        return QTest::qWaitFor([&] { return !control<StyledButton>(window, "stopButton")->isEnabled(); }) &&
               control<StyledButton>(window, "resizeButton")->isEnabled();
    }
    static QStringList written() { return QDir(path("dst")).entryList(QDir::Files | QDir::Hidden); }

private slots:
    void initTestCase() { ToolFactories::registerToolLibrary(); }
    void init() { record(record_); }
    void cleanup() { reset(); }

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
            pictures({"src/" + name});
        if (!sources.isEmpty()) Fixtures::writeText(path("src/b.jpg"));
        QWidget *window = startResize();
        QVERIFY(runEnded(window));
        QCOMPARE(TestBatchResizeWindow::written(), written);
        QCOMPARE(MainWindowFixture::said(record_), QStringList{said.replace("@", path("src"))});
    }

    // Yes to Stop ends the run before the next file: a file of that name already there stays as it was.
    void stopAnsweredYesWritesNoMore()
    {
        pictures({"src/a.jpg", "src/b.jpg", "src/c.jpg"});
        const QByteArray kept = TestFiles::contentOf(Fixtures::writePicture(path("dst/b.jpg"), 4, 4));
        record_.answer = MsgBox::Yes;
        QWidget *window = startResize();
        emit control<StyledButton>(window, "stopButton")->Click();
        QVERIFY(runEnded(window));
        QCOMPARE(said(record_), QStringList{"Do you want to stop the process? | Picture Resizing..."});
        QCOMPARE(Fixtures::pictureSize(path("dst/a.jpg")), QSize(8, 6));
        QCOMPARE(TestFiles::contentOf(path("dst/b.jpg")), kept);
        QCOMPARE(written(), QStringList({"a.jpg", "b.jpg"}));
        QCOMPARE(control<StyledProgressBar>(window, "progressBar")->value(), 0);
    }

    // A camera's folder path, longer than the list is wide, shows whole in the list's width, and whole as a
    // tip.
    void aCameraPathFitsTheFileList()
    {
        const QString camera = "Pictures from the camera/2024-06 Holiday in the mountains/DCIM/100CANON";
        const QString photo = pictures({camera + "/IMG_1234.JPG"}).first();
        QWidget *window = startResize(camera);
        QVERIFY(runEnded(window));
        auto *list = control<QListWidget>(window, "sourceList");
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->toolTip(), photo);
        QVERIFY(list->visualItemRect(list->item(0)).right() < list->viewport()->width());
        QVERIFY(!list->horizontalScrollBar()->isVisible());
    }

    // The quick-size box, typed into as a user does, takes only digits, completes nothing, and makes a
    // number above 100 "100", selected; the size boxes get what it shows.
    void quickSizeAppliesWhatItShows_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown"); // the box's text, then the selected part
        QTest::addColumn<QString>("sizes");
        QTest::newRow("letters and % discarded, 7 not completed") << "x7%a"
                                                                  << "7 "
                                                                  << "70x23";
        QTest::newRow("150 ends as 100, selected") << "150"
                                                   << "100 100"
                                                   << "1000x333";
    }
    void quickSizeAppliesWhatItShows()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, sizes);
        Fixtures::writePicture(path("src/a.jpg"), 1000, 333);
        QWidget *window = startResize();
        QVERIFY(runEnded(window));
        control<QListWidget>(window, "sourceList")->setCurrentRow(0);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto *quick = control<QComboBox>(window, "quickSizeBox");
        quick->setFocus();
        quick->lineEdit()->selectAll();
        QTest::keyClicks(quick, typed);
        QCOMPARE(quick->currentText() + " " + quick->lineEdit()->selectedText(), shown);
        QCOMPARE(control<QLineEdit>(window, "widthBox")->text() + "x" +
                     control<QLineEdit>(window, "heightBox")->text(),
                 sizes);
    }

    void closingDuringARunWritesNoMoreFiles()
    {
        pictures({"src/a.jpg", "src/b.jpg", "src/c.jpg"});
        startResize()->close();
        QVERIFY(unloaded(Forms::Window::BatchResize));
        QCOMPARE(written(), QStringList{"a.jpg"});
    }
};

QTEST_MAIN(TestBatchResizeWindow)
#include "tst_batchresizewindow.moc"
