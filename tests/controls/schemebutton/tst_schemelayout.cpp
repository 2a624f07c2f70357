// Tests of the colour-scheme button's window regions, access keys and caption and picture layout.
#include "controls/schemebutton/schemelayout.h"

#include <QTest>

using namespace SchemeLayout;

namespace {

// A caption measure of fixed width and height, as a one-line caption measures.
MeasureText fixedText(int width, int height)
{
    // The measure keeps the box's left and top and ignores its size and the caption text, so every
    // caption measures 30 x 13 wherever the layout places it.
    return [width, height](const GdiRect &box) {
        return GdiRect{box.left, box.top, box.left + width, box.top + height};
    };
}

} // namespace

// Tests the layout functions directly, with no widget or painting involved.
class TestSchemeLayout : public QObject
{
    Q_OBJECT
private slots:
    void cutsCornersByType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<QPoint>>("missing");
        const int w = 20, h = 10;
        QTest::newRow("1") << 1 << QList<QPoint>{{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}};
        QTest::newRow("3") << 3 << QList<QPoint>{{0, 0},     {1, 0},         {0, 1},         {w - 1, 0},
                                                 {w - 2, 0}, {w - 1, 1},     {0, h - 1},     {1, h - 1},
                                                 {0, h - 2}, {w - 1, h - 1}, {w - 2, h - 1}, {w - 1, h - 2}};
    }
    void cutsCornersByType()
    {
        QFETCH(int, type);
        QFETCH(QList<QPoint>, missing);
        // Each of the 200 pixels of the 20 x 10 region must lie in it exactly when it is not
        // listed as missing, and a failure names that x,y.
        const QRegion r = region(type, 20, 10);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 20; ++x)
                QVERIFY2(r.contains(QPoint(x, y)) != missing.contains(QPoint(x, y)),
                         qPrintable(QString("%1,%2").arg(x).arg(y)));
    }

    void findsTheAccessKeyAfterLiteralAmpersands()
    {
        // "&&" is a literal ampersand, so the key is the letter after the lone "&", returned in
        // lower case.
        QCOMPARE(accessKey("Save && &Exit"), QChar('e'));
        QCOMPARE(accessKey("&&&X"), QChar('x'));
    }

    void centresTheCaptionBesideThePicture_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<GdiRect>("captionEdges");
        QTest::addColumn<QPoint>("picture");
        // 100 x 30 button, 16 x 16 picture, caption measured 30 x 13.
        QTest::newRow("right") << 1 << "Save" << GdiRect{25, 9, 55, 22} << QPoint(59, 7);
        QTest::newRow("bottom") << 3 << "Save" << GdiRect{35, -1, 65, 12} << QPoint(42, 14);
        // The picture alone is centred at (100 - 16) / 2 = 42.
        QTest::newRow("left, blank caption centres the picture")
            << 0 << "   " << GdiRect{43, 9, 73, 22} << QPoint(42, 7);
    }
    void centresTheCaptionBesideThePicture()
    {
        QFETCH(int, position);
        QFETCH(QString, caption);
        QFETCH(GdiRect, captionEdges);
        QFETCH(QPoint, picture);
        LayoutInputs in{100, 30, position, 16, 16, true, caption};
        const Layout l = calcTextRect(in, {}, fixedText(30, 13));
        QCOMPARE(l.caption, captionEdges);
        // The pressed caption is the same box moved one pixel right and down.
        QCOMPARE(l.pressedCaption, moved(captionEdges, 1, 1));
        QCOMPARE(QPoint(l.pictureLeft, l.pictureTop), picture);
    }
};

QTEST_MAIN(TestSchemeLayout)
#include "tst_schemelayout.moc"
