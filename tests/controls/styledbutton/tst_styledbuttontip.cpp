// Tests of the styled button's tooltip window: made when the pointer enters, shown while the host window is
// inactive too, gone when it leaves; its balloon or rectangle shape, title line and colours.
#include "common/controlfixture.h"
#include "controls/styledbutton/styledbutton.h"
#include "controls/styledbutton/styledbuttontip.h"
#include "platform/bgr.h"
#include "platform/syscolors.h"

#include <QTest>

using Bgr::rgb;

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

    // ToolTipType 1 gives a balloon with a stem, any other type a plain rectangle.
    void balloonOrRectangle_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("balloon");
        QTest::newRow("balloon") << 1 << true;
        QTest::newRow("any other type") << 2 << false;
    }
    void balloonOrRectangle()
    {
        QFETCH(int, type);
        QFETCH(bool, balloon);
        m_button->setToolTipType(type);
        sendMouse(m_button, QEvent::MouseMove);
        StyledButtonTip *tip = m_button->toolTipWindow();
        QCOMPARE(tip->isBalloon(), balloon);
        const QRegion shape = tip->mask().isEmpty() ? QRegion(tip->rect()) : tip->mask();
        QCOMPARE(shape.contains(QPoint(0, 0)), !balloon);
    }

    // A title or an icon alone adds the title line; colours of 0 leave the tip's own, others, system colours
    // among them, are translated.
    void titleAndColours()
    {
        m_button->setToolTipType(0);
        sendMouse(m_button, QEvent::MouseMove);
        const int plainHeight = m_button->toolTipWindow()->height();
        const QColor ownBack = m_button->toolTipWindow()->grab().toImage().pixelColor(5, 5);
        sendLeave(m_button);
        m_button->setToolTipIcon(2);
        SysColors::set(SysColors::Highlight, rgb(10, 20, 200));
        m_button->setToolTipBackColor(0x80000000u | SysColors::Highlight);
        sendMouse(m_button, QEvent::MouseMove);
        StyledButtonTip *tip = m_button->toolTipWindow();
        QVERIFY(tip->height() > plainHeight);
        QCOMPARE(tip->grab().toImage().pixelColor(3, tip->height() - 3), QColor(10, 20, 200));
        sendLeave(m_button);
        m_button->setToolTipBackColor(0);
        m_button->setToolTipForeColor(rgb(200, 0, 0));
        sendMouse(m_button, QEvent::MouseMove);
        const QImage image = m_button->toolTipWindow()->grab().toImage();
        QCOMPARE(image.pixelColor(5, 5), ownBack);
        QCOMPARE(image.pixelColor(0, 5), QColor(200, 0, 0)); // the border is drawn in the text colour
    }

private:
    std::unique_ptr<QWidget> m_host;
    StyledButton *m_button = nullptr;
};

QTEST_MAIN(TestStyledButtonTip)
#include "tst_styledbuttontip.moc"
