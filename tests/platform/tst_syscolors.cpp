// Tests of the system-colour table: seeding, SetSysColors and translation of colour values.
#include "platform/syscolors.h"

#include <QApplication>
#include <QPalette>
#include <QTest>

class TestSysColors : public QObject
{
    Q_OBJECT
private slots:
    void init() { SysColors::reset(); }

    void seedsFromThePaletteAsBgr()
    {
        const QColor face = QApplication::palette().color(QPalette::Active, QPalette::Button);
        const quint32 expected =
            quint32(face.red()) | quint32(face.green()) << 8 | quint32(face.blue()) << 16;
        QCOMPARE(SysColors::get(SysColors::ButtonFace), expected);
    }

    void setChangesOnlyThatElement()
    {
        const quint32 menuText = SysColors::get(SysColors::MenuText);
        QVERIFY(SysColors::set(SysColors::CaptionText, 0xFFFFFF));
        QCOMPARE(SysColors::get(SysColors::CaptionText), 0xFFFFFFu);
        QCOMPARE(SysColors::get(SysColors::MenuText), menuText);
        QVERIFY(!SysColors::set(SysColors::Count, 0));
        QVERIFY(!SysColors::set(-1, 0));
        QCOMPARE(SysColors::get(99), 0u);
    }

    void translatesOnlyValuesWithTheHighBit()
    {
        SysColors::set(SysColors::ButtonFace, 0x123456);
        QCOMPARE(SysColors::translate(0x8000000F), 0x123456u);
        QCOMPARE(SysColors::translate(0x0000FF00), 0x0000FF00u);
        QCOMPARE(SysColors::translate(0x80000063), 0u);
    }
};

QTEST_MAIN(TestSysColors)
#include "tst_syscolors.moc"
