// Tests of the main window's "New size" panel as a user drives it: quick sizes and the coupled boxes, the
// kept-aspect option across a restart, and Resize rewriting the selected file with its tags.
#include "controls/schemebutton/schemebutton.h"
#include "main/form1.h"
#include "main/modpublic.h"
#include "main_helpers.h"
#include "platform/imagefile.h"
#include "platform/settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImageReader>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString boxes(const Form1 *form)
{
    return form->txtWidth->text() + "x" + form->txtHeight->text();
}

void pickQuickSize(Form1 *form, const QString &item)
{
    const int index = form->cbQuick->findText(item);
    form->cbQuick->setCurrentIndex(index);
    emit form->cbQuick->activated(index);
}

void typeQuickSize(Form1 *form, const QString &text)
{
    QLineEdit *edit = form->cbQuick->lineEdit();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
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
    QTemporaryDir dir;
    MainWindowFixture::Record said;

    // The main window with these pictures dropped on its list, the first one selected.
    Form1 *openWith(const QList<QSize> &sizes)
    {
        QStringList paths;
        for (const QSize &size : sizes)
            paths.append(Fixtures::writePicture(dir.filePath(QString("p%1.jpg").arg(paths.size())),
                                                size.width(), size.height()));
        Form1 *form = MainWindowFixture::open();
        form->List1_OLEDragDrop(paths);
        form->selectEntry(0);
        return form;
    }

private slots:
    void init() { MainWindowFixture::record(said); }
    void cleanup() { MainWindowFixture::reset(); }

    void quickSizeFillsTheBoxes_data()
    {
        QTest::addColumn<bool>("keepAspect");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<QString>("quick");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("quickShown"); // with its selection in brackets
        QTest::newRow("picked, free") << false << false << "50%"
                                      << "500x166"
                                      << "50%[]";
        QTest::newRow("picked, coupled boxes come to rest") << true << false << "50%"
                                                            << "498x166"
                                                            << "50%[]";
        QTest::newRow("a typed percent sign is discarded") << false << true << "25%"
                                                           << "250x83"
                                                           << "25[]";
        QTest::newRow("typed above 100 is 100, selected") << false << true << "150"
                                                          << "1000x333"
                                                          << "100[100]";
    }
    void quickSizeFillsTheBoxes()
    {
        QFETCH(bool, keepAspect);
        QFETCH(bool, typed);
        QFETCH(QString, quick);
        QFETCH(QString, size);
        QFETCH(QString, quickShown);
        Form1 *form = openWith({{1000, 333}});
        QCOMPARE(boxes(form), QString("1000x333"));
        if (keepAspect) QTest::mouseClick(form->chkAspectRatio, Qt::LeftButton);
        QCOMPARE(form->chkAspectRatio->isChecked(), keepAspect);
        if (typed)
            typeQuickSize(form, quick);
        else
            pickQuickSize(form, quick);
        QCOMPARE(boxes(form), size);
        QCOMPARE(form->cbQuick->currentText() + "[" + form->cbQuick->lineEdit()->selectedText() + "]",
                 quickShown);
    }

    void sizeBoxesTakeDigitsOnlyAndCoupleWhileTheAspectIsKept()
    {
        Form1 *form = openWith({{400, 200}});
        form->txtWidth->clear();
        QTest::keyClicks(form->txtWidth, "1a2-0.");
        QCOMPARE(boxes(form), QString("120x200"));
        QTest::mouseClick(form->chkAspectRatio, Qt::LeftButton);
        QTest::keyClick(form->txtWidth, Qt::Key_Backspace);
        QCOMPARE(boxes(form), QString("12x6"));
        QTest::keyClicks(form->txtHeight, "0");
        QCOMPARE(boxes(form), QString("120x60"));
        QTest::keyClicks(form->cbQuick->lineEdit(), "x");
        QCOMPARE(form->cbQuick->currentText(), QString("100%"));
    }

    void theAspectOptionIsStoredAtTheClickAndRestoredAtStart()
    {
        Form1 *form = MainWindowFixture::open();
        QVERIFY(!form->chkAspectRatio->isChecked());
        QTest::mouseClick(form->chkAspectRatio, Qt::LeftButton);
        QVERIFY(settingsFileText().contains("[JPEG]\nResize=1"));
        QTest::mouseClick(form->chkAspectRatio, Qt::LeftButton);
        QVERIFY(settingsFileText().contains("[JPEG]\nResize=0"));
        QTest::mouseClick(form->chkAspectRatio, Qt::LeftButton);

        form = MainWindowFixture::restart(form);
        QVERIFY(form);
        QVERIFY(form->chkAspectRatio->isChecked());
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
        Form1 *form = openWith({{400, 400}, {30, 90}});
        const QString selected = form->List1->item(0)->text(), other = form->List1->item(1)->text();
        QVERIFY(ImageFile::writeXpTag(selected, ImageFile::XPTitle, "Harbour at dusk"));
        QVERIFY(ImageFile::writeXpTag(selected, ImageFile::XPKeywords, "sea;boats"));
        form->selectEntry(0);
        if (stepFirst) {
            QTest::mouseClick(form->SchemeButton2, Qt::LeftButton);
        } else {
            for (QLineEdit *box : {form->txtWidth, form->txtHeight})
                box->clear();
            QTest::keyClicks(form->txtWidth, "200");
            QTest::keyClicks(form->txtHeight, "100");
        }
        QCOMPARE(boxes(form), QString("%1x%2").arg(stored.width()).arg(stored.height()));
        const QSize shown = form->Image1->image.size();

        QTest::mouseClick(form->SchemeButton3, Qt::LeftButton);
        QCOMPARE(said.messages.size(), 1);
        QCOMPARE(said.messages[0].prompt, QString("The picture is successfully resized."));
        QCOMPARE(said.messages[0].title, QString("Glossmark 1.0"));
        QCOMPARE(QImageReader(selected).size(), stored);
        QCOMPARE(QImageReader(other).size(), QSize(30, 90));
        QCOMPARE(ImageFile::readXpTag(selected, ImageFile::XPTitle).text, QString("Harbour at dusk"));
        QCOMPARE(ImageFile::readXpTag(selected, ImageFile::XPKeywords).text, QString("sea;boats"));
        // Nothing on screen follows until the entry is selected again.
        QCOMPARE(form->Image1->image.size(), shown);
        QCOMPARE(boxes(form), QString("%1x%2").arg(stored.width()).arg(stored.height()));
        form->selectEntry(0);
        QCOMPARE(form->Image1->image.size(), stored);
        QCOMPARE(boxes(form), QString("%1x%2").arg(stored.width()).arg(stored.height()));
    }
};

QTEST_MAIN(TestMainWindowResize)
#include "tst_mainwindowresize.moc"
