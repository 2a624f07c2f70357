// Tests of the main window's proportional layout: controls keep their shares of the client area at several
// sizes, and the preview is fitted again from the selected file.
#include "controls/schemebutton/schemebutton.h"
#include "main/form1.h"
#include "main/modpublic.h"
#include "main/picturebox.h"
#include "main_helpers.h"
#include "platform/numeric.h"

#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Design geometry in twips of some controls, each inside its frame.
struct Design
{
    const char *name;
    int left, top, width, height;
};
constexpr Design Designed[] = {
    {"GroupBox1", 120, 120, 4500, 5100},      {"List1", 150, 330, 4200, 3930},
    {"Picture1", 150, 330, 4740, 4020},       {"fraSize", 9900, 2490, 3480, 2730},
    {"SchemeButton3", 1440, 2190, 1500, 420}, {"Text1", 150, 330, 5700, 3360},
    {"RadioButton5", 210, 1800, 3000, 300},
};

// A design length at a whole percentage, in pixels.
int scaled(int twips, int percent, bool vertical)
{
    const int t = int(qint64(twips) * percent / 100);
    return vertical ? Numeric::twipsToPixelsY(t) : Numeric::twipsToPixelsX(t);
}

// Gives the client area the size, by resizing the window around it.
bool resizeClient(Form1 *form, QSize size)
{
    QWidget *client = form->centralWidget();
    form->resize(form->size() + size - client->size());
    return QTest::qWaitFor([client, size] { return client->size() == size; });
}

QRgb centrePixel(const Form1 *form)
{
    const QImage &image = form->Picture1->picture()->image;
    return image.pixel(image.width() / 2, image.height() / 2);
}

} // namespace

class TestMainWindowLayout : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    MainWindowFixture::Record said;

    Form1 *openShown(const QStringList &paths = {})
    {
        Form1 *form = MainWindowFixture::open();
        if (!QTest::qWaitForWindowExposed(form)) return nullptr;
        if (!paths.isEmpty()) form->List1_OLEDragDrop(paths);
        return form;
    }

private slots:
    void init() { MainWindowFixture::record(said); }
    void cleanup() { MainWindowFixture::reset(); }

    void controlsKeepTheirShareOfTheWindow_data()
    {
        QTest::addColumn<double>("widthRatio");
        QTest::addColumn<double>("heightRatio");
        QTest::addColumn<int>("factorX");
        QTest::addColumn<int>("factorY");
        QTest::newRow("twice as wide") << 2.0 << 1.0 << 200 << 100;
        QTest::newRow("half as high") << 1.0 << 0.5 << 100 << 50;
        QTest::newRow("150.7% wide truncates to 150") << 1.507 << 1.0 << 150 << 100;
        QTest::newRow("narrower and higher") << 0.75 << 1.3 << 75 << 130;
    }
    void controlsKeepTheirShareOfTheWindow()
    {
        QFETCH(double, widthRatio);
        QFETCH(double, heightRatio);
        QFETCH(int, factorX);
        QFETCH(int, factorY);
        Form1 *form = openShown();
        QVERIFY(form);
        const QSize design = form->centralWidget()->size();
        QVERIFY(resizeClient(
            form, QSize(qRound(design.width() * widthRatio), qRound(design.height() * heightRatio))));
        for (const Design &d : Designed) {
            auto *control = form->findChild<QWidget *>(d.name);
            QCOMPARE(control->geometry(),
                     QRect(scaled(d.left, factorX, false), scaled(d.top, factorY, true),
                           scaled(d.width, factorX, false), scaled(d.height, factorY, true)));
        }
        // Back at the first size, everything is where it was designed.
        QVERIFY(resizeClient(form, design));
        QCOMPARE(form->List1->geometry(), QRect(scaled(150, 100, false), scaled(330, 100, true),
                                                scaled(4200, 100, false), scaled(3930, 100, true)));
    }

    void previewIsFittedAgainFromTheSelectedFile()
    {
        const QString selected = Fixtures::writePicture(dir.filePath("red.jpg"), 400, 200, Qt::red);
        const QString other = Fixtures::writePicture(dir.filePath("blue.jpg"), 400, 200, Qt::blue);
        Form1 *form = openShown({selected, other});
        QVERIFY(form);
        form->selectEntry(0);
        QTest::mouseClick(form->SchemeButton1, Qt::LeftButton);
        QCOMPARE(modPublic::PreviewFilePath, other);
        QVERIFY(qBlue(centrePixel(form)) > 200);

        const QSize design = form->centralWidget()->size();
        QVERIFY(resizeClient(form, design * 2));
        QCOMPARE(form->Picture1->picture()->image.size(), form->Picture1->size());
        QVERIFY(qRed(centrePixel(form)) > 200 && qBlue(centrePixel(form)) < 50);
        QCOMPARE(modPublic::PictureWidth, 400);
    }
};

QTEST_MAIN(TestMainWindowLayout)
#include "tst_mainwindowlayout.moc"
