// Tests of the system-colour table: seeded from the palette in BGR order, and translation of colour values.
#include "platform/appcontext.h"
#include "platform/syscolors.h"

#include <QApplication>
#include <QPalette>
#include <QTest>

class TestSysColors : public QObject
{
    Q_OBJECT
    AppContext app_; // the application object that holds the system colours the test sets
private slots:
    void translatesOnlyValuesWithTheHighBit()
    {
        SysColors::reset();
        const QColor face = QApplication::palette().color(QPalette::Active, QPalette::Button);
        const quint32 bgr = quint32(face.red()) | quint32(face.green()) << 8 | quint32(face.blue()) << 16;
        QCOMPARE(SysColors::translate(0x8000000F), bgr);
        QVERIFY(SysColors::set(SysColors::ButtonFace, 0x123456));
        QCOMPARE(SysColors::translate(0x8000000F), 0x123456u);
        QCOMPARE(SysColors::translate(0x0000FF00), 0x0000FF00u);
        QCOMPARE(SysColors::translate(0x80000063), 0u);
    }
};

QTEST_MAIN(TestSysColors)
#include "tst_syscolors.moc"
