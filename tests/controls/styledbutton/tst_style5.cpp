// Pixel tests of style 5, the look of the system's buttons, on a 75 x 23 surface in every state.
#include "platform/bgr.h"
#include "controls/styledbutton/styledbuttonpainter.h"
#include "platform/syscolors.h"

#include <QTest>

using Bgr::rgb;

namespace {

// W and H set the surface every case paints, and probes such as (74, 11), (72, 22) and (74, 22)
// sit on its right and bottom edges, so a new size moves those expectations too.
constexpr int W = 75;
constexpr int H = 23;

// One probe: a point and the colour expected there, in the packed form that rgb() returns and
// surface.pixel() is compared with.
struct Pixel
{
    int x, y;
    quint32 colour;
};

// Checks the probes in list order; the first mismatch fails the test and ends this call, and its
// message gives the "x,y" of that probe.
void comparePixels(const GdiSurface &surface, const QList<Pixel> &expected)
{
    for (const Pixel &p : expected) {
        const QByteArray where = QByteArray::number(p.x) + "," + QByteArray::number(p.y);
        QVERIFY2(surface.pixel(p.x, p.y) == p.colour, where);
    }
}

} // namespace

// Registers the list type with the meta-type system so that addColumn and QFETCH can carry it as a
// data column.
Q_DECLARE_METATYPE(QList<Pixel>)

class TestStyle5 : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test function and sets the system button face to the same colour that
    // builtInLook_data calls face, which the corner probe (0, 0) expects.
    void init() { SysColors::set(SysColors::ButtonFace, rgb(236, 233, 216)); }

    // Each row gives the state passed to paintStyle5, the focus and default flags and its probes;
    // every row but the disabled one starts from the shared outline probes.
    void builtInLook_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<bool>("isDefault");
        QTest::addColumn<QList<Pixel>>("expected");
        const quint32 face = rgb(236, 233, 216);
        const quint32 border = rgb(0, 60, 116);
        // The chamfered outline: the corner pixel keeps the face, its neighbours blend toward it.
        const QList<Pixel> outline = {{0, 0, face},     {1, 0, rgb(106, 139, 162)},
                                      {2, 0, border},   {1, 1, rgb(72, 110, 144)},
                                      {74, 11, border}, {72, 22, border}};
        // Each gradient covers the rows of the one before it where they overlap; halves round to even.
        QList<Pixel> normal = outline;
        normal << Pixel{1, 2, rgb(191, 199, 202)} << Pixel{3, 1, rgb(252, 252, 251)}
               << Pixel{3, 3, rgb(246, 246, 246)} << Pixel{3, 4, rgb(250, 250, 249)}
               << Pixel{30, 21, rgb(221, 217, 208)} << Pixel{73, 3, rgb(245, 244, 242)};
        QTest::newRow("normal") << 1 << false << false << normal;

        QList<Pixel> blue = outline;
        blue << Pixel{2, 1, rgb(206, 231, 255)} << Pixel{30, 2, rgb(188, 212, 246)}
             << Pixel{30, 20, rgb(137, 173, 228)} << Pixel{72, 21, rgb(105, 130, 238)};
        QTest::newRow("focused") << 1 << true << false << blue;
        // Focus and being the default give the same pixels here, so both rows share the blue list.
        QTest::newRow("default") << 1 << false << true << blue;

        QList<Pixel> hot = outline;
        hot << Pixel{2, 1, rgb(255, 240, 207)} << Pixel{30, 2, rgb(253, 216, 137)}
            << Pixel{30, 20, rgb(248, 179, 48)} << Pixel{30, 21, rgb(229, 151, 16)};
        // State 2 with both flags set still matches these pixels.
        QTest::newRow("hot, focus makes no difference") << 2 << true << true << hot;

        QList<Pixel> pressed = outline;
        pressed << Pixel{3, 1, rgb(209, 204, 193)} << Pixel{30, 5, rgb(228, 227, 220)}
                << Pixel{30, 21, rgb(237, 236, 232)} << Pixel{1, 3, rgb(218, 216, 206)};
        QTest::newRow("pressed") << 3 << true << false << pressed;

        const quint32 line = rgb(201, 199, 186);
        const quint32 corner = rgb(216, 213, 199);
        // Instead of the shared outline, the disabled look uses one grey along its edges and
        // another beside its corners.
        QTest::newRow("disabled") << 4 << true << true
                                  << QList<Pixel>{{0, 0, line},     {2, 0, line},
                                                  {74, 22, line},   {1, 1, corner},
                                                  {74, 21, corner}, {30, 11, rgb(245, 244, 234)}};
    }
    void builtInLook()
    {
        QFETCH(int, state);
        QFETCH(bool, focused);
        QFETCH(bool, isDefault);
        QFETCH(QList<Pixel>, expected);
        // Each row gets a new surface, so nothing painted by an earlier row can satisfy a probe.
        GdiSurface surface(W, H, 0);
        StyledButtonFace face;
        face.hasFocus = focused;
        face.displayAsDefault = isDefault;
        StyledButtonPainter::paintStyle5(surface, face, state);
        comparePixels(surface, expected);
    }

    // BackColor (10, 20, 250) shifts clamp at both ends; the highlight frame needs ShowFocus.
    void customLookShiftsBackColor()
    {
        GdiSurface surface(W, H, 0);
        StyledButtonFace face;
        // Worked example: (2, 0) is BackColor shifted down 128, so 10 and 20 clamp to 0 and 250
        // gives 122; (1, 0) is shifted down 21, giving (0, 0, 229).
        face.backColor = rgb(10, 20, 250);
        face.highlightColor = rgb(0, 100, 200);
        face.hasFocus = true;
        StyledButtonPainter::paintStyle5Custom(surface, face, 1);
        comparePixels(surface, {{2, 0, rgb(0, 0, 122)},
                                {74, 0, rgb(0, 0, 122)}, // the right edge runs the full height
                                {1, 0, rgb(0, 0, 229)},
                                {1, 2, rgb(12, 22, 252)}, // the row-2 line covers the side gradient
                                {30, 1, rgb(15, 25, 255)}});
        // The same surface is painted again; with ShowFocus on and the system Highlight set, (30,
        // 1) changes from (15, 25, 255) to (85, 85, 185).
        face.showFocus = true;
        SysColors::set(SysColors::Highlight, rgb(0, 0, 100));
        StyledButtonPainter::paintStyle5Custom(surface, face, 1);
        QCOMPARE(surface.pixel(30, 1), rgb(85, 85, 185));
        // In state 2, row 21 takes HighlightColor (0, 100, 200) unchanged.
        StyledButtonPainter::paintStyle5Custom(surface, face, 2);
        comparePixels(surface, {{30, 21, rgb(0, 100, 200)}, {30, 1, rgb(85, 185, 255)}});
    }
};

// QTEST_MAIN creates the application and runs every private slot, and the moc include supplies the
// meta-object code for the class declared in this file.
QTEST_MAIN(TestStyle5)
#include "tst_style5.moc"
