// ThumbnailGrid: buttons laid out in rows on a canvas that the scroll bar moves; the progress panel.
#include "tools/thumbnailgrid.h"

#include "core/numeric.h"
#include "platform/appcontext.h"
#include "platform/bgr.h"
#include "platform/syscolors.h"

#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <cmath>

namespace {

// Design-time geometry, in twips: the cell of every button, and where button 0 stands before any layout.
constexpr int CellWidth = 1200, CellHeight = 1440;
constexpr int FirstLeft = 240, FirstTop = 120;

// The colour as the system colours of the widget's application object give it.
QColor systemColor(const QWidget *widget, quint32 value)
{
    return Bgr::toQColor(SysColors::translate(AppContext::of(widget), value));
}
const quint32 ButtonFace = 0x8000000F, ButtonText = 0x80000012, Highlight = 0x8000000D,
              HighlightText = 0x8000000E;

} // namespace

ThumbnailButton::ThumbnailButton(QWidget *parent) : QAbstractButton(parent)
{
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
}

void ThumbnailButton::setPicture(const QImage &picture)
{
    m_picture = picture;
    QWidget::update();
}

void ThumbnailButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    option.state |= (isChecked() || isDown()) ? QStyle::State_Sunken : QStyle::State_Raised;
    painter.drawPrimitive(QStyle::PE_PanelButtonCommand, option);
    // Inside the button's border, as a picture larger than the button is shown.
    const int border = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    const QRect inside = rect().adjusted(border, border, -border, -border);
    painter.setClipRect(inside);
    // Pressed in, as a checked graphical option button is: the picture moves by a pixel.
    const int pressed = (isChecked() || isDown()) ? 1 : 0;
    painter.drawImage(
        QPoint((width() - m_picture.width()) / 2 + pressed, (height() - m_picture.height()) / 2 + pressed),
        m_picture);
    if (isChecked()) {
        // The picture covers the sunken face, so the choice is also drawn over its edge.
        painter.setPen(QPen(systemColor(this, Highlight), 2));
        painter.drawRect(inside.adjusted(1, 1, -1, -1));
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(3, 3, -3, -3);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

void ThumbnailButton::checkStateSet()
{
    if (isChecked()) emit checkedWithoutClick();
}

void ThumbnailButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    QAbstractButton::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

ThumbnailGrid::ThumbnailGrid(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    m_canvas = new QWidget(this);
    m_canvas->setObjectName(QStringLiteral("canvas"));
    m_canvas->setAutoFillBackground(true);
    QPalette palette = m_canvas->palette();
    palette.setColor(QPalette::Window, systemColor(this, ButtonFace));
    m_canvas->setPalette(palette);
    m_canvas->hide();
    m_scrollBar = new QScrollBar(Qt::Vertical, this);
    m_scrollBar->setObjectName(QStringLiteral("scrollBar"));
    m_scrollBar->setAccessibleName(QStringLiteral("Scroll thumbnails"));
    connect(m_scrollBar, &QScrollBar::valueChanged, this, &ThumbnailGrid::scrollTo);
    m_group.setExclusive(true);
    connect(&m_group, &QButtonGroup::idClicked, this, &ThumbnailGrid::thumbnailClicked);
    ThumbnailButton *first = addButton();
    first->move(Numeric::twipsToPixelsX(FirstLeft), Numeric::twipsToPixelsY(FirstTop));
    first->hide();
}

QSize ThumbnailGrid::cellSize()
{
    return {Numeric::twipsToPixelsX(CellWidth), Numeric::twipsToPixelsY(CellHeight)};
}

QString ThumbnailGrid::tag(int index) const
{
    const ThumbnailButton *b = button(index);
    return b ? b->tag() : QString();
}

ThumbnailButton *ThumbnailGrid::addButton()
{
    const int index = count();
    auto *b = new ThumbnailButton(m_canvas);
    b->setObjectName(QStringLiteral("thumbnail%1").arg(index));
    b->resize(cellSize());
    if (index > 0) b->move(m_buttons[0]->pos());
    m_group.addButton(b, index);
    connect(b, &ThumbnailButton::checkedWithoutClick, this, [this, index] { emit thumbnailClicked(index); });
    connect(b, &ThumbnailButton::doubleClicked, this, [this, index] { emit thumbnailDoubleClicked(index); });
    m_buttons.append(b);
    return b;
}

void ThumbnailGrid::removeThumbnails()
{
    m_canvas->setGeometry(QRect(QPoint(0, 0), cellSize()));
    m_canvas->hide();
    while (m_buttons.size() >= 2) {
        ThumbnailButton *last = m_buttons.takeLast();
        m_group.removeButton(last);
        last->hide();
        // A click on it may still be on its way through the event loop.
        last->deleteLater();
    }
}

void ThumbnailGrid::setThumbnail(int index, const QImage &thumbnail, const QString &tag)
{
    while (count() <= index)
        addButton();
    ThumbnailButton *b = m_buttons[index];
    // The button shows the middle of the thumbnail, clipped to itself: only that part is kept.
    const QSize cell = cellSize();
    b->setPicture(thumbnail.copy(QRect(
        QPoint((thumbnail.width() - cell.width()) / 2, (thumbnail.height() - cell.height()) / 2), cell)));
    b->setTag(tag);
    b->setAccessibleName(tag);
    b->show();
}

void ThumbnailGrid::checkFirstThumbnail()
{
    m_buttons[0]->setChecked(true);
}

void ThumbnailGrid::showNoThumbnail()
{
    ThumbnailButton *first = m_buttons[0];
    // An exclusive group keeps one button checked.
    m_group.setExclusive(false);
    first->setChecked(false);
    m_group.setExclusive(true);
    first->setPicture(QImage());
    first->setTag(QString());
    first->setAccessibleName(QString());
    first->hide();
}

void ThumbnailGrid::layOut()
{
    const int barWidth = m_scrollBar->sizeHint().width();
    m_scrollBar->setGeometry(width() - barWidth, 0, barWidth, height());
    const QSize cell = cellSize();
    const int columns = (width() - barWidth) / cell.width();
    // Not one cell fits across: the buttons stay where they are.
    if (columns < 1) return;
    for (int i = 0; i < count(); ++i)
        m_buttons[i]->move(cell.width() * (i % columns), (i / columns) * cell.height());
    const int rows = count() / columns + (count() % columns != 0 ? 1 : 0);
    m_canvas->resize(cell.width() * columns, rows * cell.height());
    m_scrollBar->setValue(0);
    m_canvas->move(0, 0);
    // The range covers the whole canvas: Qt's scroll bar holds any int, not the 16 bits of the old one.
    const int range = m_canvas->height() - height();
    if (range < 0) {
        m_scrollBar->setRange(0, 0);
        m_scrollBar->setEnabled(false);
    } else {
        m_scrollBar->setEnabled(true);
        m_scrollBar->setRange(0, range);
        m_scrollBar->setSingleStep(cell.height());
        m_scrollBar->setPageStep(height());
    }
}

void ThumbnailGrid::resizeEvent(QResizeEvent *)
{
    layOut();
}

void ThumbnailGrid::scrollTo(int value)
{
    m_canvas->move(0, -value);
    setFocus();
}

ProgressPanel::ProgressPanel(QWidget *parent) : QWidget(parent) {}

void ProgressPanel::showProgress(int percent, const QString &text)
{
    m_percent = percent;
    m_text = text;
    QWidget::update();
    emit updated(percent, text);
}

void ProgressPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int y = int(std::nearbyint((height() - fontMetrics().height()) / 2.0)) + fontMetrics().ascent();
    painter.fillRect(rect(), systemColor(this, ButtonFace));
    painter.setPen(systemColor(this, ButtonText));
    painter.drawText(QPoint(3, y), m_text);
    const int done = int(std::nearbyint(m_percent / 100.0 * width()));
    painter.setClipRect(0, 0, done, height());
    painter.fillRect(rect(), systemColor(this, Highlight));
    painter.setPen(systemColor(this, HighlightText));
    painter.drawText(QPoint(3, y), m_text);
}
