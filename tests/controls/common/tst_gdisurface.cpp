// Tests of the drawing surface: pixel rules of lines, rectangles, gradients and pictures.
#include "common/pixels.h"
#include "controls/common/gdisurface.h"
#include "platform/bgr.h"

#include <QTest>
#include <cmath>

namespace {

constexpr quint32 White = 0xFFFFFF, Ink = 0x123456;

} // namespace

class TestGdiSurface : public QObject
{
    Q_OBJECT
private slots:
    void linesLeaveOutTheirEndPoint()
    {
        GdiSurface s(6, 5);
        s.drawLine(0, 0, 6, 2, Ink);
        QCOMPARE(inked(s), (QList<QPoint>{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}}));
        QCOMPARE(s.position(), QPoint(6, 2));
    }

    // The outline is two pixels thick all round: the pen covers twice the length of the path along its
    // middle, as a band one pixel either side of it does, and the ends of both axes are two pixels deep.
    void ellipseOutlineIsTwoPixelsThick_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("wide, the button of type 13") << QSize(90, 30);
        QTest::newRow("round") << QSize(40, 40);
        QTest::newRow("tall") << QSize(23, 75);
    }
    void ellipseOutlineIsTwoPixelsThick()
    {
        QFETCH(QSize, size);
        const int w = size.width(), h = size.height();
        GdiSurface s(w, h);
        s.drawEllipse({0, 0, w, h}, 2, Ink, White);
        // Ramanujan's length of the ellipse half a pixel inside the outermost pixels' centres.
        const double a = w / 2.0 - 1, b = h / 2.0 - 1;
        const double length = M_PI * (3 * (a + b) - std::sqrt((3 * a + b) * (a + 3 * b)));
        const double covered = double(inked(s, White).size()) / (2 * length);
        QVERIFY2(covered > 0.95 && covered < 1.05, qPrintable(QString::number(covered)));
        QCOMPARE(pixelRow(s, h / 2, 0, 3), (QList<quint32>{Ink, Ink, White}));
        QCOMPARE((QList<quint32>{s.pixel(w / 2, 0), s.pixel(w / 2, 1), s.pixel(w / 2, 2)}),
                 (QList<quint32>{Ink, Ink, White}));
    }

    void rectanglesExcludeRightAndBottom()
    {
        GdiSurface s(6, 6);
        s.fillRect({1, 2, 3, 4}, Ink);
        QCOMPARE(inked(s), (QList<QPoint>{{1, 2}, {2, 2}, {1, 3}, {2, 3}}));
        s.clear(White);
        s.frameRect({0, 0, 5, 4}, Ink);
        QCOMPARE(inked(s).size(), 2 * 5 + 2 * 2);
        QCOMPARE(s.pixel(5, 3), White);
    }

    void gradientStepsInSinglePrecisionAndRoundsHalfToEven()
    {
        const quint32 top = Bgr::rgb(250, 250, 249);
        const quint32 bottom = Bgr::rgb(240, 240, 234);
        GdiSurface s(5, 24);
        s.verticalGradient(1, 2, 4, 20, top, bottom);
        QCOMPARE(s.pixel(1, 2), top);
        QCOMPARE(s.pixel(3, 3), Bgr::rgb(250, 250, 248));
        QCOMPARE(s.pixel(1, 22), bottom);
        QCOMPARE(inked(s).size(), 21 * 3);
        // No steps: one line in the start colour.
        s.clear(White);
        s.horizontalGradient(2, 0, 3, 0, 0x000010, 0x000050);
        QCOMPARE(inked(s), (QList<QPoint>{{2, 0}, {2, 1}, {2, 2}}));
        QCOMPARE(s.pixel(2, 0), 0x000010u);
    }

    // The colour rules of masked pictures at their edges; each row's pixel is drawn on a 30, 60, 90 ground.
    void maskedPictureRules()
    {
        const quint32 ground = Bgr::rgb(30, 60, 90);
        const auto drawn = [ground](quint32 pixel, const MaskedPictureRule &rule) {
            GdiSurface s(1, 1, ground);
            QImage picture(1, 1, QImage::Format_RGB32);
            picture.fill(Bgr::toQRgb(pixel));
            s.drawPictureMasked(0, 0, 1, 1, picture, false, 0, rule);
            return s.pixel(0, 0);
        };
        QCOMPARE(drawn(Bgr::rgb(128, 128, 128), {-1, 0x808080, true}), 0x808080u); // r + g + b 384: dark
        QCOMPARE(drawn(Bgr::rgb(129, 128, 128), {-1, 0x808080, true}), ground);
        QCOMPARE(drawn(Bgr::rgb(10, 20, 30), {-1, -1, false, false, true}), Bgr::rgb(16, 33, 50));
    }
};

QTEST_MAIN(TestGdiSurface)
#include "tst_gdisurface.moc"
