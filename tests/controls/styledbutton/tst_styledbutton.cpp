// Tests of the styled push button as hosts and users meet it: its property bag, its input and hover
// sequences, and what accessibility tools see.
#include "controls/common/bgr.h"
#include "controls/common/textengine.h"
#include "controls/styledbutton/styledbutton.h"
#include "platform/syscolors.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QFont>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

namespace {

const QStringList writeOrder = {"Icon",
                                "Style",
                                "Caption",
                                "IconSize",
                                "IconAlign",
                                "CaptionAlign",
                                "iNonThemeStyle",
                                "Enabled",
                                "ShowFocus",
                                "USeCustomColors",
                                "BackColor",
                                "HighlightColor",
                                "FontColor",
                                "FontHighlightColor",
                                "ToolTipText",
                                "Tooltiptitle",
                                "ToolTipIcon",
                                "ToolTipType",
                                "ttBackColor",
                                "ttForeColor",
                                "Font",
                                "ButtonType",
                                "Value",
                                "MaskColor",
                                "UseMaskColor",
                                "MousePointer",
                                "RoundedBordersByTheme",
                                "bRTLText"};

// What a host stores for the buttons of its windows.
PropertyBag systemButton(const QString &caption)
{
    return PropertyBag{{"Style", qint16(5)}, {"Caption", caption}};
}

// Records the button's redraws (with the state drawn) and events in the order they happen.
struct Recorder
{
    explicit Recorder(StyledButton *button)
    {
        connections = {
            QObject::connect(button, &StyledButton::redrawn,
                             [this, button] { log << QStringLiteral("redraw %1").arg(button->state()); }),
            QObject::connect(button, &StyledButton::Click, [this] { log << "Click"; }),
            QObject::connect(button, &StyledButton::MouseEnter, [this] { log << "MouseEnter"; }),
            QObject::connect(button, &StyledButton::MouseLeave, [this] { log << "MouseLeave"; })};
    }
    ~Recorder()
    {
        for (const auto &c : connections)
            QObject::disconnect(c);
    }
    QStringList take() { return std::exchange(log, {}); }
    QStringList log;
    QList<QMetaObject::Connection> connections;
};

void moveOver(QWidget *w)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(10, 10), w->mapToGlobal(QPointF(10, 10)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

void leave(QWidget *w)
{
    QEvent leaveEvent(QEvent::Leave);
    QApplication::sendEvent(w, &leaveEvent);
}

} // namespace

class TestStyledButton : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Distinct system colours, so that no default happens to equal a new instance's zero values.
        for (int i = 0; i < SysColors::Count; ++i)
            SysColors::set(i, 0x010101u * quint32(i + 1));
        m_host = std::make_unique<QWidget>();
        m_host->resize(200, 100);
    }
    void cleanup() { m_host.reset(); }

    void newInstanceStoresWhatDiffersFromTheBagDefaults()
    {
        StyledButton button;
        PropertyBag bag;
        button.writeProperties(bag);
        QCOMPARE(bag.keys(),
                 (QStringList{"Icon", "Style", "iNonThemeStyle", "Tooltiptitle", "ToolTipIcon", "ToolTipType",
                              "ttBackColor", "ttForeColor", "Font", "MaskColor", "RoundedBordersByTheme"}));
        QCOMPARE(bag.readProperty("Style").toInt(), 0);
        QCOMPARE(bag.readProperty("MaskColor").toUInt(), 0u);
        QCOMPARE(bag.readProperty("RoundedBordersByTheme").toBool(), false);
    }

    void emptyBagGivesTheReadDefaults()
    {
        StyledButton button;
        button.readProperties(PropertyBag{});
        QCOMPARE(button.caption(), "StyledButton");
        PropertyBag bag;
        button.writeProperties(bag);
        QCOMPARE(bag.keys(),
                 (QStringList{"Icon", "Caption", "Tooltiptitle", "ToolTipIcon", "ToolTipType", "Font"}));
    }

    void everyKeyComesBackUnderItsOwnName()
    {
        QImage icon(16, 16, QImage::Format_ARGB32);
        icon.fill(qRgba(10, 20, 30, 255));
        QFont font("DejaVu Sans", 11);
        // In the order the button reads them.
        const PropertyBag stored{{"Icon", icon},
                                 {"Style", qint16(2)},
                                 {"Caption", "&Browse"},
                                 {"IconSize", qint16(24)},
                                 {"CaptionAlign", 3},
                                 {"IconAlign", 2},
                                 {"iNonThemeStyle", 1},
                                 {"Enabled", false},
                                 {"ShowFocus", true},
                                 {"USeCustomColors", true},
                                 {"BackColor", quint32(0x102030)},
                                 {"HighlightColor", quint32(0x203040)},
                                 {"FontColor", quint32(0x304050)},
                                 {"FontHighlightColor", quint32(0x405060)},
                                 {"ToolTipText", "Choose a folder"},
                                 {"Tooltiptitle", "Folder"},
                                 {"ToolTipIcon", 1},
                                 {"ToolTipType", 0},
                                 {"ttBackColor", quint32(0x506070)},
                                 {"ttForeColor", quint32(0x607080)},
                                 {"Font", font},
                                 {"ButtonType", 1},
                                 {"Value", true},
                                 {"UseMaskColor", true},
                                 {"MaskColor", quint32(0xFF00FF)},
                                 {"MousePointer", qint16(2)},
                                 {"RoundedBordersByTheme", false},
                                 {"bRTLText", qint32(-1)}};
        StyledButton button;
        button.readProperties(stored);
        QCOMPARE(button.caption(), "&Browse");
        QVERIFY(!button.isEnabled());
        QCOMPARE(button.toolTipText(), "Choose a folder");

        PropertyBag written;
        button.writeProperties(written);
        // The tooltip went to the host's own property, so the bag keeps it only where the two differ.
        QStringList expected = writeOrder;
        expected.removeOne("ToolTipText");
        QCOMPARE(written.keys(), expected);
        for (const QString &key : expected)
            QCOMPARE(written.readProperty(key), stored.readProperty(key));

        // While the pointer is over the button it holds the tooltip, and a store keeps it. (Only an enabled
        // button sees the pointer, and Enabled True is the default, so that key goes.)
        button.setEnabled(true);
        moveOver(&button);
        PropertyBag again;
        button.writeProperties(again);
        expected = writeOrder;
        expected.removeOne("Enabled");
        QCOMPARE(again.keys(), expected);
        QCOMPARE(again.readProperty("ToolTipText").toString(), "Choose a folder");
    }

    void windowTakesItsStyleRegionAndLeastSize()
    {
        StyledButton *button = place(systemButton("OK"));
        QVERIFY(!button->mask().contains(QPoint(0, 0)));
        QVERIFY(button->mask().contains(QPoint(1, 0)));
        // 300 twips at 96 dpi.
        button->resize(5, 40);
        QCOMPARE(button->size(), QSize(20, 40));
        QCOMPARE(button->surface().width(), 20);
    }

    void leftClickOnAPushButton()
    {
        StyledButton *button = place(systemButton("OK"));
        Recorder r(button);
        moveOver(button);
        moveOver(button);
        QCOMPARE(r.take(), (QStringList{"redraw 2", "MouseEnter"}));
        QTest::mousePress(button, Qt::LeftButton);
        QCOMPARE(r.take(), QStringList{"redraw 3"});
        QTest::mouseRelease(button, Qt::LeftButton);
        // The release raises Click and redraws; the container's click that follows redraws hot again.
        QCOMPARE(r.take(), (QStringList{"Click", "redraw 2", "redraw 2"}));
        leave(button);
        QCOMPARE(r.take(), (QStringList{"redraw 1", "MouseLeave"}));
        QVERIFY(!button->isHovered());
    }

    void releaseAfterAQueuedLeaveRaisesNoClick()
    {
        StyledButton *button = place(systemButton("OK"));
        moveOver(button);
        QTest::mousePress(button, Qt::LeftButton);
        Recorder r(button);
        QCoreApplication::postEvent(button, new QEvent(QEvent::Leave));
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-4, 30));
        QCOMPARE(r.take(), (QStringList{"redraw 1", "MouseLeave", "redraw 1"}));
        QCOMPARE(button->state(), 1);
    }

    void withoutHoverAReleaseRaisesNoClick()
    {
        StyledButton *button = place(systemButton("OK"));
        Recorder r(button);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(r.take(), (QStringList{"redraw 3", "redraw 2", "redraw 2"}));
    }

    void toggleButtonSwitchesOnSilentlyAndOffWithClick()
    {
        PropertyBag bag = systemButton("Bold");
        bag.writeProperty("ButtonType", 1);
        StyledButton *button = place(bag);
        Recorder r(button);
        moveOver(button);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(r.take(), (QStringList{"redraw 2", "MouseEnter", "redraw 3", "redraw 3", "redraw 3"}));
        PropertyBag on;
        button->writeProperties(on);
        QVERIFY(on.readProperty("Value").toBool());

        QTest::mouseClick(button, Qt::LeftButton);
        // Click comes while Value is still on (drawn pressed); the container's click then switches it off.
        QCOMPARE(r.take(), (QStringList{"redraw 3", "Click", "redraw 3", "redraw 2"}));
        PropertyBag off;
        button->writeProperties(off);
        QVERIFY(!off.contains("Value"));
    }

    void doubleClickActsAsASecondPress()
    {
        StyledButton *button = place(systemButton("OK"));
        moveOver(button);
        Recorder r(button);
        QTest::mouseClick(button, Qt::LeftButton);
        QMouseEvent second(QEvent::MouseButtonDblClick, QPointF(10, 10), button->mapToGlobal(QPointF(10, 10)),
                           Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(button, &second);
        QCOMPARE(button->state(), 3);
        QTest::mouseRelease(button, Qt::LeftButton);
        // The second release raises Click again, but no container click follows it.
        QCOMPARE(r.take(),
                 (QStringList{"redraw 3", "Click", "redraw 2", "redraw 2", "redraw 3", "Click", "redraw 2"}));
    }

    void spaceKey_data()
    {
        QTest::addColumn<Qt::MouseButton>("earlierRelease");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("no mouse yet") << Qt::NoButton << QStringList{"redraw 3", "Click", "redraw 1"};
        QTest::newRow("after a left click")
            << Qt::LeftButton << QStringList{"redraw 3", "redraw 2", "Click", "redraw 1"};
        QTest::newRow("after a right click")
            << Qt::RightButton << QStringList{"redraw 3", "Click", "redraw 1"};
    }
    void spaceKey()
    {
        QFETCH(Qt::MouseButton, earlierRelease);
        QFETCH(QStringList, expected);
        StyledButton *button = place(systemButton("OK"));
        if (earlierRelease != Qt::NoButton) QTest::mouseClick(button, earlierRelease);
        Recorder r(button);
        QTest::keyPress(button, Qt::Key_Space);
        QTest::keyRelease(button, Qt::Key_Space);
        QCOMPARE(r.take(), expected);
    }

    void arrowsMoveTheFocusAndTabLeaves()
    {
        StyledButton *first = place(systemButton("One"));
        StyledButton *second = place(systemButton("Two"));
        second->move(0, 40);
        m_host->show();
        QVERIFY(QTest::qWaitForWindowActive(m_host.get()));
        first->setFocus();
        QTRY_VERIFY(first->hasFocus());
        QTest::keyClick(first, Qt::Key_Down);
        QTRY_VERIFY(second->hasFocus());
        QTest::keyClick(second, Qt::Key_Left);
        QTRY_VERIFY(first->hasFocus());
        Recorder r(first);
        QTest::keyClick(first, Qt::Key_Tab);
        QVERIFY(r.take().startsWith("MouseLeave"));
        QCOMPARE(first->state(), 1);
    }

    void focusDrawsTheBlueInnerFrame()
    {
        StyledButton *button = place(systemButton("OK"));
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(button, &out);
        QCOMPARE(button->surface().pixel(3, 1), Bgr::rgb(252, 252, 251));
        QFocusEvent in(QEvent::FocusIn);
        QApplication::sendEvent(button, &in);
        QCOMPARE(button->surface().pixel(3, 1), Bgr::rgb(206, 231, 255));
        QApplication::sendEvent(button, &out);
        QCOMPARE(button->surface().pixel(3, 1), Bgr::rgb(252, 252, 251));
    }

    void hoverDrawsTheOrangeFrameAndHoldsTheTooltip()
    {
        StyledButton *button = place(systemButton("OK"));
        button->setToolTipText("Close the window");
        moveOver(button);
        QCOMPARE(button->surface().pixel(2, 1), Bgr::rgb(255, 240, 207));
        QCOMPARE(button->toolTipText(), "");
        leave(button);
        QCOMPARE(button->toolTipText(), "Close the window");
        leave(button);
        button->hide();
        QCOMPARE(button->toolTipText(), "Close the window");
    }

    void accessKeyClicks()
    {
        StyledButton *button = place(systemButton("&Save"));
        m_host->show();
        QVERIFY(QTest::qWaitForWindowActive(m_host.get()));
        Recorder r(button);
        QTest::keyClick(m_host.get(), Qt::Key_S, Qt::AltModifier);
        QCOMPARE(r.take(), (QStringList{"redraw 2", "Click"}));
        QCOMPARE(button->state(), 1);
        button->setCaption("Sa&ve");
        QTest::keyClick(m_host.get(), Qt::Key_S, Qt::AltModifier);
        QVERIFY(!r.take().contains("Click"));
        QTest::keyClick(m_host.get(), Qt::Key_V, Qt::AltModifier);
        QVERIFY(r.take().contains("Click"));
    }

    void disabledButtonTakesNoInput()
    {
        PropertyBag bag = systemButton("&Stop");
        bag.writeProperty("Enabled", false);
        StyledButton *button = place(bag);
        m_host->show();
        QVERIFY(QTest::qWaitForWindowActive(m_host.get()));
        QCOMPARE(button->surface().pixel(0, 1), Bgr::rgb(216, 213, 199));
        Recorder r(button);
        moveOver(button);
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::keyClick(button, Qt::Key_Space);
        QTest::keyClick(m_host.get(), Qt::Key_S, Qt::AltModifier);
        QAccessible::queryAccessibleInterface(button)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        QVERIFY(!r.log.contains("Click"));
        QCOMPARE(button->state(), 4);

        button->setEnabled(true);
        QCOMPARE(r.take().last(), "redraw 1");
        QTest::keyClick(button, Qt::Key_Space);
        QVERIFY(r.take().contains("Click"));
    }

    void accessibleAsAPushButton_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("name");
        QTest::newRow("marker left out") << "&Browse..."
                                         << "Pick a folder"
                                         << "Browse...";
        QTest::newRow("doubled marker") << "Save && E&xit"
                                        << ""
                                        << "Save & Exit";
        QTest::newRow("no caption, the tip names it") << ""
                                                      << "Next picture"
                                                      << "Next picture";
    }
    void accessibleAsAPushButton()
    {
        QFETCH(QString, caption);
        QFETCH(QString, tip);
        QFETCH(QString, name);
        StyledButton *button = place(systemButton("x"));
        button->setCaption(caption);
        button->setToolTipText(tip);
        moveOver(button); // the tip moves into the button while the pointer is over it
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(button);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::PushButton);
        QCOMPARE(face->text(QAccessible::Name), name);
        QCOMPARE(face->text(QAccessible::Description), tip);
        QVERIFY(!face->state().disabled);
        QSignalSpy clicks(button, &StyledButton::Click);
        face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicks.count(), 1);
        button->setEnabled(false);
        QVERIFY(face->state().disabled);
    }

private:
    StyledButton *place(const PropertyBag &bag)
    {
        auto *button = new StyledButton(m_host.get());
        button->setGeometry(0, 0, 75, 23);
        button->readProperties(bag);
        button->show();
        m_host->show();
        // Let the events of the first show pass, so that recordings start from a settled button.
        if (!QTest::qWaitForWindowExposed(m_host.get())) qFatal("the host window does not show");
        QCoreApplication::processEvents();
        return button;
    }

    std::unique_ptr<QWidget> m_host;
};

QTEST_MAIN(TestStyledButton)
#include "tst_styledbutton.moc"
