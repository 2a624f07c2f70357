// FullScreenView: builds its view once, when loaded, from the picture its opener handed over; Esc closes.
#include "main/fullscreenview.h"

#include "core/imagescale.h"
#include "core/numeric.h"
#include "core/picture.h"
#include "main/picturerendering.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <utility>

namespace {
// The scale limits count 15 twips to the pixel whatever the display's own resolution.
constexpr float FixedTwipsPerPixel = 15.0f;
} // namespace

FullScreenView::FullScreenView(PictureBudget::Budget &budget, const QString &previewFilePath,
                               QSize screenPixels, int twipsPerPixel, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setPalette(QPalette(Qt::black));
    setAutoFillBackground(true);
    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("picture"));
    setAccessibleName(QStringLiteral("Full Screen"));
    m_picture->setAccessibleName(QStringLiteral("Picture"));
    m_picture->setAccessibleDescription(previewFilePath);
    if (screenPixels.isEmpty()) {
        const QScreen *screen = QGuiApplication::primaryScreen();
        screenPixels = screen ? screen->size() : QSize(800, 600);
    }
    setGeometry(QRect(QPoint(0, 0), screenPixels));
    setWindowState(Qt::WindowFullScreen);
    showPicture(budget, previewFilePath, screenPixels,
                twipsPerPixel > 0 ? twipsPerPixel : Numeric::screenTwipsPerPixelX());
}

bool FullScreenView::openOn(Forms::Registry &windows, PictureBudget::Budget &budget, const QString &path)
{
    const std::optional<Picture> picture = PictureFile::load(path, budget);
    if (!picture) return false;
    const bool alreadyOpen = windows.loadedForm(Forms::Window::FullScreen);
    QWidget *view = windows.form(Forms::Window::FullScreen);
    if (!view) return false;
    // A view already open keeps what it shows; a new one that could not show the file shows the picture.
    auto *fullScreen = qobject_cast<FullScreenView *>(view);
    if (fullScreen && !alreadyOpen && fullScreen->m_picture->pixmap().isNull())
        fullScreen->showStandIn(picture->image);
    // A window that is shown becomes the active one, so its keys (Esc) reach it at once.
    view->show();
    view->raise();
    view->activateWindow();
    return true;
}

Forms::Factory FullScreenView::factory(PictureBudget::Budget &budget,
                                       std::function<QString()> previewFilePath)
{
    return [&budget, previewFilePath = std::move(previewFilePath)] {
        return new FullScreenView(budget, previewFilePath());
    };
}

namespace {

QSize screenBox(QSizeF screenTwips)
{
    const float maxWidth = float(screenTwips.width()) / FixedTwipsPerPixel;
    const float maxHeight = float(screenTwips.height()) / FixedTwipsPerPixel;
    return {int(Numeric::roundHalfEven(maxWidth)), int(Numeric::roundHalfEven(maxHeight))};
}

} // namespace

QImage FullScreenView::fitImageToScreen(const QImage &picture, QSizeF screenTwips, QSize ownSize)
{
    const QSize box = screenBox(screenTwips);
    const QSize size =
        ImageScale::scaledSize(ownSize.isEmpty() ? picture.size() : ownSize, box.width(), box.height());
    if (size.isEmpty() || picture.isNull()) return {};
    return ImageScale::resampled(picture, size);
}

void FullScreenView::showStandIn(const QImage &standIn)
{
    m_picture->setPixmap(QPixmap::fromImage(standIn));
    m_picture->resize(standIn.size());
}

void FullScreenView::showPicture(PictureBudget::Budget &budget, const QString &previewFilePath,
                                 QSize screenPixels, int twipsPerPixel)
{
    showStandIn(QImage());

    const QSizeF screenTwips = QSizeF(screenPixels) * twipsPerPixel;
    // Decoded for the screen: a camera photo reduced as it is decoded, not held at its own size.
    const QSize box = screenBox(screenTwips);
    const std::optional<PictureFile::ReducedPicture> decoded =
        PictureFile::loadReduced(previewFilePath, budget, [box](QSize ownSize) {
            return PictureRendering::decodingSizeForBox(ownSize, box);
        });
    if (!decoded) return;
    const QImage fitted = fitImageToScreen(decoded->image, screenTwips, decoded->ownSize);
    if (fitted.isNull()) return;
    m_picture->setPixmap(QPixmap::fromImage(fitted));
    m_picture->resize(fitted.size());
    const double left = screenTwips.width() / 2 - double(fitted.width()) * twipsPerPixel / 2;
    const double top = screenTwips.height() / 2 - double(fitted.height()) * twipsPerPixel / 2;
    m_picture->move(int(Numeric::roundHalfEven(left / twipsPerPixel)),
                    int(Numeric::roundHalfEven(top / twipsPerPixel)));
}

void FullScreenView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) close();
}
