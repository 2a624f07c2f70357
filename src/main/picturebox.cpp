// PictureBox: paints the picture it holds.
#include "main/picturebox.h"

#include <QMouseEvent>
#include <QPainter>

// The white window colour with auto-fill paints the whole box before paintEvent, so an empty box
// and the area a smaller picture leaves both show white.
PictureBox::PictureBox(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
}

void PictureBox::setPicture(const std::optional<Picture> &picture)
{
    m_picture = picture;
    update();
}

// The image is drawn unscaled, at whatever size the caller made it.
void PictureBox::paintEvent(QPaintEvent *)
{
    if (!m_picture) return;
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture->image);
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) emit doubleClicked();
}
