// Tests of the styled button's tooltip window: made when the pointer enters, shown while the host window is
// inactive too, gone when it leaves.
#include "common/controlfixture.h"
#include "controls/styledbutton/styledbutton.h"
#include "controls/styledbutton/styledbuttontip.h"

#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>

namespace {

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

} // namespace

class TestStyledButtonTip : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_host = std::make_unique<QWidget>();
        m_host->resize(200, 100);
        m_button = placeControl<StyledButton>(*m_host, PropertyBag{{"Style", qint16(5)}, {"Caption", "OK"}},
                                              {10, 10, 75, 23});
        m_button->setToolTip("Save the tags");
    }
    void cleanup() { m_host.reset(); }

    void shownWhileTheHostIsInactiveAndGoneOnLeave()
    {
        QWidget other;
        other.show();
        other.activateWindow();
        QTRY_VERIFY(other.isActiveWindow());
        sendMouse(m_button, QEvent::MouseMove);
        QVERIFY(m_button->toolTipWindow());
        QTRY_VERIFY(m_button->toolTipWindow()->isVisible());
        QCOMPARE(m_button->toolTip(), ""); // the button holds the tip while the pointer is over it
        m_button->hide();                  // a hidden button shows no tip
        QVERIFY(!m_button->toolTipWindow()->isVisible());
        sendLeave(m_button);
        QVERIFY(!m_button->toolTipWindow());
        QCOMPARE(m_button->toolTip(), "Save the tags");
    }

    // The setter makes the tip window at once; the window takes the host's text, which leaves the host.
    void setterMakesTheTipFromTheHostsText()
    {
        QSignalSpy reports(m_button, &StyledButton::propertyChanged);
        m_button->setToolTipText("Choose");
        QVERIFY(m_button->toolTipWindow());
        QCOMPARE(m_button->toolTip(), "");
        QCOMPARE(m_button->toolTipText(), "Save the tags");
        QCOMPARE(reports.count(), 1);
        QCOMPARE(reports.first().first().toString(), "ToolTipText");
    }

    // The tip shows after the pointer rests for a double-click time and goes after ten of them, or at once
    // on a press.
    void hidesOnAPressAndAfterItsTime()
    {
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(30);
        sendMouse(m_button, QEvent::MouseMove);
        ShowLog shows;
        m_button->toolTipWindow()->installEventFilter(&shows);
        QTRY_COMPARE(shows.log, QStringList{"shown"});
        sendMouse(m_button, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(shows.log, (QStringList{"shown", "hidden"}));
        sendMouse(m_button, QEvent::MouseButtonRelease, {10, 10}, Qt::LeftButton, Qt::NoButton);
        sendLeave(m_button);

        sendMouse(m_button, QEvent::MouseMove);
        shows.log.clear();
        m_button->toolTipWindow()->installEventFilter(&shows);
        QTRY_COMPARE(shows.log, (QStringList{"shown", "hidden"}));
        QVERIFY(m_button->toolTipWindow()); // the window stays until the pointer leaves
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
        QFETCH(int, type);
        QFETCH(bool, balloon);
        m_button->setToolTipType(type);
        sendMouse(m_button, QEvent::MouseMove);
        QVERIFY(m_button->toolTipWindow());
        QCOMPARE(m_button->toolTipWindow()->isBalloon(), balloon);
    }

private:
    std::unique_ptr<QWidget> m_host;
    StyledButton *m_button = nullptr;
};

QTEST_MAIN(TestStyledButtonTip)
#include "tst_styledbuttontip.moc"
