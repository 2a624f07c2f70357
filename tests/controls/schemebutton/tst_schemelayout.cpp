// Tests of the colour-scheme button's window regions, access keys and caption and picture layout.
#include "controls/schemebutton/schemelayout.h"

#include <QTest>

using namespace SchemeLayout;

namespace {

// A caption measure of fixed width and height, as a one-line caption measures.
MeasureText fixedText(int width, int height)
{
    return [width, height](const GdiRect &box) {
        return GdiRect{box.left, box.top, box.left + width, box.top + height};
    };
}

} // namespace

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
        QTest::newRow("14") << 14 << QList<QPoint>{{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}};
        QTest::newRow("5") << 5 << QList<QPoint>{{0, h - 1}, {w - 1, 0}};
        const QList<QPoint> three{{0, 0},     {1, 0},         {0, 1},         {w - 1, 0},
                                  {w - 2, 0}, {w - 1, 1},     {0, h - 1},     {1, h - 1},
                                  {0, h - 2}, {w - 1, h - 1}, {w - 2, h - 1}, {w - 1, h - 2}};
        QTest::newRow("3") << 3 << three;
        QTest::newRow("4") << 4 << three;
        QTest::newRow("2") << 2 << QList<QPoint>{};
        QTest::newRow("11") << 11 << QList<QPoint>{};
        QTest::newRow("out of range") << 99 << QList<QPoint>{};
    }
    void cutsCornersByType()
    {
        QFETCH(int, type);
        QFETCH(QList<QPoint>, missing);
        const QRegion r = region(type, 20, 10);
        int inside = 0;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 20; ++x) {
                const bool cut = missing.contains(QPoint(x, y));
                QVERIFY2(r.contains(QPoint(x, y)) != cut, qPrintable(QString("%1,%2").arg(x).arg(y)));
                inside += cut ? 0 : 1;
            }
        QCOMPARE(inside, 200 - int(missing.size()));
    }

    void findsTheAccessKey_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("key");
        QTest::newRow("first letter") << "&Save"
                                      << "s";
        QTest::newRow("after a literal ampersand") << "Save && &Exit"
                                                   << "e";
        QTest::newRow("only a literal") << "A&&B"
                                        << "";
        QTest::newRow("literal then marker") << "&&&X"
                                             << "x";
        QTest::newRow("trailing marker") << "Open&"
                                         << "";
        QTest::newRow("too short") << "&"
                                   << "";
        QTest::newRow("none") << "Browse"
                              << "";
        QTest::newRow("literal then trailing") << "A&&B&"
                                               << "";
        QTest::newRow("upper case lowered") << "Res&ize"
                                            << "i";
    }
    void findsTheAccessKey()
    {
        QFETCH(QString, caption);
        QFETCH(QString, key);
        const QChar k = accessKey(caption);
        QCOMPARE(k.isNull() ? QString() : QString(k), key);
    }

    void centresTheCaptionBesideThePicture_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<GdiRect>("captionEdges");
        QTest::addColumn<QPoint>("picture");
        // 100 x 30 button, 16 x 16 picture, caption measured 30 x 13.
        QTest::newRow("left") << 0 << "Save" << GdiRect{43, 9, 73, 22} << QPoint(23, 7);
        QTest::newRow("right") << 1 << "Save" << GdiRect{25, 9, 55, 22} << QPoint(59, 7);
        QTest::newRow("top") << 2 << "Save" << GdiRect{35, 17, 65, 30} << QPoint(42, -1);
        QTest::newRow("bottom") << 3 << "Save" << GdiRect{35, -1, 65, 12} << QPoint(42, 14);
        QTest::newRow("centre") << 4 << "Save" << GdiRect{35, 9, 65, 22} << QPoint(42, 7);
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
        QCOMPARE(l.pressedCaption, moved(captionEdges, 1, 1));
        QCOMPARE(l.captionWidth, 30);
        QCOMPARE(l.captionHeight, 13);
        QCOMPARE(QPoint(l.pictureLeft, l.pictureTop), picture);
    }

    void unknownPositionKeepsThePreviousPlaces()
    {
        Layout previous;
        previous.caption = {5, 6, 50, 20};
        previous.pictureLeft = 3, previous.pictureTop = 4;
        GdiRect seen;
        const MeasureText spy = [&seen](const GdiRect &box) {
            seen = box;
            return GdiRect{box.left, box.top, box.left + 30, box.top + 13};
        };
        const Layout l = calcTextRect({100, 30, 5, 16, 16, true, "Save"}, previous, spy);
        QCOMPARE(seen, previous.caption);
        QCOMPARE(l.caption, (GdiRect{5, 6, 35, 19}));
        QCOMPARE(QPoint(l.pictureLeft, l.pictureTop), QPoint(3, 4));
    }
};

QTEST_MAIN(TestSchemeLayout)
#include "tst_schemelayout.moc"
