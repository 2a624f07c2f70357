// Tests of the main window's proportional layout, and the preview fitted again from the picture held.
#include "core/numeric.h"
#include "main/mainwindow.h"
#include "main/picturebox.h"
#include "main_helpers.h"

#include <QTest>

namespace {

// Design geometry in twips of some controls, each inside its frame.
struct Design
{
    const char *name;
    int left, top, width, height;
};
constexpr Design Designed[] = {
    {"fileList", 150, 330, 4200, 3930},
    {"newSizeFrame", 9900, 2490, 3480, 2730},
};

// The design geometry at a whole percentage, in pixels.
QRect scaled(const Design &d, int percent)
{
    auto x = [percent](int twips) { return Numeric::twipsToPixelsX(int(qint64(twips) * percent / 100)); };
    auto y = [percent](int twips) { return Numeric::twipsToPixelsY(int(qint64(twips) * percent / 100)); };
    return QRect(x(d.left), y(d.top), x(d.width), y(d.height));
}

// Gives the client area the size, by resizing the window around it.
bool resizeClient(MainWindow *window, QSize size)
{
    QWidget *client = window->centralWidget();
    window->resize(window->size() + size - client->size());
    return QTest::qWaitFor([client, size] { return client->size() == size; });
}

} // namespace

class TestMainWindowLayout : public QObject
{
    Q_OBJECT
    AppContext app_; // the application object that holds the windows and the seams the test sets
    MainWindowFixture::Record record_;

private slots:
    void init() { MainWindowFixture::record(app_, record_); }
    void cleanup() { MainWindowFixture::reset(app_); }

    // Controls keep their shares of the client area, always measured against the design, so going back
    // restores it exactly. The preview is fitted again from the picture held, decoded reduced for its box,
    // and decoded again only when the box outgrows it or the file was rewritten meanwhile.
    void resizingKeepsSharesAndFitsThePictureHeld_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<int>("percent");
        QTest::addColumn<bool>("rewritten"); // and so decoded again
        QTest::newRow("110.7% truncates to 110") << 1.107 << 110 << false;
        QTest::newRow("file rewritten meanwhile") << 1.1 << 110 << true;
    }
    void resizingKeepsSharesAndFitsThePictureHeld()
    {
        QFETCH(double, ratio);
        QFETCH(int, percent);
        QFETCH(bool, rewritten);
        const QString photo =
            Fixtures::writePicture(MainWindowFixture::path("photo.jpg"), 1600, 1200, Qt::red);
        MainWindow *window = MainWindowFixture::openWith(app_, {photo});
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Decoded reduced for the box, and the file's own size in the size boxes all the same.
        QCOMPARE(window->previewSource()->image.size(), QSize(800, 600));
        QCOMPARE(window->previewSource()->ownSize, QSize(1600, 1200));
        const qint64 held = window->previewSource()->image.cacheKey();
        if (rewritten) Fixtures::writePicture(photo, 1600, 1000, Qt::blue);
        const QSize design = window->centralWidget()->size();
        QVERIFY(resizeClient(window, QSize(qRound(design.width() * ratio), qRound(design.height() * ratio))));
        for (const Design &d : Designed)
            QCOMPARE(window->findChild<QWidget *>(d.name)->geometry(), scaled(d, percent));
        QCOMPARE(window->previewSource()->image.cacheKey() != held, rewritten);
        // The preview shows the file as it is now, fitted into the box as it is now.
        const QImage shown = window->previewBox()->picture()->image;
        QCOMPARE(shown.size(), window->previewBox()->size());
        QCOMPARE(QColor(shown.pixel(shown.width() / 2, shown.height() / 2)).hue(),
                 QColor(rewritten ? Qt::blue : Qt::red).hue());
        QVERIFY(resizeClient(window, design));
        QCOMPARE(window->findChild<QWidget *>("fileList")->geometry(), scaled(Designed[0], 100));
    }
};

QTEST_MAIN(TestMainWindowLayout)
#include "tst_mainwindowlayout.moc"
