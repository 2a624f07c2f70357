// ThumbnailOptionsWindow: filled once when it loads; OK closes it.
#include "tools/thumbnailoptionswindow.h"

#include "main/dialogcontrols.h"
#include "main/picturebox.h"
#include "main/picturerendering.h"
#include "main/sharedstate.h"
#include "main/tagtextbox.h"
#include "tools/thumbnails.h"

using namespace DialogControls;

namespace {

// Design-time geometry, in twips.
constexpr int FormWidth = 6300, FormHeight = 3300;
constexpr quint32 White = 0xFFFFFF;

} // namespace

// The shared Comments text is read once, at the end of the constructor: a later change to it does
// not reach a window already open.
ThumbnailOptionsWindow::ThumbnailOptionsWindow(PictureBudget::Budget &budget,
                                               std::shared_ptr<SharedState> shared, QWidget *parent)
    : QWidget(parent, Qt::Window), m_pictureBudget(budget)
{
    setWindowTitle(QStringLiteral("Options"));
    TwipsGeometry::setFixedSize(this, FormWidth, FormHeight);
    m_commentText = placed(new TagTextBox(this), QStringLiteral("commentText"), 120, 120, 3000, 2400);
    m_commentText->setAccessibleName(QStringLiteral("Comment"));
    m_pictureBox = placed(new PictureBox(this), QStringLiteral("pictureBox"), 3240, 120, 2940, 2400);
    m_pictureBox->setAccessibleName(QStringLiteral("Preview"));
    // OK only closes the window; nothing shown in it is written back anywhere.
    m_okButton = addButton(this, QStringLiteral("okButton"), QStringLiteral("OK"), 5025, 2700, 1155, 375);
    connect(m_okButton, &StyledButton::Click, this, &QWidget::close);

    m_commentText->setText(shared->tagCommentText());
}

void ThumbnailOptionsWindow::showPicture(const QString &path)
{
    const QSize box = m_pictureBox->size();
    // The box is measured when the call is made, so the decode size follows the box's size at that
    // moment.
    const std::optional<PictureFile::ReducedPicture> picture =
        PictureFile::loadReduced(path, m_pictureBudget, [box](QSize ownSize) {
            // The callback fits the picture's own size into the box: a 4000 x 3000 picture in a
            // 196 x 160 box fits as 196 x 147, and decodeSize then picks the eighth, 500 x 375,
            // the smallest halving that keeps 392 x 294.
            return Thumbnails::decodeSize(ownSize, ownSize.scaled(box, Qt::KeepAspectRatio));
        });
    // A file the loader cannot read returns here without touching the box.
    if (!picture) return;
    Picture source;
    source.image = picture->image;
    m_pictureBox->setPicture(PictureRendering::scaledPicture(source, box.width(), box.height(), White, true));
}
