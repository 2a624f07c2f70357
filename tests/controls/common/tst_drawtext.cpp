// Tests of formatted text on the surface, with fixed metrics: 6 x 13 cells, boxes in rows 1 to 9.
#include "controls/common/gdisurface.h"

#include <QTest>

namespace {

constexpr quint32 White = 0xFFFFFF;
constexpr quint32 Ink = 0x000080;

struct Extent
{
    int left = -1, top = -1, right = -1, bottom = -1; // inclusive bounds of the inked pixels
    bool operator==(const Extent &) const = default;
};

Extent inkedExtent(const GdiSurface &s)
{
    Extent e;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) {
            if (s.pixel(x, y) == White) continue;
            if (e.left < 0 || x < e.left) e.left = x;
            if (e.top < 0) e.top = y;
            e.right = qMax(e.right, x);
            e.bottom = y;
        }
    return e;
}

} // namespace

Q_DECLARE_METATYPE(Extent)

class TestDrawText : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_surface = GdiSurface(80, 40);
        m_surface.setTextEngine(std::make_shared<FixedTextEngine>());
    }

    void placesTextByFormat_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<unsigned>("format");
        QTest::addColumn<Extent>("expected");
        using namespace TextFormat;
        // The rectangle is (10, 5, 70, 35): 60 wide, 30 high.
        QTest::newRow("left, top") << "AB" << unsigned(Left) << Extent{10, 6, 20, 14};
        QTest::newRow("centred") << "AB" << unsigned(Center) << Extent{34, 6, 44, 14};
        QTest::newRow("right") << "AB" << unsigned(Right) << Extent{58, 6, 68, 14};
        QTest::newRow("vertical centre needs a single line")
            << "AB" << unsigned(Center | VCenter) << Extent{34, 6, 44, 14};
        QTest::newRow("single line, centred both ways")
            << "AB" << unsigned(Center | VCenter | SingleLine) << Extent{34, 14, 44, 22};
        QTest::newRow("single line, bottom")
            << "AB" << unsigned(Bottom | SingleLine) << Extent{10, 23, 20, 31};
        QTest::newRow("doubled marker is one ampersand") << "A&&B" << unsigned(Left) << Extent{10, 6, 26, 14};
        QTest::newRow("marker underlines") << "&AB" << unsigned(Left) << Extent{10, 6, 20, 16};
        QTest::newRow("no prefix shows the marker") << "&AB" << unsigned(NoPrefix) << Extent{10, 6, 26, 14};
        QTest::newRow("line break starts a new line") << "AB\r\nC" << unsigned(Left) << Extent{10, 6, 20, 27};
        QTest::newRow("words break to fit") << "AAAA BBBB CC" << unsigned(WordBreak) << Extent{10, 6, 62, 27};
        QTest::newRow("clipped to the rectangle")
            << "AAAAAAAAAAAAAAA" << unsigned(Left) << Extent{10, 6, 68, 14};
    }
    void placesTextByFormat()
    {
        QFETCH(QString, text);
        QFETCH(unsigned, format);
        QFETCH(Extent, expected);
        GdiRect rect{10, 5, 70, 35};
        m_surface.drawText(text, rect, format, Ink);
        QCOMPARE(inkedExtent(m_surface), expected);
    }

    void underlinesTheMarkedCharacter()
    {
        GdiRect rect{0, 0, 80, 20};
        m_surface.drawText("Sa&ve", rect, TextFormat::Left, Ink);
        // Row 11 (ascent + 1) holds the underline of the third cell only.
        QCOMPARE(m_surface.pixel(11, 11), White);
        QCOMPARE(m_surface.pixel(12, 11), Ink);
        QCOMPARE(m_surface.pixel(17, 11), Ink);
        QCOMPARE(m_surface.pixel(18, 11), White);
    }

    void measuresWithoutDrawing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<GdiRect>("expected");
        QTest::newRow("one line") << "&Browse" << 40 << GdiRect{4, 4, 40, 17};
        QTest::newRow("broken at the blank") << "Select All" << 40 << GdiRect{4, 4, 40, 30};
        QTest::newRow("a long word keeps its line") << "Extraordinary" << 40 << GdiRect{4, 4, 82, 17};
        QTest::newRow("empty") << "" << 40 << GdiRect{4, 4, 4, 4};
    }
    void measuresWithoutDrawing()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(GdiRect, expected);
        GdiRect rect{4, 4, 4 + width, 100};
        const int height = m_surface.drawText(text, rect, TextFormat::CalcRect | TextFormat::WordBreak, Ink);
        QCOMPARE(rect, expected);
        QCOMPARE(height, expected.height());
        QCOMPARE(inkedExtent(m_surface), Extent{});
    }

private:
    GdiSurface m_surface;
};

QTEST_MAIN(TestDrawText)
#include "tst_drawtext.moc"
