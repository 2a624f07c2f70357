// The styled button's gallery: every style in every state, each cut to its window region, written as one
// image per size to the build folder's styledbutton-gallery for a person to look over.
#include "controls/common/textengine.h"
#include "controls/styledbutton/styledbuttonpainter.h"
#include "platform/bgr.h"

#include <QDir>
#include <QPainter>
#include <QTest>

namespace {

struct Look
{
    const char *name;
    int state;
    bool hasFocus;
};

const Look looks[] = {{"normal", 1, false},
                      {"focused", 1, true},
                      {"hot", 2, false},
                      {"pressed", 3, false},
                      {"disabled", 4, false}};

// One button as the user sees it: the face, and the host's grey wherever the window region cuts it away.
QImage button(int style, const Look &look, int w, int h)
{
    GdiSurface surface(w, h);
    surface.setTextEngine(textEngineFor(QFont("DejaVu Sans", 8)));
    StyledButtonFace face;
    face.style = style;
    face.nonThemeStyle = 0;
    face.caption = "&Save";
    face.shown = true;
    face.state = look.state;
    face.enabled = look.state != 4;
    face.hasFocus = look.hasFocus;
    StyledButtonPainter::layoutCaption(surface, face, w, h);
    StyledButtonPainter::refresh(surface, face);
    QImage image = surface.image().convertToFormat(QImage::Format_RGB32);
    const QRegion region = StyledButtonPainter::windowRegion(style, w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (!region.contains(QPoint(x, y))) image.setPixel(x, y, qRgb(128, 128, 128));
    return image;
}

} // namespace

class TestStyleGallery : public QObject
{
    Q_OBJECT
private slots:
    void everyStyleInEveryState_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("75x23") << QSize(75, 23);
        QTest::newRow("120x40") << QSize(120, 40);
    }
    void everyStyleInEveryState()
    {
        QFETCH(QSize, size);
        const int gap = 6, w = size.width(), h = size.height();
        const int columns = int(std::size(looks));
        QImage gallery((w + gap) * columns + gap, (h + gap) * 11 + gap, QImage::Format_RGB32);
        gallery.fill(qRgb(128, 128, 128));
        QPainter painter(&gallery);
        for (int style = 0; style <= 10; ++style) {
            for (int i = 0; i < columns; ++i) {
                painter.drawImage(gap + i * (w + gap), gap + style * (h + gap),
                                  button(style, looks[i], w, h));
            }
        }
        painter.end();
        const QString folder = QStringLiteral(GLOSSMARK_BINARY_DIR "/styledbutton-gallery");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(gallery.save(QStringLiteral("%1/styles-%2x%3.png").arg(folder).arg(w).arg(h)));
    }
};

QTEST_MAIN(TestStyleGallery)
#include "tst_stylegallery.moc"
