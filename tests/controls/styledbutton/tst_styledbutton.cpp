// Tests of the styled push button as hosts and users meet it: its property bag, its input and hover
// sequences, and what accessibility tools see.
#include "controls/styledbutton/styledbutton.h"
#include "platform/bgr.h"
#include "platform/syscolors.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QFont>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

QStringList keys(const char *blankSeparated)
{
    return QString(blankSeparated).split(' ');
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

void send(QWidget *w, QEvent::Type type, Qt::MouseButton button = Qt::NoButton)
{
    if (type == QEvent::Leave) {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(w, &leave);
        return;
    }
    QMouseEvent e(type, QPointF(10, 10), w->mapToGlobal(QPointF(10, 10)), button, button, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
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

    void propertyBagRoundTrip()
    {
        StyledButton button;
        PropertyBag bag;
        button.writeProperties(bag);
        // A new instance's zero values differ from the read defaults, so those keys are stored.
        QCOMPARE(bag.keys(),
                 keys("Icon Style iNonThemeStyle Tooltiptitle ToolTipIcon ToolTipType ttBackColor "
                      "ttForeColor Font MaskColor RoundedBordersByTheme"));
        button.readProperties(PropertyBag{});
        QCOMPARE(button.caption(), "StyledButton");
        bag.clear();
        button.writeProperties(bag);
        QCOMPARE(bag.keys(), keys("Icon Caption Tooltiptitle ToolTipIcon ToolTipType Font"));

        const QStringList writeOrder = keys(
            "Icon Style Caption IconSize IconAlign CaptionAlign iNonThemeStyle Enabled ShowFocus "
            "USeCustomColors "
            "BackColor HighlightColor FontColor FontHighlightColor ToolTipText Tooltiptitle ToolTipIcon "
            "ToolTipType ttBackColor ttForeColor Font ButtonType Value MaskColor UseMaskColor MousePointer "
            "RoundedBordersByTheme bRTLText");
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
        send(&button, QEvent::MouseMove);
        written.clear();
        button.writeProperties(written);
        expected = writeOrder;
        expected.removeOne("Enabled");
        QCOMPARE(written.keys(), expected);
        QCOMPARE(written.readProperty("ToolTipText").toString(), "Choose a folder");
    }

    // What each setter reports to the designer and how often it redraws (a layout redraws too).
    void settersReportAndRedraw_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QVariant>("readBack");
        const auto redrawn = [](const char *name, int redraws) {
            QStringList log{QStringLiteral("report ") + name};
            for (int i = 0; i < redraws; ++i)
                log << "redraw";
            return log;
        };
        QTest::newRow("Style lays out twice") << "Style" << QVariant(7) << redrawn("Style", 4) << QVariant(7);
        QTest::newRow("Caption lays out")
            << "Caption" << QVariant("Go") << redrawn("Caption", 2) << QVariant("Go");
        QTest::newRow("IconSize lays out")
            << "IconSize" << QVariant(24) << redrawn("IconSize", 2) << QVariant(24);
        QTest::newRow("NonThemeStyle")
            << "NonThemeStyle" << QVariant(2) << redrawn("NonThemeStyle", 2) << QVariant(2);
        QTest::newRow("UseCustomColors")
            << "UseCustomColors" << QVariant(true) << redrawn("UseCustomColors", 1) << QVariant(true);
        QTest::newRow("ToolTipTitle")
            << "ToolTipTitle" << QVariant("Hint") << redrawn("TooltipTitle", 1) << QVariant("Hint");
        QTest::newRow("ToolTipIcon") << "ToolTipIcon" << QVariant(2) << redrawn("TooltipIcon", 1)
                                     << QVariant(2);
        QTest::newRow("ToolTipBackColor")
            << "ToolTipBackColor" << QVariant(0xFFu) << redrawn("ToolTipBackColor", 1) << QVariant(0xFFu);
        QTest::newRow("RightToLeft") << "RightToLeft" << QVariant(true) << redrawn("bRTLText", 1)
                                     << QVariant(true);
        QTest::newRow("ToolTipText") << "ToolTipText" << QVariant("Tip") << redrawn("ToolTipText", 1)
                                     << QVariant("Tip");
        QTest::newRow("MousePointer does not redraw")
            << "MousePointer" << QVariant(2) << redrawn("MousePointer", 0) << QVariant(2);
        QTest::newRow("Enabled redraws first")
            << "Enabled" << QVariant(false) << QStringList{"redraw", "report Enabled"} << QVariant(false);
        QTest::newRow("Font redraws first")
            << "Font" << QVariant(QFont("DejaVu Sans", 13)) << QStringList{"redraw", "report Font"}
            << QVariant(QFont("DejaVu Sans", 13));
    }
    void settersReportAndRedraw()
    {
        QFETCH(QString, property);
        QFETCH(QVariant, value);
        QFETCH(QStringList, expected);
        QFETCH(QVariant, readBack);
        StyledButton *button = place("OK");
        button->clearFocus();
        QStringList log;
        QObject listening;
        connect(button, &StyledButton::redrawn, &listening, [&log] { log << "redraw"; });
        connect(button, &StyledButton::propertyChanged, &listening,
                [&log](const QString &name) { log << "report " + name; });
        QVERIFY(button->setProperty(qPrintable(property), value));
        QCOMPARE(log, expected);
        QCOMPARE(button->property(qPrintable(property)), readBack);
    }

    void readingEnabledRedrawsAndRestoreReportsNothing()
    {
        StyledButton button;
        QSignalSpy reports(&button, &StyledButton::propertyChanged);
        button.readProperties(PropertyBag{{"Enabled", false}, {"Font", QFont("DejaVu Sans", 12)}});
        QCOMPARE(reports.count(), 0);
        QSignalSpy redraws(&button, &StyledButton::redrawn);
        QCOMPARE(button.property("Enabled"), QVariant(false));
        QCOMPARE(redraws.count(), 1);
        QCOMPARE(StyledButton::version(), "1.0");
    }

    void windowTakesItsStyleRegionAndLeastSize()
    {
        StyledButton *button = place("OK");
        QVERIFY(!button->mask().contains(QPoint(0, 0)));
        QVERIFY(button->mask().contains(QPoint(1, 0)));
        // 300 twips at 96 dpi.
        button->resize(5, 40);
        QCOMPARE(button->size(), QSize(20, 40));
        QCOMPARE(button->surface().width(), 20);
    }

    // Redraws and events as a user's input produces them, step by step ("double" is a double click's second
    // press, "value" logs the toggle's stored Value).
    void inputSequences_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("buttonType");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QStringList>("expected");
        const QStringList enter{"redraw 2", "MouseEnter"};
        // A release over the button raises Click and redraws; the container's click that follows redraws hot.
        const QStringList click{"redraw 3", "Click", "redraw 2", "redraw 2"};
        QTest::newRow("left click") << "OK" << 0 << true << "enter enter press release leave"
                                    << enter + click + QStringList{"redraw 1", "MouseLeave"};
        // Through the window, where Qt sends the leave only after the release.
        QTest::newRow("press dragged off raises no Click")
            << "OK" << 0 << true << "window-enter window-press window-off window-release-off"
            << enter + QStringList{"redraw 3", "redraw 1", "MouseLeave", "redraw 1"};
        QTest::newRow("press dragged off and back clicks")
            << "OK" << 0 << true << "window-enter window-press window-off window-enter window-release"
            << enter + click;
        QTest::newRow("release without hover raises no Click")
            << "OK" << 0 << true << "click" << QStringList{"redraw 3", "redraw 2", "redraw 2"};
        // Switching on is silent; Click comes while Value is still on, and the container's click turns it
        // off.
        QTest::newRow("toggle") << "Bold" << 1 << true << "enter click value click value"
                                << enter + QStringList{"redraw 3", "redraw 3", "redraw 3",
                                                       "Value on", "redraw 3", "Click",
                                                       "redraw 3", "redraw 2", "Value off"};
        QTest::newRow("double click acts as a second press, without the container's click")
            << "OK" << 0 << true << "window-enter window-double"
            << enter + click + QStringList{"redraw 3", "Click", "redraw 2"};
        QTest::newRow("space") << "OK" << 0 << true << "space"
                               << QStringList{"redraw 3", "Click", "redraw 1"};
        QTest::newRow("space after a left click")
            << "OK" << 0 << true << "click space"
            << QStringList{"redraw 3", "redraw 2", "redraw 2", "redraw 3", "redraw 2", "Click", "redraw 1"};
        QTest::newRow("space after a right click")
            << "OK" << 0 << true << "right-click space" << QStringList{"redraw 3", "Click", "redraw 1"};
        QTest::newRow("access key") << "&Save" << 0 << true << "alt+S" << QStringList{"redraw 2", "Click"};
        QTest::newRow("only the marked key")
            << "Sa&ve" << 0 << true << "alt+S alt+V" << QStringList{"redraw 2", "Click"};
        QTest::newRow("disabled takes no input")
            << "&Stop" << 0 << false << "enter click space alt+S accessible-press enable space"
            << QStringList{"redraw 1", "redraw 3", "Click", "redraw 1"};
    }
    void inputSequences()
    {
        QFETCH(QString, caption);
        QFETCH(int, buttonType);
        QFETCH(bool, enabled);
        QFETCH(QString, steps);
        QFETCH(QStringList, expected);
        StyledButton *button = place(caption, buttonType, enabled);
        Recorder r(button);
        const auto key = [this](char c) { QTest::keyClick(m_host.get(), c, Qt::AltModifier); };
        QWindow *window = m_host->windowHandle();
        const QPoint inside = button->mapTo(m_host.get(), QPoint(30, 10));
        const QPoint outside(150, 80);
        const QHash<QString, std::function<void()>> actions = {
            {"enter", [&] { send(button, QEvent::MouseMove); }},
            {"leave", [&] { send(button, QEvent::Leave); }},
            {"window-enter", [&] { QTest::mouseMove(window, inside); }},
            {"window-off", [&] { QTest::mouseMove(window, outside); }},
            {"window-press", [&] { QTest::mousePress(window, Qt::LeftButton, {}, inside); }},
            {"window-release", [&] { QTest::mouseRelease(window, Qt::LeftButton, {}, inside); }},
            {"window-release-off", [&] { QTest::mouseRelease(window, Qt::LeftButton, {}, outside); }},
            {"window-double", [&] { QTest::mouseDClick(window, Qt::LeftButton, {}, inside); }},
            {"click", [&] { QTest::mouseClick(button, Qt::LeftButton); }},
            {"press", [&] { QTest::mousePress(button, Qt::LeftButton); }},
            {"release", [&] { QTest::mouseRelease(button, Qt::LeftButton); }},
            {"right-click", [&] { QTest::mouseClick(button, Qt::RightButton); }},
            {"space", [&] { QTest::keyClick(button, Qt::Key_Space); }},
            {"alt+S", [&] { key('S'); }},
            {"alt+V", [&] { key('V'); }},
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

    void newButtonIsCaptionedWithItsName()
    {
        StyledButton button;
        button.setObjectName("StyledButton3");
        QCOMPARE(button.caption(), "StyledButton3");
        button.setCaption("OK");
        button.setObjectName("OKButton");
        QCOMPARE(button.caption(), "OK");
    }

    void mousePointerAndFontApply()
    {
        StyledButton *button = place("OK");
        button->setMousePointer(11);
        QCOMPARE(button->cursor().shape(), Qt::WaitCursor);
        PropertyBag bag;
        button->writeProperties(bag);
        QCOMPARE(bag.readProperty("MousePointer").toInt(), 11);
        Recorder r(button);
        button->setFont(QFont("DejaVu Sans", 14));
        QVERIFY(r.take().contains("redraw 1"));
    }

    // A window's default button shows the default look of its style until another button takes the focus.
    void defaultButtonLook_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<quint32>("plain");
        QTest::addColumn<quint32>("asDefault");
        QTest::newRow("style 0 outline")
            << 0 << QPoint(74, 22) << SysColors::get(SysColors::DarkShadow3D) << quint32(0);
        QTest::newRow("style 5 inner frame")
            << 5 << QPoint(3, 1) << Bgr::rgb(252, 252, 251) << Bgr::rgb(206, 231, 255);
    }
    void defaultButtonLook()
    {
        QFETCH(int, style);
        QFETCH(QPoint, at);
        QFETCH(quint32, plain);
        QFETCH(quint32, asDefault);
        StyledButton *button = place("OK", 0, true, style);
        StyledButton *other = place("Cancel", 0, true, style);
        other->move(0, 40);
        other->setFocus();
        QTRY_VERIFY(other->hasFocus());
        button->setDefault(true);
        QCOMPARE(button->surface().pixel(at.x(), at.y()), plain);
        other->clearFocus();
        QTRY_COMPARE(button->surface().pixel(at.x(), at.y()), asDefault);
        other->setFocus();
        QTRY_COMPARE(button->surface().pixel(at.x(), at.y()), plain);
    }

    void arrowsMoveTheFocusAndTabLeaves()
    {
        StyledButton *first = place("One");
        StyledButton *second = place("Two");
        second->move(0, 40);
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

    void focusAndHoverLooks()
    {
        StyledButton *button = place("OK");
        button->setToolTip("Close the window");
        QFocusEvent in(QEvent::FocusIn);
        QApplication::sendEvent(button, &in);
        QCOMPARE(button->surface().pixel(3, 1), Bgr::rgb(206, 231, 255));
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(button, &out);
        QCOMPARE(button->surface().pixel(3, 1), Bgr::rgb(252, 252, 251));
        // While hovered the button holds the tooltip; the host gets it back on leaving, and keeps it hidden.
        send(button, QEvent::MouseMove);
        QCOMPARE(button->toolTip(), "");
        send(button, QEvent::Leave);
        button->hide();
        QCOMPARE(button->toolTip(), "Close the window");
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
        StyledButton *button = place(caption);
        button->setToolTip(tip);
        send(button, QEvent::MouseMove); // the tip moves into the button while the pointer is over it
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(button);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::PushButton);
        QCOMPARE(face->text(QAccessible::Name), name);
        QCOMPARE(face->text(QAccessible::Description), tip);
        QSignalSpy clicks(button, &StyledButton::Click);
        face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicks.count(), 1);
        button->setEnabled(false);
        QVERIFY(face->state().disabled);
    }

private:
    // A system-style button as a host window restores it, shown in the active host.
    StyledButton *place(const QString &caption, int buttonType = 0, bool enabled = true, int style = 5)
    {
        PropertyBag bag{{"Style", qint16(style)}, {"Caption", caption}};
        bag.writeProperty("ButtonType", buttonType, 0);
        bag.writeProperty("Enabled", enabled, true);
        auto *button = new StyledButton(m_host.get());
        button->setGeometry(0, 0, 75, 23);
        button->readProperties(bag);
        button->show();
        m_host->show();
        if (!QTest::qWaitForWindowActive(m_host.get())) qFatal("the host window does not show");
        // Let the events of the first show pass, so that recordings start from a settled button, and start
        // with the pointer off the buttons.
        QCoreApplication::processEvents();
        QTest::mouseMove(m_host->windowHandle(), QPoint(150, 80));
        return button;
    }

    std::unique_ptr<QWidget> m_host;
};

QTEST_MAIN(TestStyledButton)
#include "tst_styledbutton.moc"
