// Tests of the colour-scheme button's colour arithmetic and of the colours each scheme derives.
#include "controls/schemebutton/schemecolors.h"
#include "platform/syscolors.h"

#include <QTest>

using namespace SchemeColors;

class TestSchemeColors : public QObject
{
    Q_OBJECT
private slots:
    void init() { SysColors::reset(); }

    void shiftsChannelsAndClamps_data()
    {
        QTest::addColumn<quint32>("colour");
        QTest::addColumn<int>("amount");
        QTest::addColumn<bool>("blueProportional");
        QTest::addColumn<bool>("soft");
        QTest::addColumn<quint32>("expected");
        QTest::newRow("darker") << 0x808080u << -64 << false << false << 0x404040u;
        QTest::newRow("soft halves") << 0x808080u << -64 << false << true << 0x606060u;
        QTest::newRow("soft truncates toward zero") << 0x808080u << -31 << false << true << 0x717171u;
        QTest::newRow("lighter") << 0xC0C0C0u << 31 << false << false << 0xDFDFDFu;
        QTest::newRow("blue proportional") << 0x3060C0u << 48 << true << false << 0x3C90F0u;
        QTest::newRow("blue plain") << 0x3060C0u << 48 << false << false << 0x6090F0u;
        QTest::newRow("blue proportional darker") << 0x900000u << -64 << true << false << 0x600000u;
        QTest::newRow("white stays white") << 0xFFFFFFu << 48 << false << false << 0xFFFFFFu;
        QTest::newRow("black stays black") << 0x000000u << -64 << false << false << 0x000000u;
        QTest::newRow("channels clamp apart") << 0x10F080u << 32 << false << false << 0x30FFA0u;
        QTest::newRow("soft one rounds to no shift") << 0x123456u << 1 << false << true << 0x123456u;
    }
    void shiftsChannelsAndClamps()
    {
        QFETCH(quint32, colour);
        QFETCH(int, amount);
        QFETCH(bool, blueProportional);
        QFETCH(bool, soft);
        QFETCH(quint32, expected);
        QCOMPARE(shiftColor(colour, amount, blueProportional, soft), expected);
    }

    void blendsTowardWhite_data()
    {
        QTest::addColumn<quint32>("colour");
        QTest::addColumn<int>("amount");
        QTest::addColumn<quint32>("expected");
        QTest::newRow("navy") << 0x800000u << 176 << 0xD7B0B0u;
        QTest::newRow("grey") << 0xC0C0C0u << 176 << 0xEBEBEBu;
        QTest::newRow("none") << 0x123456u << 0 << 0x123456u;
        QTest::newRow("full") << 0x000000u << 255 << 0xFFFFFFu;
    }
    void blendsTowardWhite()
    {
        QFETCH(quint32, colour);
        QFETCH(int, amount);
        QFETCH(quint32, expected);
        QCOMPARE(blendTowardWhite(colour, amount), expected);
    }

    void fixedGreysIgnoreTheSystem()
    {
        SysColors::set(SysColors::ButtonFace, 0x0000FF);
        SysColors::set(SysColors::Highlight, 0x00FF00);
        Inputs in;
        in.scheme = FixedGreys;
        const Palette expected{.face = 0xC0C0C0,
                               .light = 0xDFDFDF,
                               .highlight = 0xFFFFFF,
                               .shadow = 0x808080,
                               .darkShadow = 0,
                               .text = 0,
                               .hoverText = 0,
                               .hoverFace = 0xC0C0C0,
                               .mask = 0xC0C0C0,
                               .base = 0xF0F0F0,
                               .selection = 0x800000,
                               .lightSelection = 0xD1ADAD};
        QVERIFY(compute(in) == expected);
    }

    void customDerivesFromTheFace_data()
    {
        QTest::addColumn<bool>("soft");
        QTest::addColumn<quint32>("shadow");
        QTest::addColumn<quint32>("light");
        QTest::addColumn<quint32>("highlight");
        QTest::addColumn<quint32>("darkShadow");
        QTest::addColumn<quint32>("selection");
        QTest::addColumn<quint32>("base");
        QTest::newRow("plain") << false << 0x808080u << 0xDFDFDFu << 0xEFEFEFu << 0u << 0x404040u
                               << 0xF0F0F0u;
        QTest::newRow("soft bevel") << true << 0xA0A0A0u << 0xCFCFCFu << 0xD7D7D7u << 0x606060u << 0x808080u
                                    << 0xD8D8D8u;
    }
    void customDerivesFromTheFace()
    {
        QFETCH(bool, soft);
        Inputs in;
        in.scheme = Custom;
        in.softBevel = soft;
        in.backColor = 0xC0C0C0;
        in.backOver = 0x00FFFF;
        in.foreColor = 0x0000FF;
        in.foreOver = 0x8000000D; // a system colour, resolved here
        SysColors::set(SysColors::Highlight, 0x112233);
        const Palette p = compute(in);
        QCOMPARE(p.face, 0xC0C0C0u);
        QCOMPARE(p.hoverFace, 0x00FFFFu);
        QCOMPARE(p.text, 0x0000FFu);
        QCOMPARE(p.hoverText, 0x112233u);
        QTEST(p.shadow, "shadow");
        QTEST(p.light, "light");
        QTEST(p.highlight, "highlight");
        QTEST(p.darkShadow, "darkShadow");
        QTEST(p.selection, "selection");
        QCOMPARE(p.lightSelection, 0xC0C0C0u);
        QTEST(p.base, "base");
    }

    void baseIsBlueProportionalOnlyForType3()
    {
        Inputs in;
        in.scheme = Custom;
        in.backColor = in.backOver = 0x3060C0;
        QCOMPARE(compute(in).base, 0x6090F0u);
        in.buttonType = 3;
        QCOMPARE(compute(in).base, 0x3C90F0u);
    }

    void systemSchemeReadsTheTableAtEachCall()
    {
        SysColors::set(SysColors::ButtonFace, 0x102030);
        SysColors::set(SysColors::Highlight, 0x800000);
        Inputs in;
        in.softBevel = true; // system colours do not soften; only the base shift does
        in.maskColor = 0x80000012;
        SysColors::set(SysColors::ButtonText, 0x405060);
        const Palette p = compute(in);
        QCOMPARE(p.face, 0x102030u);
        QCOMPARE(p.hoverText, 0x405060u);
        QCOMPARE(p.lightSelection, 0xD7B0B0u);
        QCOMPARE(p.mask, 0x405060u);
        QCOMPARE(p.base, 0x283848u);
        for (int other : {0, 7}) {
            in.scheme = other;
            QVERIFY(compute(in) == p);
        }
        SysColors::set(SysColors::ButtonFace, 0x000000);
        QCOMPARE(compute(in).face, 0u);
    }

    void parentSchemeShiftsTheParentsColours()
    {
        SysColors::set(SysColors::Highlight, 0xC0C0C0);
        Inputs in;
        in.scheme = Parent;
        in.parentBack = 0x808080;
        in.parentText = 0x0000FF;
        in.backColor = 0x00FF00; // not used by this scheme
        const Palette expected{.face = 0x808080,
                               .light = 0x9F9F9F,
                               .highlight = 0xAFAFAF,
                               .shadow = 0x404040,
                               .darkShadow = 0,
                               .text = 0x0000FF,
                               .hoverText = 0x0000FF,
                               .hoverFace = 0x808080,
                               .mask = 0xC0C0C0,
                               .base = 0xB0B0B0,
                               .selection = 0xC0C0C0,
                               .lightSelection = 0xEBEBEB};
        QVERIFY(compute(in) == expected);
    }
};

QTEST_MAIN(TestSchemeColors)
#include "tst_schemecolors.moc"
