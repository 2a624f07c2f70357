// Tests of the full-screen view on a fixed screen: fitting and centring.
#include "main/fullscreenview.h"
#include "main_helpers.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

class TestFullScreen : public QObject
{
    Q_OBJECT
    AppContext app_; // the application object that holds the windows and the seams the test sets
private slots:
    void fitsAndCentresOnTheScreen_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("twipsPerPixel"); // 0: the screen's
        QTest::addColumn<double>("fontPoints");
        QTest::addColumn<QRect>("shown");
        QTest::newRow("wider than the screen")
            << QSize(1600, 400) << QSize(800, 600) << 15 << 9.0 << QRect(0, 200, 800, 200);
        // At 12 twips per pixel the limits are still the twips over 15: 12000 x 9000 twips give 800 x 600.
        QTest::newRow("other resolution")
            << QSize(1600, 400) << QSize(1000, 750) << 12 << 9.0 << QRect(100, 275, 800, 200);
        // A larger font grows the windows, not the screen.
        QTest::newRow("larger font") << QSize(1600, 400) << QSize(800, 600) << 0 << 13.5
                                     << QRect(0, 200, 800, 200);
    }
    void fitsAndCentresOnTheScreen()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, screen);
        QFETCH(int, twipsPerPixel);
        QFETCH(double, fontPoints);
        QFETCH(QRect, shown);
        const QFont font = QGuiApplication::font();
        QFont larger = font;
        larger.setPointSizeF(fontPoints);
        QGuiApplication::setFont(larger);
        const auto restoreFont = qScopeGuard([font] { QGuiApplication::setFont(font); });
        QTemporaryDir dir;
        FullScreenView view(app_.pictureBudget,
                            Fixtures::writePicture(dir.filePath("a.jpg"), picture.width(), picture.height()),
                            screen, twipsPerPixel);
        auto *box = view.findChild<QLabel *>("picture");
        QCOMPARE(box->geometry(), shown);
        const QColor centre = box->pixmap().toImage().pixelColor(shown.width() / 2, shown.height() / 2);
        QVERIFY(centre.red() > 200 && centre.blue() < 50);
    }
};

QTEST_MAIN(TestFullScreen)
#include "tst_fullscreenview.moc"
