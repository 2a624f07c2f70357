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

    void shiftsChannelsAndClamps()
    {
        QCOMPARE(shiftColor(0x808080, -31, false, true), 0x717171u); // soft: half, truncated toward zero
        QCOMPARE(shiftColor(0x900000, -64, true, false), 0x600000u); // blue moves in proportion to itself
        QCOMPARE(shiftColor(0x10F080, 32, false, false), 0x30FFA0u); // channels clamp apart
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
        // System colours do not soften; only the base shift does.
        const Palette system{0x102030, 0x020202, 0x030303, 0x010101, 0x040404, 0x405060,
                             0x405060, 0x102030, 0x405060, 0x283848, 0x600000, 0xCDB0B0};
        QTest::newRow("system") << Inputs{.scheme = System, .softBevel = true, .maskColor = 0x80000012}
                                << system;
        QTest::newRow("unknown scheme 7 is the system's")
            << Inputs{.scheme = 7, .softBevel = true, .maskColor = 0x80000012} << system;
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

    void baseIsBlueProportionalOnlyForTheGradientType()
    {
        Inputs in{.scheme = Custom, .backColor = 0x3060C0, .backOver = 0x3060C0};
        QCOMPARE(compute(in).base, 0x6090F0u);
        in.buttonType = 3;
        QCOMPARE(compute(in).base, 0x3C90F0u);
    }
};

QTEST_MAIN(TestSchemeColors)
#include "tst_schemecolors.moc"
