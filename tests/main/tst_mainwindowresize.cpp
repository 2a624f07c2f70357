// Tests of the main window's "New size" panel: quick sizes and the coupled boxes, and Resize rewriting the
// selected file with its tags or refusing.
#include "common/testfiles.h"
#include "controls/schemebutton/schemebutton.h"
#include "core/imagefile.h"
#include "main/mainwindow.h"
#include "main_helpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImageReader>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

using namespace MainWindowFixture;

namespace {

QString boxes(const QWidget *window)
{
    return control<QLineEdit>(window, "widthBox")->text() + "x" +
           control<QLineEdit>(window, "heightBox")->text();
}

} // namespace

class TestMainWindowResize : public QObject
{
    Q_OBJECT
    Record record_;

    // The main window with these pictures in its list, the first one selected.
    MainWindow *openWith(const QList<QSize> &sizes)
    {
        QStringList paths;
        for (const QSize &size : sizes)
            paths.append(Fixtures::writePicture(path(QString("p%1.jpg").arg(paths.size())), size.width(),
                                                size.height()));
        MainWindow *window = MainWindowFixture::openWith(paths);
        window->selectFile(0);
        return window;
    }

private slots:
    void init() { record(record_); }
    void cleanup() { reset(); }

    // The quick-size box applies what it shows: typed into the box itself, only digits get in, nothing is
    // completed, and a number above 100 becomes "100", selected; a picked size fills the coupled boxes, which
    // come to rest at 498 x 166.
    void quickSizeAppliesWhatItShows_data()
    {
        QTest::addColumn<QString>("typed"); // "pick" picks the "50%" item with the aspect ratio kept
        QTest::addColumn<QString>("shown"); // the box's text, then the selected part
        QTest::addColumn<QString>("sizes");
        QTest::newRow("7 is not completed") << "7" << QString("7 ") << "70x23";
        QTest::newRow("letters and % are discarded") << "x7%a" << QString("7 ") << "70x23";
        QTest::newRow("150 ends as 100, selected") << "150" << QString("100 100") << "1000x333";
        QTest::newRow("a pick with the aspect ratio kept") << "pick" << QString("50% ") << "498x166";
    }
    void quickSizeAppliesWhatItShows()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, sizes);
        QWidget *panel = openWith({{1000, 333}});
        QVERIFY(activate(panel));
        auto *quick = control<QComboBox>(panel, "quickSizeBox");
        QVERIFY(quick->isEnabled());
        quick->setFocus();
        if (typed == "pick") {
            QTest::mouseClick(control<QCheckBox>(panel, "keepAspectBox"), Qt::LeftButton);
            quick->setCurrentIndex(quick->findText("50%"));
            emit quick->activated(quick->currentIndex());
        } else {
            quick->lineEdit()->selectAll();
            QTest::keyClicks(quick, typed);
        }
        QCOMPARE(quick->currentText() + " " + quick->lineEdit()->selectedText(), shown);
        QCOMPARE(boxes(panel), sizes);
        QCOMPARE(quick->count(), 5);
    }

    // Resize rewrites the selected file with its tags, even after stepping to another picture, and refuses a
    // cut-off picture, leaving its bytes as they were.
    void resizeRewritesTheSelectedFileWithItsTags_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<QString>("said");
        const QString done = "The picture is successfully resized. | Glossmark 1.0";
        QTest::newRow("after stepping to another picture") << "step" << QSize(30, 90) << done;
        QTest::newRow("cut off") << "cut" << QSize(400, 400)
                                 << " The picture is incomplete: its file ends before the picture does. "
                                    "It was not resized. | Glossmark 1.0";
    }
    void resizeRewritesTheSelectedFileWithItsTags()
    {
        QFETCH(QString, how);
        QFETCH(QSize, stored);
        QFETCH(QString, said);
        MainWindow *window = openWith({{400, 400}, {30, 90}});
        const QString selected = window->fileList()->item(0)->text(),
                      other = window->fileList()->item(1)->text();
        QVERIFY(ImageFile::writeXpTag(selected, ImageFile::XPTitle, "Harbour at dusk"));
        if (how == "step")
            QTest::mouseClick(control<SchemeButton>(window, "nextPictureButton"), Qt::LeftButton);
        if (how == "cut") {
            QFile file(selected);
            QVERIFY(file.open(QIODevice::ReadWrite) && file.resize(file.size() - 100));
        }
        const QByteArray before = TestFiles::contentOf(selected);

        QTest::mouseClick(control<SchemeButton>(window, "resizeButton"), Qt::LeftButton);
        QCOMPARE(MainWindowFixture::said(record_), QStringList{said});
        if (how == "cut") QCOMPARE(TestFiles::contentOf(selected), before);
        QCOMPARE(QImageReader(selected).size(), stored);
        QCOMPARE(QImageReader(other).size(), QSize(30, 90));
        QCOMPARE(ImageFile::readXpTag(selected, ImageFile::XPTitle).text, QString("Harbour at dusk"));
    }
};

QTEST_MAIN(TestMainWindowResize)
#include "tst_mainwindowresize.moc"
