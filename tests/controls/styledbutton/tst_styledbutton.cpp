// Tests of the styled push button as hosts and users meet it: its property bag, its input and hover
// sequences, what accessibility tools see, its tooltip window (made when the pointer enters, shown while the
// host window is inactive too, gone when it leaves) and its about box.
#include "common/controlfixture.h"
#include "controls/styledbutton/styledbutton.h"
#include "controls/styledbutton/styledbuttonabout.h"
#include "controls/styledbutton/styledbuttontip.h"
#include "platform/appcontext.h"
#include "platform/bgr.h"
#include "platform/syscolors.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QFont>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Records the button's redraws (with the state drawn) and events in the order they happen, while it lives.
struct Recorder : QObject
{
    explicit Recorder(StyledButton *button)
    {
        connect(button, &StyledButton::redrawn, this,
                [this, button] { log << QString("redraw %1").arg(button->state()); });
        connect(button, &StyledButton::Click, this, [this] { log << "Click"; });
        connect(button, &StyledButton::MouseEnter, this, [this] { log << "MouseEnter"; });
        connect(button, &StyledButton::MouseLeave, this, [this] { log << "MouseLeave"; });
    }
    QStringList log;
};

// Records the tip window's showing and hiding in order.
struct ShowLog : QObject
{
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show) log << "shown";
        if (event->type() == QEvent::Hide) log << "hidden";
        return false;
    }
    QStringList log;
};

// Whether any pixel of the area is of this colour.
bool inks(const QImage &image, const QRect &area, QRgb colour)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == colour) return true;
    return false;
}

} // namespace

class TestStyledButton : public QObject
{
    Q_OBJECT
    AppContext app_; // the application object that holds the system colours the test sets
private slots:
    void init()
    {
        m_host = std::make_unique<QWidget>();
        m_host->resize(200, 100);
    }
    void cleanup() { m_host.reset(); }

    void propertyBagRoundTrip()
    {
        StyledButton button;
        button.setObjectName("okButton");
        QCOMPARE(button.caption(), "okButton"); // a new button is captioned with its name until it is set
        button.setCaption("OK");
        button.setObjectName("cancelButton");
        QCOMPARE(button.caption(), "OK");
        button.readProperties(PropertyBag{});
        QCOMPARE(button.caption(), "StyledButton");
        QVERIFY(button.roundedBordersByTheme());
        const QStringList writeOrder =
            QString("Icon Style Caption IconSize IconAlign CaptionAlign iNonThemeStyle "
                    "Enabled ShowFocus USeCustomColors BackColor HighlightColor FontColor "
                    "FontHighlightColor ToolTipText Tooltiptitle ToolTipIcon ToolTipType "
                    "ttBackColor ttForeColor Font ButtonType Value MaskColor UseMaskColor "
                    "MousePointer RoundedBordersByTheme bRTLText")
                .split(' ');
        QImage icon(16, 16, QImage::Format_ARGB32);
        icon.fill(qRgba(10, 20, 30, 255));
        QVariantList values;
        values << icon << qint16(2) << "&Browse" << qint16(24) << 2 << 3 << 1 << false << true << true
               << quint32(0x102030) << quint32(0x203040) << quint32(0x304050) << quint32(0x405060)
               << "Choose a folder"
               << "Folder" << 1 << 0 << quint32(0x506070) << quint32(0x607080) << QFont("DejaVu Sans", 11)
               << 1 << true << quint32(0xFF00FF) << true << qint16(2) << false << qint32(-1);
        PropertyBag stored;
        for (qsizetype i = writeOrder.size() - 1; i >= 0; --i) // the button's order is not the bag's
            stored.writeProperty(writeOrder[i], values[i]);
        button.readProperties(stored);
        QVERIFY(!button.isEnabled());
        QCOMPARE(button.toolTip(), "Choose a folder");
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
        sendMouse(&button, QEvent::MouseMove);
        written.clear();
        button.writeProperties(written);
        expected = writeOrder;
        expected.removeOne("Enabled");
        QCOMPARE(written.keys(), expected);
        QCOMPARE(written.readProperty("ToolTipText").toString(), "Choose a folder");
    }

    // A click runs its handler without running other waiting events first (no nested event loop).
    void clickRunsNoWaitingEvent()
    {
        StyledButton *button = place("OK");
        QStringList order;
        connect(button, &StyledButton::Click, this, [&] { order << "Click"; });
        sendMouse(button, QEvent::MouseMove);
        const QObject waiting; // goes with the test, and the timer with it
        QTimer::singleShot(0, &waiting, [&] { order << "waiting"; });
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(order, QStringList{"Click"});
    }

    void keepsItsLeastWidth()
    {
        StyledButton *button = place("OK");
        button->resize(5, 40); // 300 twips at 96 dpi
        QCOMPARE(button->size(), QSize(20, 40));
    }

    // Redraws and events as a user's input produces them, step by step ("value" logs the toggle's stored
    // Value).
    void inputSequences_data()
    {
        QTest::addColumn<int>("buttonType");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QStringList>("expected");
        const QStringList enter{"redraw 2", "MouseEnter"};
        // A release over the button raises Click and redraws; the container's click that follows redraws hot.
        const QStringList click{"redraw 3", "Click", "redraw 2", "redraw 2"};
        QTest::newRow("left click") << 0 << true << "enter enter press release leave"
                                    << enter + click + QStringList{"redraw 1", "MouseLeave"};
        // Through the window, where Qt sends the leave only after the release.
        QTest::newRow("press dragged off raises no Click")
            << 0 << true << "window-enter window-press window-off window-release-off"
            << enter + QStringList{"redraw 3", "redraw 1", "MouseLeave", "redraw 1"};
        // Switching on is silent; Click comes while Value is still on, and the container's click turns it
        // off.
        QTest::newRow("toggle") << 1 << true << "enter click value click value"
                                << enter + QStringList{"redraw 3", "redraw 3", "redraw 3",
                                                       "Value on", "redraw 3", "Click",
                                                       "redraw 3", "redraw 2", "Value off"};
        QTest::newRow("double click acts as a second press, without the container's click")
            << 0 << true << "window-enter window-double"
            << enter + click + QStringList{"redraw 3", "Click", "redraw 2"};
        QTest::newRow("disabled takes no input")
            << 0 << false << "enter click space alt+S accessible-press enable space"
            << QStringList{"redraw 1", "redraw 3", "Click", "redraw 1"};
    }
    void inputSequences()
    {
        QFETCH(int, buttonType);
        QFETCH(bool, enabled);
        QFETCH(QString, steps);
        QFETCH(QStringList, expected);
        StyledButton *button = place("&Stop", buttonType, enabled);
        Recorder r(button);
        const auto key = [this](char c) { QTest::keyClick(m_host.get(), c, Qt::AltModifier); };
        QWindow *window = m_host->windowHandle();
        const QPoint inside = button->mapTo(m_host.get(), QPoint(30, 10));
        const QPoint outside(150, 80);
        const QHash<QString, std::function<void()>> actions = {
            {"enter", [&] { sendMouse(button, QEvent::MouseMove); }},
            {"leave", [&] { sendLeave(button); }},
            {"window-enter", [&] { QTest::mouseMove(window, inside); }},
            {"window-off", [&] { QTest::mouseMove(window, outside); }},
            {"window-press", [&] { QTest::mousePress(window, Qt::LeftButton, {}, inside); }},
            {"window-release-off", [&] { QTest::mouseRelease(window, Qt::LeftButton, {}, outside); }},
            {"window-double", [&] { QTest::mouseDClick(window, Qt::LeftButton, {}, inside); }},
            {"click", [&] { QTest::mouseClick(button, Qt::LeftButton); }},
            {"press", [&] { QTest::mousePress(button, Qt::LeftButton); }},
            {"release", [&] { QTest::mouseRelease(button, Qt::LeftButton); }},
            {"space", [&] { QTest::keyClick(button, Qt::Key_Space); }},
            {"alt+S", [&] { key('S'); }},
            {"accessible-press",
             [&] {
                 QAccessible::queryAccessibleInterface(button)->actionInterface()->doAction(
                     QAccessibleActionInterface::pressAction());
             }},
            {"enable", [&] { button->setEnabled(true); }},
            {"value", [&] {
                 PropertyBag bag;
                 button->writeProperties(bag);
                 r.log << (bag.readProperty("Value", false).toBool() ? "Value on" : "Value off");
             }}};
        for (const QString &step : steps.split(' ')) {
            QVERIFY2(actions.contains(step), qPrintable(step));
            actions[step]();
        }
        QCOMPARE(r.log, expected);
    }

    // A new system palette redraws the button in the new system colours: its face and its highlight.
    void followsTheSystemColours()
    {
        StyledButton *button = place("OK");
        button->setButtonStyle(1);
        const QPalette before = QApplication::palette();
        const auto restore = qScopeGuard([&before] { QApplication::setPalette(before); });
        QPalette changed = before;
        changed.setColor(QPalette::Button, QColor(10, 200, 30));
        changed.setColor(QPalette::Highlight, QColor(200, 30, 10));
        QApplication::setPalette(changed);
        QTRY_COMPARE(button->surface().pixel(30, 3), Bgr::rgb(10, 200, 30));
        QCOMPARE(SysColors::get(&app_, SysColors::ButtonFace), Bgr::rgb(10, 200, 30));
        QCOMPARE(SysColors::get(&app_, SysColors::Highlight), Bgr::rgb(200, 30, 10));
    }

    // The host's font reaches the button without counting as set on it; a font set on it does.
    void takesTheHostsFontWithoutReportingIt()
    {
        StyledButton *button = place("OK");
        QSignalSpy reports(button, &StyledButton::propertyChanged);
        QFont large = button->font();
        large.setPointSize(large.pointSize() + 6);
        m_host->setFont(large);
        QCOMPARE(button->font().pointSize(), large.pointSize());
        QVERIFY(reports.isEmpty());
        large.setBold(true);
        button->setFont(large);
        QCOMPARE(reports.count(), 1);
        QCOMPARE(reports.first().first().toString(), "Font");
    }

    void accessibleAsAPushButton()
    {
        StyledButton *button = place("&Browse...");
        button->setToolTip("Pick a folder");
        sendMouse(button, QEvent::MouseMove); // the tip moves into the button while the pointer is over it
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(button);
        QCOMPARE(face->role(), QAccessible::PushButton);
        QCOMPARE(face->text(QAccessible::Name), "Browse...");
        QCOMPARE(face->text(QAccessible::Description), "Pick a folder");
    }

    // A top-most window that any click hides.
    void aboutBoxShowsUntilAnyClick()
    {
        // A face far enough from white that neither end of the Close button's gradient is clamped.
        SysColors::set(app_, SysColors::ButtonFace, Bgr::rgb(200, 200, 200));
        StyledButton button;
        app_.adopt(&button);
        button.readProperties(PropertyBag{});
        button.about();
        auto *box = button.findChild<StyledButtonAbout *>();
        QVERIFY(box && box->isVisible() && box->isWindow());
        QCOMPARE(box->windowTitle(), "About StyledButton 1.0");
        QVERIFY(box->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

        QImage image = box->grab().toImage();
        // The Close button's caption is blue; the version line is centred on y = 45 although its rectangle's
        // bottom lies above its top.
        QVERIFY(inks(image, QRect(290, 80, 70, 26), qRgb(0, 0, 255)));
        QVERIFY(inks(image, QRect(160, 38, 140, 15), qRgb(0, 0, 0)));
        // The Close button's face runs from the face + 15 at its top to the face - 15 at its bottom; the
        // first and last of its 27 rows lie under the outline.
        QCOMPARE(image.pixel(300, 81), qRgb(214, 214, 214));
        QCOMPARE(image.pixel(300, 105), qRgb(186, 186, 186));

        // Pressing anywhere shows the pressed look, and the click hides the box.
        QTest::mousePress(box, Qt::RightButton, {}, QPoint(30, 130));
        image = box->grab().toImage();
        QCOMPARE(image.pixel(300, 81), qRgb(186, 186, 186));
        QCOMPARE(image.pixel(300, 105), qRgb(214, 214, 214));
        QTest::mouseRelease(box, Qt::RightButton, {}, QPoint(30, 130));
        QVERIFY(!box->isVisible());
    }

    void shownWhileTheHostIsInactiveAndGoneOnLeave()
    {
        StyledButton *button = withTip();
        QWidget other;
        other.show();
        other.activateWindow();
        QTRY_VERIFY(other.isActiveWindow());
        sendMouse(button, QEvent::MouseMove);
        QVERIFY(button->toolTipWindow());
        QTRY_VERIFY(button->toolTipWindow()->isVisible());
        QCOMPARE(button->toolTip(), ""); // the button holds the tip while the pointer is over it
        button->hide();                  // a hidden button shows no tip
        QVERIFY(!button->toolTipWindow()->isVisible());
        sendLeave(button);
        QVERIFY(!button->toolTipWindow());
        QCOMPARE(button->toolTip(), "Save the tags");
    }

    // The setter makes the tip window at once; the window takes the host's text, which leaves the host.
    void setterMakesTheTipFromTheHostsText()
    {
        StyledButton *button = withTip();
        QSignalSpy reports(button, &StyledButton::propertyChanged);
        button->setToolTipText("Choose");
        QVERIFY(button->toolTipWindow());
        QCOMPARE(button->toolTip(), "");
        QCOMPARE(button->toolTipText(), "Save the tags");
        QCOMPARE(reports.count(), 1);
        QCOMPARE(reports.first().first().toString(), "ToolTipText");
    }

    // The tip shows after the pointer rests for a double-click time and goes after ten of them, or at once
    // on a press.
    void hidesOnAPressAndAfterItsTime()
    {
        StyledButton *button = withTip();
        QStyleHints *hints = QGuiApplication::styleHints();
        const auto restore = qScopeGuard(
            [hints, was = hints->mouseDoubleClickInterval()] { hints->setMouseDoubleClickInterval(was); });
        hints->setMouseDoubleClickInterval(30);
        sendMouse(button, QEvent::MouseMove);
        ShowLog shows;
        button->toolTipWindow()->installEventFilter(&shows);
        QTRY_COMPARE(shows.log, QStringList{"shown"});
        sendMouse(button, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(shows.log, (QStringList{"shown", "hidden"}));
        sendMouse(button, QEvent::MouseButtonRelease, {10, 10}, Qt::LeftButton, Qt::NoButton);
        sendLeave(button);

        sendMouse(button, QEvent::MouseMove);
        shows.log.clear();
        button->toolTipWindow()->installEventFilter(&shows);
        QTRY_COMPARE(shows.log, (QStringList{"shown", "hidden"}));
        QVERIFY(button->toolTipWindow()); // the window stays until the pointer leaves
    }

    void balloonOnlyForTypeOne_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("balloon");
        QTest::newRow("0 rectangle") << 0 << false;
        QTest::newRow("1 balloon") << 1 << true;
        QTest::newRow("2 rectangle") << 2 << false;
        QTest::newRow("-1 rectangle") << -1 << false;
    }
    void balloonOnlyForTypeOne()
    {
        StyledButton *button = withTip();
        QFETCH(int, type);
        QFETCH(bool, balloon);
        button->setToolTipType(type);
        sendMouse(button, QEvent::MouseMove);
        QVERIFY(button->toolTipWindow());
        QCOMPARE(button->toolTipWindow()->isBalloon(), balloon);
    }

private:
    // A style-5 button as a host window restores it, shown in the active host, the pointer off the buttons.
    StyledButton *place(const QString &caption, int buttonType = 0, bool enabled = true)
    {
        PropertyBag bag{{"Style", qint16(5)}, {"Caption", caption}};
        bag.writeProperty("ButtonType", buttonType, 0);
        bag.writeProperty("Enabled", enabled, true);
        auto *button = placeControl<StyledButton>(*m_host, bag, {0, 0, 75, 23});
        QTest::mouseMove(m_host->windowHandle(), QPoint(150, 80));
        return button;
    }
    // Such a button with a tip.
    StyledButton *withTip()
    {
        StyledButton *button = place("OK");
        button->setToolTip("Save the tags");
        return button;
    }

    std::unique_ptr<QWidget> m_host;
};

QTEST_MAIN(TestStyledButton)
#include "tst_styledbutton.moc"
