// Tests of the styled button's tooltip window: made when the pointer enters, shown while the host window is
// inactive too, gone when it leaves.
#include "common/controlfixture.h"
#include "controls/styledbutton/styledbutton.h"
#include "controls/styledbutton/styledbuttontip.h"

#include <QTest>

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

private:
    std::unique_ptr<QWidget> m_host;
    StyledButton *m_button = nullptr;
};

QTEST_MAIN(TestStyledButtonTip)
#include "tst_styledbuttontip.moc"
