// Tests of what screen readers see of the two push buttons: a push button named by its caption without the
// access-key marker, or by its tooltip where it has no caption.
#include "controls/schemebutton/schemebutton.h"
#include "controls/styledbutton/styledbutton.h"

#include <QAccessible>
#include <QTest>

namespace {

template <typename Button>
void checkButton(const QString &caption, const QString &toolTip, const QString &name)
{
    Button button;
    button.setToolTipText(toolTip);
    button.setCaption(caption);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&button);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Button);
    QCOMPARE(accessible->text(QAccessible::Name), name);
}

} // namespace

class TestButtonNames : public QObject
{
    Q_OBJECT
private slots:
    void namedLikePushButtons_data()
    {
        QTest::addColumn<QStringList>("captionToolTipName");
        QTest::newRow("access key") << QStringList{"&Replace...", "", "Replace..."};
        QTest::newRow("caption before tooltip") << QStringList{"OK", "Accept", "OK"};
        QTest::newRow("tooltip only") << QStringList{"", "Previous picture", "Previous picture"};
    }
    void namedLikePushButtons()
    {
        QFETCH(QStringList, captionToolTipName);
        checkButton<StyledButton>(captionToolTipName[0], captionToolTipName[1], captionToolTipName[2]);
        checkButton<SchemeButton>(captionToolTipName[0], captionToolTipName[1], captionToolTipName[2]);
    }
};

QTEST_MAIN(TestButtonNames)
#include "tst_buttonnames.moc"
