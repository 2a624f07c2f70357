// Tests of formatted text on the surface, with fixed metrics: 6 x 13 cells, boxes in rows 1 to 9.
#include "common/pixels.h"
#include "controls/common/gdisurface.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTest>

namespace {

constexpr quint32 White = 0xFFFFFF, Ink = 0x000080;

// The inked pixels' bounds, right and bottom included; all -1 for a blank surface.
QRect inkedExtent(const GdiSurface &s)
{
    QRect e;
    for (const QPoint &p : inked(s))
        e |= QRect(p, QSize(1, 1));
    return e;
}

// Inked bounds from (left, top) to (right, bottom), both included.
QRect ink(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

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
        QTest::addColumn<QRect>("expected");
        using namespace TextFormat;
        // The rectangle is (10, 5, 70, 35): 60 wide, 30 high.
        QTest::newRow("left, top") << "AB" << unsigned(Left) << ink(10, 6, 20, 14);
        QTest::newRow("vertical centre needs a single line")
            << "AB" << unsigned(Center | VCenter) << ink(34, 6, 44, 14);
        QTest::newRow("single line, centred both ways")
            << "AB" << unsigned(Center | VCenter | SingleLine) << ink(34, 14, 44, 22);
        QTest::newRow("doubled marker is one ampersand") << "A&&B" << unsigned(Left) << ink(10, 6, 26, 14);
        QTest::newRow("line break starts a new line") << "AB\r\nC" << unsigned(Left) << ink(10, 6, 20, 27);
        QTest::newRow("words break to fit") << "AAAA BBBB CC" << unsigned(WordBreak) << ink(10, 6, 62, 27);
    }
    void placesTextByFormat()
    {
        QFETCH(QString, text);
        QFETCH(unsigned, format);
        QFETCH(QRect, expected);
        GdiRect rect{10, 5, 70, 35};
        m_surface.drawText(text, rect, format, Ink);
        QCOMPARE(inkedExtent(m_surface), expected);
    }

    void underlinesTheMarkedCharacter()
    {
        GdiRect rect{0, 0, 80, 20};
        m_surface.drawText("Sa&ve", rect, TextFormat::Left, Ink);
        // Row 11 (ascent + 1) holds the underline of the third cell only: columns 12 to 17.
        QCOMPARE(pixelRow(m_surface, 11, 11, 8),
                 (QList<quint32>{White, Ink, Ink, Ink, Ink, Ink, Ink, White}));
    }

    void measuresWithoutDrawing()
    {
        // Measured at 40 wide: a blank breaks the line, a word too long for it keeps its own.
        for (const auto &[text, expected] : {std::pair{"Select All", GdiRect{4, 4, 40, 30}},
                                             std::pair{"Extraordinary", GdiRect{4, 4, 82, 17}}}) {
            GdiRect rect{4, 4, 44, 100};
            const int height =
                m_surface.drawText(text, rect, TextFormat::CalcRect | TextFormat::WordBreak, Ink);
            QCOMPARE(rect, expected);
            QCOMPARE(height, expected.height());
        }
        QCOMPARE(inkedExtent(m_surface), QRect());
    }

    // A caption in a real font looks as the font draws the whole line itself (smoothed where the font is,
    // each letter at the line's own advance), centred by the width the same font measures.
    void drawsCaptionsInTheFontsOwnRendering_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QFont>("font");
        QFont bold("DejaVu Sans", 9);
        bold.setBold(true);
        QTest::newRow("8 pt") << "&Save" << QFont("DejaVu Sans", 8);
        QTest::newRow("9 pt, several words") << "Resize all" << QFont("DejaVu Sans", 9);
        QTest::newRow("bold") << "Brow&se..." << bold;
    }
    void drawsCaptionsInTheFontsOwnRendering()
    {
        QFETCH(QString, caption);
        QFETCH(QFont, font);
        GdiSurface surface(100, 30);
        surface.setTextEngine(textEngineFor(font));
        GdiRect rect{4, 4, 96, 26};
        surface.drawText(caption, rect, TextFormat::Center | TextFormat::VCenter | TextFormat::SingleLine, 0);

        qsizetype underline = -1;
        const QString shown = stripAccessKeyMarkers(caption, &underline);
        const QFontMetrics metrics(font);
        const int width = metrics.horizontalAdvance(shown);
        const int left = (rect.left + rect.right - width) / 2;
        const int top = rect.top + (rect.height() - metrics.height()) / 2;
        QImage expected(100, 30, QImage::Format_RGB32);
        expected.fill(Qt::white);
        QPainter painter(&expected);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(left, top + metrics.ascent(), shown);
        painter.end();
        if (underline >= 0) {
            const int ux = left + metrics.horizontalAdvance(shown.left(underline));
            for (int x = ux; x < ux + metrics.horizontalAdvance(shown.mid(underline, 1)); ++x)
                expected.setPixel(x, top + metrics.ascent() + 1, qRgb(0, 0, 0));
        }
        QCOMPARE(surface.image(), expected);
        QVERIFY(QRect(left - 1, top, width + 2, metrics.height()).contains(inkedExtent(surface)));
    }

private:
    GdiSurface m_surface;
};

QTEST_MAIN(TestDrawText)
#include "tst_drawtext.moc"
