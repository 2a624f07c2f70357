// Tests of the colour-scheme button's colour arithmetic and of the colours each scheme derives.
#include "controls/schemebutton/schemecolors.h"
#include "platform/syscolors.h"

#include <QTest>

using namespace SchemeColors;

Q_DECLARE_METATYPE(Inputs)
Q_DECLARE_METATYPE(Palette)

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
        QTest::newRow("blue proportional") << 0x3060C0u << 48 << true << false << 0x3C90F0u;
        QTest::newRow("blue proportional darker") << 0x900000u << -64 << true << false << 0x600000u;
        QTest::newRow("black stays black") << 0x000000u << -64 << false << false << 0x000000u;
        QTest::newRow("channels clamp apart") << 0x10F080u << 32 << false << false << 0x30FFA0u;
    }
    void shiftsChannelsAndClamps()
    {
        QFETCH(quint32, colour);
        QFETCH(int, amount);
        QFETCH(bool, blueProportional);
        QFETCH(bool, soft);
        QTEST(shiftColor(colour, amount, blueProportional, soft), "expected");
    }

    void blendsTowardWhite()
    {
        QCOMPARE(blendTowardWhite(0x800000, 176), 0xD7B0B0u);
        QCOMPARE(blendTowardWhite(0x123456, 0), 0x123456u);
        QCOMPARE(blendTowardWhite(0x000000, 255), 0xFFFFFFu);
    }

    // Palettes in the order face, light, highlight, shadow, dark shadow, text, hover text, hover face, mask,
    // base, selection, light selection.
    void schemesDeriveTheirColours_data()
    {
        QTest::addColumn<Inputs>("in");
        QTest::addColumn<Palette>("expected");
        QTest::newRow("fixed greys ignore the system")
            << Inputs{.scheme = FixedGreys}
            << Palette{0xC0C0C0, 0xDFDFDF, 0xFFFFFF, 0x808080, 0x000000, 0x000000,
                       0x000000, 0xC0C0C0, 0xC0C0C0, 0xF0F0F0, 0x800000, 0xD1ADAD};
        // The hover text names the system's highlight colour.
        const Inputs custom{.scheme = Custom,
                            .backColor = 0xC0C0C0,
                            .backOver = 0x00FFFF,
                            .foreColor = 0x0000FF,
                            .foreOver = 0x8000000D};
        QTest::newRow("custom derives from the face")
            << custom << Palette{0xC0C0C0, 0xDFDFDF, 0xEFEFEF, 0x808080, 0x000000, 0x0000FF,
                                 0x600000, 0x00FFFF, 0xC0C0C0, 0xF0F0F0, 0x404040, 0xC0C0C0};
        Inputs soft = custom;
        soft.softBevel = true;
        QTest::newRow("custom with a soft bevel")
            << soft << Palette{0xC0C0C0, 0xCFCFCF, 0xD7D7D7, 0xA0A0A0, 0x606060, 0x0000FF,
                               0x600000, 0x00FFFF, 0xC0C0C0, 0xD8D8D8, 0x808080, 0xC0C0C0};
        // System colours do not soften; only the base shift does.
        const Palette system{0x102030, 0x020202, 0x030303, 0x010101, 0x040404, 0x405060,
                             0x405060, 0x102030, 0x405060, 0x283848, 0x600000, 0xCDB0B0};
        for (int scheme : {int(System), 0, 7})
            QTest::addRow("system %d", scheme)
                << Inputs{.scheme = scheme, .softBevel = true, .maskColor = 0x80000012} << system;
        QTest::newRow("parent shifts the parent's colours")
            << Inputs{.scheme = Parent, .backColor = 0x00FF00, .parentBack = 0x808080, .parentText = 0x0000FF}
            << Palette{0x808080, 0x9F9F9F, 0xAFAFAF, 0x404040, 0x000000, 0x0000FF,
                       0x0000FF, 0x808080, 0xC0C0C0, 0xB0B0B0, 0x600000, 0xCDB0B0};
    }
    void schemesDeriveTheirColours()
    {
        QFETCH(Inputs, in);
        QFETCH(Palette, expected);
        SysColors::set(SysColors::ButtonFace, 0x102030);
        SysColors::set(SysColors::ButtonText, 0x405060);
        SysColors::set(SysColors::Highlight, 0x600000);
        SysColors::set(SysColors::ButtonShadow, 0x010101);
        SysColors::set(SysColors::Light3D, 0x020202);
        SysColors::set(SysColors::ButtonHighlight, 0x030303);
        SysColors::set(SysColors::DarkShadow3D, 0x040404);
        QVERIFY(compute(in) == expected);
        // A face taken from the system's table is read there at each call.
        SysColors::set(SysColors::ButtonFace, 0x000000);
        QCOMPARE(compute(in).face == 0x000000, expected.face == 0x102030);
    }

    void baseIsBlueProportionalOnlyForType3()
    {
        Inputs in{.scheme = Custom, .backColor = 0x3060C0, .backOver = 0x3060C0};
        QCOMPARE(compute(in).base, 0x6090F0u);
        in.buttonType = 3;
        QCOMPARE(compute(in).base, 0x3C90F0u);
    }
};

QTEST_MAIN(TestSchemeColors)
#include "tst_schemecolors.moc"
