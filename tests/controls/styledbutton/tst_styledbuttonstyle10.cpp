// Tests of style 10, the pill in three fixed pictures: which picture each state shows and the rows of the
// pictures as they were drawn.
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
    // Rows of a 75 x 30 button as the pictures were drawn; a single colour at (37, 15) is the face, which
    // tells the picture shown: normal, hot or pressed.
    void pictureRows_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QList<quint32>>("colours");
        const auto row = [](const char *name, int state, bool focused, QPoint from) -> QTestData & {
            return QTest::newRow(name) << state << focused << from;
        };
        const QList<quint32> normal{rgb(232, 231, 234)}, hot{rgb(106, 166, 226)}, pressed{rgb(106, 155, 204)};
        row("normal face", 1, false, {37, 15}) << normal;
        row("normal with focus shows hot", 1, true, {37, 15}) << hot;
        row("hot face", 2, false, {37, 15}) << hot;
        row("pressed face, with focus", 3, true, {37, 15}) << pressed;
        row("disabled with focus shows hot", 4, true, {37, 15}) << hot;
        // The outline as each picture draws it, from the last cell its corner leaves out.
        row("normal top", 1, false, {5, 0}) << QList<quint32>{Marker, rgb(254, 254, 254), rgb(230, 230, 230),
                                                              rgb(172, 172, 172), rgb(122, 122, 122)};
    }
    void pictureRows()
    {
        QFETCH(int, state);
        QFETCH(bool, focused);
        QFETCH(QPoint, from);
        QFETCH(QList<quint32>, colours);
        QCOMPARE(pixelRow(paint(state, focused), from.y(), from.x(), colours.size()), colours);
    }

    // Below 34 x 23 the same steps run over each other; nothing is refused.
    void smallestSizesStillDraw()
    {
        const GdiSurface meeting = paint(1, false, 34, 23);
        QCOMPARE(meeting.pixel(17, 12), rgb(232, 231, 234));
        const GdiSurface tiny = paint(2, false, 10, 8);
        QVERIFY(tiny.pixel(5, 4) != Marker);
    }
};

QTEST_MAIN(TestStyledButtonStyle10)
#include "tst_styledbuttonstyle10.moc"
