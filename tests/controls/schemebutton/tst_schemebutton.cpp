// Tests of the colour-scheme button as a widget: its property bag, input, hover polling and accessibility.
#include "controls/common/bgr.h"
#include "controls/common/propertybag.h"
#include "controls/common/textengine.h"
#include "controls/schemebutton/schemebutton.h"
#include "platform/syscolors.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

QPoint g_pointer(-1000, -1000);
int g_polls = 0;

const PropertyBag FixedGreyType3{{"BTYPE", 3}, {"TX", "&Save"}, {"COLTYPE", 3}};

QStringList keysOf(const SchemeButton &button)
{
    PropertyBag bag;
    button.writeProperties(bag);
    return bag.keys();
}

// The look shown, told by pixel (10, 2): the second row of the type-3 bevel in fixed greys.
QString look(SchemeButton *button)
{
    const quint32 c = Bgr::fromQRgb(button->grab().toImage().pixel(10, 2));
    switch (c) {
    case 0xFCFAFA:
        return "normal";
    case 0x8CDBFF:
        return "hovered";
    case 0xF7D7BD:
        return "focused";
    case 0xAFB8B8:
        return "pressed";
    case 0xD2D8D8:
        return "disabled";
    default:
        return QString::number(c, 16);
    }
}

void sendMouse(QWidget *w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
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
private:
    QWidget *host = nullptr;
    SchemeButton *button = nullptr;
    QLineEdit *before = nullptr;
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

    void pointAt(QPoint local) { g_pointer = button->mapToGlobal(local); }
    void moveOver(QPoint local, Qt::MouseButtons buttons = Qt::NoButton)
    {
        pointAt(local);
        sendMouse(button, QEvent::MouseMove, local, Qt::NoButton, buttons);
    }

private slots:
    void initTestCase()
    {
        setTextEngineOverride(std::make_shared<FixedTextEngine>());
        SchemeButton::setPointerPositionProvider([] {
            ++g_polls;
            return g_pointer;
        });
    }

    void init()
    {
        SysColors::reset();
        g_pointer = QPoint(-1000, -1000);
        host = new QWidget;
        host->setGeometry(100, 100, 200, 100);
        before = new QLineEdit(host);
        before->setGeometry(0, 0, 40, 20);
        button = new SchemeButton(host);
        button->readProperties(FixedGreyType3);
        button->setGeometry(50, 40, 60, 23);
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host));
        record();
    }

    void cleanup()
    {
        delete host;
        host = nullptr;
    }

    void newAndReadInstancesTakeTheSystemColours_data()
    {
        QTest::addColumn<bool>("read");
        QTest::addColumn<QString>("caption");
        QTest::newRow("new instance") << false << "SchemeButton1";
        QTest::newRow("empty bag") << true << "";
    }
    void newAndReadInstancesTakeTheSystemColours()
    {
        QFETCH(bool, read);
        SysColors::set(SysColors::ButtonFace, 0x224466);
        SysColors::set(SysColors::ButtonText, 0x010203);
        SchemeButton b;
        b.setObjectName("SchemeButton1");
        if (read) b.readProperties(PropertyBag());
        QTEST(b.caption(), "caption");
        QCOMPARE(b.buttonType(), 2);
        QCOMPARE(b.colorScheme(), 1);
        QVERIFY(b.isEnabled());
        QVERIFY(b.showFocusRect());
        QVERIFY(b.useMaskColor());
        // Plain values, not references to the system colours.
        QCOMPARE(b.backColor(), 0x224466u);
        QCOMPARE(b.backOver(), 0x224466u);
        QCOMPARE(b.foreColor(), 0x010203u);
        QCOMPARE(b.foreOver(), 0x010203u);
        QCOMPARE(b.maskColor(), 0xC0C0C0u);
        QVERIFY(b.pictureNormal().isNull());
        QCOMPARE(b.cursor().shape(), Qt::ArrowCursor);
    }

    void captionFollowsTheNameUntilSet()
    {
        SchemeButton b;
        b.setObjectName("SchemeButton1");
        b.setCaption("Next");
        b.setObjectName("cmdNext");
        QCOMPARE(b.caption(), QString("Next"));
    }

    void missingHoverColoursFollowTheColoursRead()
    {
        SchemeButton b;
        b.readProperties(PropertyBag{{"BCOL", 0x0000FF}, {"FCOL", 0x00FF00}});
        QCOMPARE(b.backOver(), 0x0000FFu);
        QCOMPARE(b.foreOver(), 0x00FF00u);
    }

    void storesEveryKeyInOrder()
    {
        const QStringList all{"BTYPE", "TX",     "ENAB",  "FONT", "COLTYPE", "FOCUSR", "BCOL", "BCOLO",
                              "FCOL",  "FCOLO",  "MCOL",  "MPTR", "MICON",   "PICN",   "PICH", "UMCOL",
                              "SOFT",  "PICPOS", "NGREY", "FX",   "HAND",    "CHECK",  "VALUE"};
        QStringList withoutPictures = all;
        withoutPictures.removeAll("PICN");
        withoutPictures.removeAll("PICH");
        SchemeButton b;
        QCOMPARE(keysOf(b), withoutPictures);
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        b.setPictureNormal(picture);
        b.setPictureOver(picture);
        QCOMPARE(keysOf(b), all);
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
        QVERIFY(!b.isEnabled());
        QCOMPARE(b.accessKey(), QChar('s'));
    }

    void handPointerShowsTheHand()
    {
        SchemeButton b;
        b.readProperties(PropertyBag{{"HAND", true}});
        QCOMPARE(b.mousePointer(), 99);
        QCOMPARE(b.cursor().shape(), Qt::PointingHandCursor);
    }

    void fontMembersAreStoredOnlyWithTheFont()
    {
        QSignalSpy reports(button, &SchemeButton::propertyChanged);
        button->setFontBold(true);
        QVERIFY(button->font().bold());
        QCOMPARE(reports.count(), 0);
        button->setPictureOver(QImage());
        QCOMPARE(reports.takeFirst().at(0).toString(), QString("PICO"));
    }

    void refreshDrawsWhatWasStoredMeanwhile()
    {
        QCOMPARE(look(button), QString("normal"));
        button->disableRefresh();
        button->setColorScheme(SchemeColors::System);
        QCOMPARE(look(button), QString("normal"));
        button->setColorScheme(SchemeColors::FixedGreys);
        button->setEnabled(false);
        QCOMPARE(look(button), QString("normal"));
        button->refresh();
        QCOMPARE(look(button), QString("disabled"));
    }

    void valueShowsOnlyInToggleMode()
    {
        button->setValue(true);
        QCOMPARE(look(button), QString("normal"));
        button->setCheckBoxBehaviour(true);
        QCOMPARE(look(button), QString("pressed"));
    }

    void leftClickOrder()
    {
        sendMouse(button, QEvent::MouseButtonPress, {30, 10}, Qt::LeftButton, Qt::LeftButton);
        sendMouse(button, QEvent::MouseButtonRelease, {30, 10}, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(seen, (QStringList{"MouseDown:normal", "MouseUp:pressed", "Click:normal"}));
    }

    void pressedLookFollowsTheHeldPointer()
    {
        sendMouse(button, QEvent::MouseButtonPress, {30, 10}, Qt::LeftButton, Qt::LeftButton);
        moveOver({100, 10}, Qt::LeftButton);
        QCOMPARE(look(button), QString("normal"));
        moveOver({30, 10}, Qt::LeftButton);
        QCOMPARE(look(button), QString("pressed"));
        moveOver({100, 10}, Qt::LeftButton);
        sendMouse(button, QEvent::MouseButtonRelease, {100, 10}, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(seen, (QStringList{"MouseDown:normal", "MouseUp:normal"}));
    }

    void otherButtonsDoNotClick_data()
    {
        QTest::addColumn<Qt::MouseButton>("which");
        QTest::addColumn<QString>("held");
        QTest::newRow("right") << Qt::RightButton << "normal";
        QTest::newRow("middle") << Qt::MiddleButton << "pressed";
    }
    void otherButtonsDoNotClick()
    {
        QFETCH(Qt::MouseButton, which);
        QFETCH(QString, held);
        sendMouse(button, QEvent::MouseButtonPress, {30, 10}, which, which);
        QCOMPARE(look(button), held);
        sendMouse(button, QEvent::MouseButtonRelease, {30, 10}, which, Qt::NoButton);
        QCOMPARE(seen, (QStringList{"MouseDown:normal", "MouseUp:" + held}));
        QCOMPARE(look(button), QString("normal"));
    }

    void doubleClickClicksOnceAndTogglesOnce()
    {
        button->setCheckBoxBehaviour(true);
        QSignalSpy clicks(button, &SchemeButton::Click);
        // The platform reports the second press of a double click as a press, then as a double click.
        sendMouse(button, QEvent::MouseButtonPress, {30, 10}, Qt::LeftButton, Qt::LeftButton);
        sendMouse(button, QEvent::MouseButtonRelease, {30, 10}, Qt::LeftButton, Qt::NoButton);
        sendMouse(button, QEvent::MouseButtonPress, {30, 10}, Qt::LeftButton, Qt::LeftButton);
        sendMouse(button, QEvent::MouseButtonDblClick, {30, 10}, Qt::LeftButton, Qt::LeftButton);
        sendMouse(button, QEvent::MouseButtonRelease, {30, 10}, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(clicks.count(), 1);
        QVERIFY(button->value());
    }

    void toggleFlipsBeforeTheClickIsDrawn()
    {
        button->setCheckBoxBehaviour(true);
        bool valueAtClick = false;
        connect(button, &SchemeButton::Click, this, [&] { valueAtClick = button->value(); });
        sendMouse(button, QEvent::MouseButtonPress, {30, 10}, Qt::LeftButton, Qt::LeftButton);
        sendMouse(button, QEvent::MouseButtonRelease, {30, 10}, Qt::LeftButton, Qt::NoButton);
        QVERIFY(valueAtClick);
        QCOMPARE(seen.last(), QString("Click:pressed"));
        sendMouse(button, QEvent::MouseButtonPress, {30, 10}, Qt::LeftButton, Qt::LeftButton);
        sendMouse(button, QEvent::MouseButtonRelease, {30, 10}, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(seen.last(), QString("Click:normal"));
    }

    void disabledButtonRaisesNoClick()
    {
        QSignalSpy clicks(button, &SchemeButton::Click);
        button->setEnabled(false);
        QCOMPARE(look(button), QString("disabled"));
        QTest::mouseClick(button, Qt::LeftButton, {}, {30, 10});
        button->press();
        QCOMPARE(clicks.count(), 0);
        QCOMPARE(look(button), QString("disabled"));
    }

    void spaceClicksOnceThoughTheKeyRepeats()
    {
        sendKey(button, QEvent::KeyPress, Qt::Key_Space);
        QCOMPARE(look(button), QString("pressed"));
        for (int i = 0; i < 3; ++i) {
            sendKey(button, QEvent::KeyRelease, Qt::Key_Space, true);
            sendKey(button, QEvent::KeyPress, Qt::Key_Space, true);
        }
        QCOMPARE(look(button), QString("pressed"));
        sendKey(button, QEvent::KeyRelease, Qt::Key_Space);
        QCOMPARE(seen, (QStringList{"KeyDown:normal", "KeyDown:pressed", "KeyDown:pressed", "KeyDown:pressed",
                                    "KeyUp:pressed", "Click:normal"}));
    }

    void otherKeyReleasedAfterSpaceDoesNotClick()
    {
        QSignalSpy clicks(button, &SchemeButton::Click);
        sendKey(button, QEvent::KeyPress, Qt::Key_Space);
        sendKey(button, QEvent::KeyRelease, Qt::Key_A);
        QCOMPARE(clicks.count(), 0);
    }

    void accessKeyClicks()
    {
        QApplication::setActiveWindow(host);
        QVERIFY(QTest::qWaitForWindowActive(host));
        QSignalSpy clicks(button, &SchemeButton::Click);
        QTest::keyClick(host, Qt::Key_S, Qt::AltModifier);
        QCOMPARE(clicks.count(), 1);
        button->setEnabled(false);
        QTest::keyClick(host, Qt::Key_S, Qt::AltModifier);
        QCOMPARE(clicks.count(), 1);
    }

    void focusShowsTheFocusedBevelAndArrowsWalkOn()
    {
        QApplication::setActiveWindow(host);
        QVERIFY(QTest::qWaitForWindowActive(host));
        button->setFocus();
        QTRY_VERIFY(button->hasFocus());
        QCOMPARE(look(button), QString("focused"));
        button->setShowFocusRect(false);
        QCOMPARE(look(button), QString("normal"));
        sendKey(button, QEvent::KeyPress, Qt::Key_Left);
        QCOMPARE(seen, QStringList{"KeyDown:normal"});
        QVERIFY(button->hasFocus()); // the focus moves once the key has been handled
        QTRY_VERIFY(before->hasFocus());
    }

    void hoverIsPolledUntilThePointerLeaves()
    {
        moveOver({30, 10});
        QCOMPARE(look(button), QString("hovered"));
        moveOver({31, 11});
        moveOver({32, 12});
        QCOMPARE(seen, QStringList{"MouseOver:hovered"});
        // While the pointer stays, the poll goes on and keeps the hover.
        const int polls = g_polls;
        QTRY_VERIFY(g_polls > polls + 3);
        QCOMPARE(seen, QStringList{"MouseOver:hovered"});
        g_pointer = host->mapToGlobal(QPoint(5, 90));
        QTRY_COMPARE(seen.size(), 2);
        QCOMPARE(seen.last(), QString("MouseOut:normal"));
        // Once the pointer has left, the poll stops.
        const int afterOut = g_polls;
        bool later = false;
        QTimer::singleShot(30, this, [&later] { later = true; });
        QTRY_VERIFY(later);
        QCOMPARE(g_polls, afterOut);
    }

    void pressedMoveClearsTheHoverWithoutMouseOut()
    {
        moveOver({30, 10});
        sendMouse(button, QEvent::MouseButtonPress, {30, 10}, Qt::LeftButton, Qt::LeftButton);
        moveOver({31, 10}, Qt::LeftButton);
        sendMouse(button, QEvent::MouseButtonRelease, {31, 10}, Qt::LeftButton, Qt::NoButton);
        moveOver({32, 10});
        QCOMPARE(seen, (QStringList{"MouseOver:hovered", "MouseDown:hovered", "MouseUp:pressed",
                                    "Click:normal", "MouseOver:hovered"}));
    }

    void windowAboveTheButtonEndsTheHover()
    {
        moveOver({30, 10});
        QWidget cover;
        cover.setGeometry(QRect(button->mapToGlobal(QPoint(0, 0)), QSize(60, 23)));
        cover.show();
        QVERIFY(QTest::qWaitForWindowExposed(&cover));
        QTRY_COMPARE(seen, (QStringList{"MouseOver:hovered", "MouseOut:normal"}));
    }

    void childOfTheButtonCountsAsOutside()
    {
        QWidget child(button);
        child.setGeometry(20, 5, 20, 10);
        child.show();
        moveOver({30, 10});
        QCOMPARE(seen, QStringList{});
        moveOver({5, 10});
        QCOMPARE(seen, QStringList{"MouseOver:hovered"});
    }

    void customSchemeHoverDrawsFromTheHoverFace()
    {
        button->setColorScheme(SchemeColors::Custom);
        button->setBackColor(0x0000FF);
        button->setBackOver(0x00FF00);
        // Row 10 of the gradient: the base shifted by round(-25 / 23 * 10) = -11.
        const auto row10 = [this] { return Bgr::fromQRgb(button->grab().toImage().pixel(5, 10)); };
        QCOMPARE(row10(), 0x0025F4u);
        moveOver({30, 10});
        QCOMPARE(row10(), 0x00F425u);
        QCOMPARE(button->backColor(), 0x0000FFu);
    }

    void screenReadersSeeAPushButton()
    {
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(button);
        QVERIFY(a);
        QCOMPARE(a->role(), QAccessible::Button);
        QCOMPARE(a->text(QAccessible::Name), QString("Save"));
        button->setToolTipText("Save the thumbnails");
        QCOMPARE(a->text(QAccessible::Description), QString("Save the thumbnails"));
        button->setCaption("Save && &Exit");
        QCOMPARE(a->text(QAccessible::Name), QString("Save & Exit"));
        button->setCaption(QString());
        QCOMPARE(a->text(QAccessible::Name), QString("Save the thumbnails"));

        QSignalSpy clicks(button, &SchemeButton::Click);
        QVERIFY(a->actionInterface());
        QVERIFY(a->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicks.count(), 1);
        button->setEnabled(false);
        QVERIFY(a->state().disabled);
        a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicks.count(), 1);
    }
};

QTEST_MAIN(TestSchemeButton)
#include "tst_schemebutton.moc"
