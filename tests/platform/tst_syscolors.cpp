// Tests of the system-colour table: seeded from the palette in BGR order, translation of colour values, and
// the table a control finds through its window.
#include "platform/appcontext.h"
#include "platform/syscolors.h"

#include <QApplication>
#include <QPalette>
#include <QTest>
#include <QWidget>

class TestSysColors : public QObject
{
    Q_OBJECT
    AppContext app_; // the application object that holds the system colours the test sets
private slots:
    void translatesOnlyValuesWithTheHighBit()
    {
        SysColors::reset(app_);
        const QColor face = QApplication::palette().color(QPalette::Active, QPalette::Button);
        const quint32 bgr = quint32(face.red()) | quint32(face.green()) << 8 | quint32(face.blue()) << 16;
        QCOMPARE(SysColors::translate(&app_, 0x8000000F), bgr);
        QVERIFY(SysColors::set(app_, SysColors::ButtonFace, 0x123456));
        QCOMPARE(SysColors::translate(&app_, 0x8000000F), 0x123456u);
        QCOMPARE(SysColors::translate(&app_, 0x0000FF00), 0x0000FF00u);
        QCOMPARE(SysColors::translate(&app_, 0x80000063), 0u);
    }

    // Two application objects side by side: a control finds the table of the window it sits in, one in no
    // window (or in a window whose object is gone) the palette's.
    void aControlTakesTheColoursOfItsWindow()
    {
        const quint32 palette = SysColors::get(nullptr, SysColors::ButtonFace);
        QWidget first, second, alone;
        auto *inFirst = new QWidget(new QWidget(&first));
        auto *inSecond = new QWidget(&second);
        {
            AppContext other;
            app_.adopt(&first);
            other.adopt(&second);
            SysColors::set(app_, SysColors::ButtonFace, 0x010101);
            SysColors::set(other, SysColors::ButtonFace, 0x020202);
            QCOMPARE(SysColors::get(AppContext::of(inFirst), SysColors::ButtonFace), 0x010101u);
            QCOMPARE(SysColors::get(AppContext::of(inSecond), SysColors::ButtonFace), 0x020202u);
            QCOMPARE(AppContext::of(&alone), nullptr);
        }
        QCOMPARE(SysColors::get(AppContext::of(inSecond), SysColors::ButtonFace), palette);
    }
};

QTEST_MAIN(TestSysColors)
#include "tst_syscolors.moc"
