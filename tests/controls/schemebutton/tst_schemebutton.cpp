// Tests of the colour-scheme button as a widget: its property bag, input, hover polling and accessibility.
#include "common/controlfixture.h"
#include "controls/common/propertybag.h"
#include "controls/common/textengine.h"
#include "controls/schemebutton/schemebutton.h"
#include "platform/appcontext.h"
#include "platform/bgr.h"
#include "platform/syscolors.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

namespace {

QPoint g_pointer(-1000, -1000);
int g_polls = 0;

const PropertyBag FixedGreyBevel{{"BTYPE", 3}, {"TX", "&Save"}, {"COLTYPE", 3}};

// The look shown, told by pixel (10, 2): the second row of the type-3 bevel in fixed greys.
QString look(SchemeButton *button)
{
    static const QHash<quint32, QString> looks{{0xFCFAFA, "normal"},
                                               {0x8CDBFF, "hovered"},
                                               {0xF7D7BD, "focused"},
                                               {0xAFB8B8, "pressed"},
                                               {0xD2D8D8, "disabled"}};
    const quint32 c = Bgr::fromQRgb(button->grab().toImage().pixel(10, 2));
    return looks.value(c, QString::number(c, 16));
}

void sendKey(QWidget *w, QEvent::Type type, int key, bool autoRepeat = false)
{
    QKeyEvent e(type, key, Qt::NoModifier, key == Qt::Key_Space ? QStringLiteral(" ") : QString(),
                autoRepeat);
    QApplication::sendEvent(w, &e);
}

} // namespace

class TestSchemeButton : public QObject
{
    Q_OBJECT
    AppContext app_; // the application object that holds the system colours and text engine the test sets
private:
    QWidget *host = nullptr;
    SchemeButton *button = nullptr;
    QStringList seen;

    // Records each event with the look on screen when it was raised.
    void record()
    {
        seen.clear();
        const auto note = [this](const char *name) { seen << QString("%1:%2").arg(name, look(button)); };
        connect(button, &SchemeButton::Click, this, [=] { note("Click"); });
        connect(button, &SchemeButton::MouseDown, this, [=] { note("MouseDown"); });
        connect(button, &SchemeButton::MouseUp, this, [=] { note("MouseUp"); });
        connect(button, &SchemeButton::MouseOver, this, [=] { note("MouseOver"); });
        connect(button, &SchemeButton::MouseOut, this, [=] { note("MouseOut"); });
        connect(button, &SchemeButton::KeyDown, this, [=] { note("KeyDown"); });
        connect(button, &SchemeButton::KeyUp, this, [=] { note("KeyUp"); });
    }

    // Plays steps of input: "press", "release [x,y]", "drag x,y" (the left button held), "move x,y", "space",
    // "space repeat", "space up", "toggle" (check-box behaviour on) and "=look", which checks the look shown.
    void play(const QStringList &steps)
    {
        for (const QString &step : steps) {
            const QStringList at = step.section(' ', 1).split(',');
            const QPoint pos = at.size() == 2 ? QPoint(at[0].toInt(), at[1].toInt()) : QPoint(30, 10);
            const QString verb = step.section(' ', 0, 0);
            if (verb.startsWith('='))
                QCOMPARE(look(button), verb.mid(1));
            else if (verb == "press")
                sendMouse(button, QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
            else if (verb == "release")
                sendMouse(button, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
            else if (verb == "drag" || verb == "move")
                moveOver(pos, verb == "drag" ? Qt::LeftButton : Qt::NoButton);
            else if (step == "toggle")
                button->setCheckBoxBehaviour(true);
            else if (step == "space repeat") {
                sendKey(button, QEvent::KeyRelease, Qt::Key_Space, true);
                sendKey(button, QEvent::KeyPress, Qt::Key_Space, true);
            } else if (verb == "space")
                sendKey(button, step.endsWith("up") ? QEvent::KeyRelease : QEvent::KeyPress, Qt::Key_Space);
            else
                QFAIL(qPrintable("unknown step " + step));
        }
    }
    void moveOver(QPoint local, Qt::MouseButtons buttons = Qt::NoButton)
    {
        g_pointer = button->mapToGlobal(local);
        sendMouse(button, QEvent::MouseMove, local, Qt::NoButton, buttons);
    }

private slots:
    void initTestCase()
    {
        app_.textEngine = std::make_shared<FixedTextEngine>();
        app_.pointerPosition = [] {
            ++g_polls;
            return g_pointer;
        };
    }

    void init()
    {
        SysColors::reset(app_);
        g_pointer = QPoint(-1000, -1000);
        host = new QWidget;
        app_.adopt(host);
        host->setGeometry(100, 100, 200, 100);
        new QLineEdit(host); // takes the window's first focus, so that the button shows unfocused
        button = placeControl<SchemeButton>(*host, FixedGreyBevel, {50, 40, 60, 23});
        record();
    }

    void cleanup()
    {
        delete host;
        host = nullptr;
    }

    void newAndReadInstancesTakeTheSystemColours()
    {
        SysColors::set(app_, SysColors::ButtonFace, 0x224466);
        SysColors::set(app_, SysColors::ButtonText, 0x010203);
        SchemeButton b(host);
        b.setObjectName("saveButton");
        QCOMPARE(b.caption(), "saveButton"); // a new instance is named after itself, a read one is blank
        for (bool read : {false, true}) {
            if (read) b.readProperties(PropertyBag());
            // Plain values, not references to the system colours.
            QCOMPARE(
                (QList<quint32>{b.backColor(), b.backOver(), b.foreColor(), b.foreOver(), b.maskColor()}),
                (QList<quint32>{0x224466, 0x224466, 0x010203, 0x010203, 0xC0C0C0}));
        }
        QCOMPARE(b.caption(), "");
        // Once set, the caption no longer follows the name.
        b.setCaption("Next");
        b.setObjectName("cmdNext");
        QCOMPARE(b.caption(), QString("Next"));
    }

    void roundTripsEveryKey()
    {
        QImage normal(5, 3, QImage::Format_RGB32), over(5, 3, QImage::Format_RGB32),
            icon(16, 16, QImage::Format_ARGB32);
        normal.fill(Qt::red);
        over.fill(Qt::blue);
        icon.fill(Qt::green);
        QFont font("DejaVu Sans", 11);
        font.setBold(true);
        // Every value differs from its default; the host's own size entries stand ahead of the control's.
        const PropertyBag stored{{"_ExtentX", 1720},  {"_ExtentY", 661},
                                 {"BTYPE", 4},        {"TX", "Re&size"},
                                 {"ENAB", false},     {"FONT", font},
                                 {"COLTYPE", 2},      {"FOCUSR", false},
                                 {"BCOL", 0x112233u}, {"BCOLO", 0x445566u},
                                 {"FCOL", 0x778899u}, {"FCOLO", 0xAABBCCu},
                                 {"MCOL", 0xFFFFFFu}, {"MPTR", 99},
                                 {"MICON", icon},     {"PICN", normal},
                                 {"PICH", over},      {"UMCOL", false},
                                 {"SOFT", true},      {"PICPOS", 3},
                                 {"NGREY", true},     {"FX", 2},
                                 {"HAND", false},     {"CHECK", true},
                                 {"VALUE", true}};
        SchemeButton b;
        b.readProperties(stored);
        PropertyBag again{{"_ExtentX", 1720}, {"_ExtentY", 661}};
        b.writeProperties(again);
        QCOMPARE(again.keys(), stored.keys());
        for (const QString &key : stored.keys()) {
            if (key == "MPTR" || key == "MICON")
                continue; // HAND False, read after them, leaves the arrow and no icon
            QVERIFY2(again.readProperty(key) == stored.readProperty(key), qPrintable(key));
        }
        QCOMPARE(again.readProperty("MPTR").toInt(), 1);
        QVERIFY(again.readProperty("MICON").value<QImage>().isNull());
    }

    void inputRaisesEventsInOrder_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("events");
        QTest::newRow("left click") << "press; release"
                                    << "MouseDown:normal MouseUp:pressed Click:normal";
        QTest::newRow("held pointer leaves and returns")
            << "press; drag 100,10; =normal; drag 30,10; =pressed; drag 100,10; release 100,10"
            << "MouseDown:normal MouseUp:normal";
        QTest::newRow("toggle flips before the click") << "toggle; press; release; press; release"
                                                       << "MouseDown:normal MouseUp:pressed Click:pressed "
                                                          "MouseDown:pressed MouseUp:pressed Click:normal";
        QTest::newRow("space clicks once though the key repeats")
            << "space; =pressed; space repeat; space repeat; space up"
            << "KeyDown:normal KeyDown:pressed KeyDown:pressed KeyUp:pressed Click:normal";
        QTest::newRow("pressed move clears the hover without MouseOut")
            << "move 30,10; press; drag 31,10; release 31,10; move 32,10"
            << "MouseOver:hovered MouseDown:hovered MouseUp:pressed Click:normal MouseOver:hovered";
    }
    void inputRaisesEventsInOrder()
    {
        QFETCH(QString, steps);
        QFETCH(QString, events);
        play(steps.split("; "));
        QCOMPARE(seen, events.split(' ', Qt::SkipEmptyParts));
    }

    void storesItsOwnEnabledSwitchNotTheHosts()
    {
        QSignalSpy reports(button, &SchemeButton::propertyChanged);
        PropertyBag bag;
        host->setEnabled(false);
        QTest::mouseClick(host->windowHandle(), Qt::LeftButton, {}, button->mapTo(host, QPoint(30, 10)));
        button->writeProperties(bag);
        QVERIFY(seen.isEmpty() && reports.isEmpty() && bag.readProperty("ENAB").toBool());
        host->setEnabled(true);
        button->setEnabled(false);
        button->writeProperties(bag);
        QVERIFY(reports.count() == 1 && !bag.readProperty("ENAB").toBool());
        // Disabled while it has the focus, it loses the focus first and still reports its switch.
        button->setEnabled(true);
        QApplication::setActiveWindow(host);
        QVERIFY(QTest::qWaitForWindowActive(host));
        button->setFocus();
        QTRY_VERIFY(button->hasFocus());
        reports.clear();
        button->setEnabled(false);
        QCOMPARE(reports.count(), 1);
    }

    // The access key, the mouse, Press and a screen reader's press all click, and none does while disabled.
    void everyWayToClickUnlessDisabled()
    {
        QApplication::setActiveWindow(host);
        QVERIFY(QTest::qWaitForWindowActive(host));
        QAccessibleActionInterface *action = QAccessible::queryAccessibleInterface(button)->actionInterface();
        QSignalSpy clicks(button, &SchemeButton::Click);
        for (bool enabled : {true, false}) {
            button->setEnabled(enabled);
            QTest::keyClick(host, Qt::Key_S, Qt::AltModifier);
            QTest::mouseClick(button, Qt::LeftButton, {}, {30, 10});
            button->press();
            action->doAction(QAccessibleActionInterface::pressAction());
            QCOMPARE(clicks.count(), 4);
        }
        QCOMPARE(look(button), QString("disabled"));
    }

    void hoverIsPolledUntilThePointerLeaves()
    {
        moveOver({30, 10});
        QCOMPARE(look(button), QString("hovered"));
        moveOver({31, 11});
        // While the pointer stays, the poll goes on and keeps the hover.
        const int polls = g_polls;
        QTRY_VERIFY(g_polls > polls + 3);
        QCOMPARE(seen, QStringList{"MouseOver:hovered"});
        g_pointer = host->mapToGlobal(QPoint(5, 90));
        QTRY_COMPARE(seen.size(), 2);
        QCOMPARE(seen.last(), QString("MouseOut:normal"));
    }

    // Types 2, 3 and 14 show the default look while the window's focus is on no other push button (in the
    // real font, where type 14's bold caption shows).
    void defaultLookWhileNoOtherButtonHasTheFocus_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("2 outlined") << 2;
        QTest::newRow("3 lit as focused") << 3;
        QTest::newRow("14 bold caption") << 14;
    }
    void defaultLookWhileNoOtherButtonHasTheFocus()
    {
        QFETCH(int, type);
        app_.textEngine = nullptr;
        const auto fixedAgain =
            qScopeGuard([this] { app_.textEngine = std::make_shared<FixedTextEngine>(); });
        auto *other = new QPushButton("Other", host);
        other->setGeometry(0, 70, 40, 20);
        other->show();
        button->setButtonType(type);
        const QImage plain = button->grab().toImage();
        QVERIFY(button->setProperty("Default", true));
        const QImage asDefault = button->grab().toImage();
        QVERIFY(asDefault != plain);
        if (type == 3) QCOMPARE(look(button), QString("focused"));
        other->setFocus();
        QTRY_COMPARE(button->grab().toImage(), plain);
        host->findChild<QLineEdit *>()->setFocus();
        QTRY_COMPARE(button->grab().toImage(), asDefault);
    }

    // A hovered custom button draws in the colours of its hover face for the pass only: it looks as a
    // button whose face is that colour, and BackColor keeps its own value.
    void hoveredCustomButtonDrawsFromItsHoverFace()
    {
        button->setColorScheme(2);
        button->setBackOver(0x3060C0);
        button->setBackColor(0x20A020);
        moveOver({30, 10});
        const QImage hovered = button->grab().toImage();
        QCOMPARE(button->backColor(), 0x20A020u);
        button->setBackColor(0x3060C0);
        QCOMPARE(button->grab().toImage(), hovered);
    }
};

QTEST_MAIN(TestSchemeButton)
#include "tst_schemebutton.moc"