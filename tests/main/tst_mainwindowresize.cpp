// Tests of the main window's "New size" panel as a user drives it: quick sizes and the coupled boxes, the
// kept-aspect option across a restart, and Resize rewriting the selected file with its tags or refusing.
#include "controls/schemebutton/schemebutton.h"
#include "main/mainwindow.h"
#include "main_helpers.h"
#include "platform/imagefile.h"
#include "platform/settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImageReader>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

using namespace MainWindowFixture;

namespace {

QString boxes(const MainWindow *window)
{
    return control<QLineEdit>(window, "widthBox")->text() + "x" +
           control<QLineEdit>(window, "heightBox")->text();
}

QString settingsFileText()
{
    QFile file(Settings::settingsFilePath(Settings::ProgramName));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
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

    void quickSizeFillsTheBoxes_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("quick");
        QTest::addColumn<QString>("shown"); // the boxes, then the quick size with its selection in brackets
        QTest::newRow("picked, free, half to even") << "pick"
                                                    << "50%"
                                                    << "500x166 50%[]";
        QTest::newRow("picked, coupled boxes come to rest") << "pick, keep aspect"
                                                            << "50%"
                                                            << "498x166 50%[]";
        QTest::newRow("a typed percent sign is discarded") << "type"
                                                           << "25%"
                                                           << "250x83 25[]";
        QTest::newRow("typed above 100 is 100, selected") << "type"
                                                          << "150"
                                                          << "1000x333 100[100]";
    }
    void quickSizeFillsTheBoxes()
    {
        QFETCH(QString, how);
        QFETCH(QString, quick);
        QFETCH(QString, shown);
        MainWindow *window = openWith({{1000, 333}});
        QCOMPARE(boxes(window), QString("1000x333"));
        if (how.contains("keep aspect"))
            QTest::mouseClick(control<QCheckBox>(window, "keepAspectBox"), Qt::LeftButton);
        QLineEdit *edit = control<QComboBox>(window, "quickSizeBox")->lineEdit();
        if (how == "type") {
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Backspace);
            QTest::keyClicks(edit, quick);
        } else {
            const int index = control<QComboBox>(window, "quickSizeBox")->findText(quick);
            control<QComboBox>(window, "quickSizeBox")->setCurrentIndex(index);
            emit control<QComboBox>(window, "quickSizeBox")->activated(index);
        }
        QCOMPARE(boxes(window) + " " + edit->text() + "[" + edit->selectedText() + "]", shown);
    }

    void sizeBoxesTakeDigitsOnlyAndCoupleWhileTheAspectIsKept()
    {
        MainWindow *window = openWith({{400, 200}});
        control<QLineEdit>(window, "widthBox")->clear();
        QTest::keyClicks(control<QLineEdit>(window, "widthBox"), "1a2-0.");
        QCOMPARE(boxes(window), QString("120x200"));
        QTest::mouseClick(control<QCheckBox>(window, "keepAspectBox"), Qt::LeftButton);
        QTest::keyClick(control<QLineEdit>(window, "widthBox"), Qt::Key_Backspace);
        QCOMPARE(boxes(window), QString("12x6"));
        QTest::keyClicks(control<QLineEdit>(window, "heightBox"), "0");
        QCOMPARE(boxes(window), QString("120x60"));
        QTest::keyClicks(control<QComboBox>(window, "quickSizeBox")->lineEdit(), "x");
        QCOMPARE(control<QComboBox>(window, "quickSizeBox")->currentText(), QString("100%"));
    }

    void theAspectOptionIsStoredAtTheClickAndRestoredAtStart()
    {
        MainWindow *window = open();
        QVERIFY(!control<QCheckBox>(window, "keepAspectBox")->isChecked());
        QTest::mouseClick(control<QCheckBox>(window, "keepAspectBox"), Qt::LeftButton);
        QVERIFY(settingsFileText().contains("[JPEG]\nResize=1"));
        QTest::mouseClick(control<QCheckBox>(window, "keepAspectBox"), Qt::LeftButton);
        QVERIFY(settingsFileText().contains("[JPEG]\nResize=0"));
        QTest::mouseClick(control<QCheckBox>(window, "keepAspectBox"), Qt::LeftButton);

        window = restart(window);
        QVERIFY(window);
        QVERIFY(control<QCheckBox>(window, "keepAspectBox")->isChecked());
    }

    void resizeRewritesTheSelectedFileWithItsTags_data()
    {
        QTest::addColumn<bool>("stepFirst");
        QTest::addColumn<QSize>("stored");
        QTest::newRow("a typed size, proportions not kept") << false << QSize(200, 100);
        // Stepping shows the next picture and its size, but the selected file is the one rewritten.
        QTest::newRow("after stepping to another picture") << true << QSize(30, 90);
    }
    void resizeRewritesTheSelectedFileWithItsTags()
    {
        QFETCH(bool, stepFirst);
        QFETCH(QSize, stored);
        MainWindow *window = openWith({{400, 400}, {30, 90}});
        const QString selected = window->fileList()->item(0)->text(),
                      other = window->fileList()->item(1)->text();
        QVERIFY(ImageFile::writeXpTag(selected, ImageFile::XPTitle, "Harbour at dusk"));
        QVERIFY(ImageFile::writeXpTag(selected, ImageFile::XPKeywords, "sea;boats"));
        if (stepFirst) {
            QTest::mouseClick(control<SchemeButton>(window, "nextPictureButton"), Qt::LeftButton);
        } else {
            for (QLineEdit *box :
                 {control<QLineEdit>(window, "widthBox"), control<QLineEdit>(window, "heightBox")})
                box->clear();
            QTest::keyClicks(control<QLineEdit>(window, "widthBox"), "200");
            QTest::keyClicks(control<QLineEdit>(window, "heightBox"), "100");
        }
        const QSize shown = window->previewSource()->image.size();

        QTest::mouseClick(control<SchemeButton>(window, "resizeButton"), Qt::LeftButton);
        QCOMPARE(said(record_), QStringList{"The picture is successfully resized. | Glossmark 1.0"});
        QCOMPARE(QImageReader(selected).size(), stored);
        QCOMPARE(QImageReader(other).size(), QSize(30, 90));
        QCOMPARE(ImageFile::readXpTag(selected, ImageFile::XPTitle).text, QString("Harbour at dusk"));
        QCOMPARE(ImageFile::readXpTag(selected, ImageFile::XPKeywords).text, QString("sea;boats"));
        // Nothing on screen follows until the entry is selected again.
        QCOMPARE(window->previewSource()->image.size(), shown);
        window->selectFile(0);
        QCOMPARE(window->previewSource()->image.size(), stored);
    }

    void resizeRefusesACutOffPicture()
    {
        MainWindow *window = openWith({{400, 400}});
        const QString selected = window->fileList()->item(0)->text();
        QFile file(selected);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.resize(file.size() - 100));
        const QByteArray content = file.readAll();
        file.close();

        QTest::mouseClick(control<SchemeButton>(window, "resizeButton"), Qt::LeftButton);
        QCOMPARE(said(record_),
                 QStringList{" The picture is incomplete: its file ends before the picture does. "
                             "It was not resized. | Glossmark 1.0"});
        QCOMPARE(record_.messages.front().style, MsgBox::Information);
        QFile after(selected);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), content);
    }
};

QTEST_MAIN(TestMainWindowResize)
#include "tst_mainwindowresize.moc"
