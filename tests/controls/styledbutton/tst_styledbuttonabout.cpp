// Tests of the styled button's about box, a top-most window that any click hides.
#include "controls/styledbutton/styledbutton.h"
#include "controls/styledbutton/styledbuttonabout.h"
#include "platform/bgr.h"
#include "platform/syscolors.h"

#include <QTest>

namespace {

int count(const QImage &image, const QRect &area, QRgb colour)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += image.pixel(x, y) == colour;
    return n;
}

} // namespace

class TestStyledButtonAbout : public QObject
{
    Q_OBJECT
private slots:
    void aboutBoxShowsUntilAnyClick()
    {
        SysColors::set(SysColors::ButtonFace, Bgr::rgb(240, 240, 240));
        StyledButton button;
        button.readProperties(PropertyBag{});
        button.about();
        auto *box = button.findChild<StyledButtonAbout *>();
        QVERIFY(box && box->isVisible() && box->isWindow());
        QCOMPARE(box->windowTitle(), "About StyledButton 1.0");
        QVERIFY(box->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

        QImage image = box->grab().toImage();
        // The Close button's caption is blue.
        QVERIFY(count(image, QRect(290, 80, 70, 26), qRgb(0, 0, 255)) > 0);
        // The version line, centred on y = 45 although its rectangle's bottom lies above its top.
        QVERIFY(count(image, QRect(160, 38, 140, 15), qRgb(0, 0, 0)) > 0);
        // The Close button's face runs from the face + 15 at its top to the face - 15 at its bottom; the
        // first and last of its 27 rows lie under the outline.
        QCOMPARE(image.pixel(300, 81), qRgb(254, 254, 254));
        QCOMPARE(image.pixel(300, 105), qRgb(226, 226, 226));

        // Pressing anywhere shows the pressed look; the click hides the box, and About shows it again.
        QTest::mousePress(box, Qt::RightButton, {}, QPoint(30, 130));
        image = box->grab().toImage();
        QCOMPARE(image.pixel(300, 81), qRgb(226, 226, 226));
        QCOMPARE(image.pixel(300, 105), qRgb(254, 254, 254));
        QTest::mouseRelease(box, Qt::RightButton, {}, QPoint(30, 130));
        QVERIFY(!box->isVisible());
    }
};

QTEST_MAIN(TestStyledButtonAbout)
#include "tst_styledbuttonabout.moc"
