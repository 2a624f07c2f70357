// Tests of style 10, the pill in three fixed pictures: which picture each state shows, a row of one as it
// was drawn, and the smallest sizes.
#include "common/pixels.h"
#include "controls/styledbutton/styledbuttonpainter.h"
#include "platform/bgr.h"

#include <QTest>

using Bgr::rgb;

namespace {

constexpr quint32 Marker = 0xFF00FF; // a background no picture uses

GdiSurface paint(int state, bool focused, int w = 75, int h = 30)
{
    GdiSurface surface(w, h, Marker);
    StyledButtonFace face;
    face.state = state;
    face.hasFocus = focused;
    StyledButtonPainter::paintStyle10(surface, face);
    return surface;
}

} // namespace

class TestStyledButtonStyle10 : public QObject
{
    Q_OBJECT
private slots:
    // The face of a 75 x 30 button at (37, 15) tells the picture shown: normal, hot or pressed.
    void eachStateShowsItsPicture()
    {
        QCOMPARE(paint(1, false).pixel(37, 15), rgb(232, 231, 234));
        QCOMPARE(paint(1, true).pixel(37, 15), rgb(106, 166, 226)); // focus shows the hot picture
        QCOMPARE(paint(3, true).pixel(37, 15), rgb(106, 155, 204));
        // The outline as the picture draws it, from the last cell its corner leaves out.
        QCOMPARE(pixelRow(paint(1, false), 0, 5, 5),
                 (QList<quint32>{Marker, rgb(254, 254, 254), rgb(230, 230, 230), rgb(172, 172, 172),
                                 rgb(122, 122, 122)}));
        // Every picture leaves the same cells of its top-right corner undrawn, counted from the right edge.
        for (int state : {1, 2, 3}) {
            const GdiSurface s = paint(state, false);
            QList<int> undrawn;
            for (int y = 0; y <= 10; ++y) {
                int n = 0;
                while (n < 17 && s.pixel(74 - n, y) == Marker)
                    ++n;
                undrawn.append(n);
            }
            QCOMPARE(undrawn, (QList<int>{7, 5, 4, 3, 2, 1, 1, 1, 0, 0, 0}));
        }
    }

    // Below 34 x 23 the same steps run over each other; nothing is refused.
    void smallestSizesStillDraw()
    {
        QCOMPARE(paint(1, false, 34, 23).pixel(17, 12), rgb(232, 231, 234));
        const GdiSurface tiny = paint(2, false, 10, 8);
        QVERIFY(tiny.pixel(5, 4) != Marker);
    }
};

QTEST_MAIN(TestStyledButtonStyle10)
#include "tst_styledbuttonstyle10.moc"
