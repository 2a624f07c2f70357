// StyledButtonTip: layout and drawing of the tip; ampersands in its text are shown as they are.
#include "controls/styledbutton/styledbuttontip.h"

#include "platform/bgr.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace {

// Margin pads the body on every side. Half of it, 3, separates the title line from the text.
constexpr int Margin = 6;
constexpr int StemHeight = 12;
constexpr int StemWidth = 14;
constexpr int Radius = 8;
constexpr int IconSize = 16;

// NoIcon also maps to the information pixmap, but paintEvent asks only when an icon is set.
QStyle::StandardPixmap pixmapFor(StyledButtonTip::Icon icon)
{
    switch (icon) {
    case StyledButtonTip::Warning:
        return QStyle::SP_MessageBoxWarning;
    case StyledButtonTip::Error:
        return QStyle::SP_MessageBoxCritical;
    default:
        return QStyle::SP_MessageBoxInformation;
    }
}

} // namespace

// Showing the tip does not activate it, so the host window keeps focus. layOut runs at the end of
// construction so the tip has a size and mask before any text is set.
StyledButtonTip::StyledButtonTip(QWidget *owner, bool balloon)
    : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint), m_balloon(balloon)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_hideTimer.setSingleShot(true);
    connect(&m_hideTimer, &QTimer::timeout, this, &QWidget::hide);
    // The tip takes the system tooltip palette and font until setTextColour or setBackColour
    // changes a role.
    setPalette(QToolTip::palette());
    setFont(QToolTip::font());
    layOut();
}

void StyledButtonTip::setText(const QString &text)
{
    m_text = text;
    layOut();
}

// m_hasTitle stays set from here on, even for an empty title with NoIcon, so the title line then
// still takes its height.
void StyledButtonTip::setTitle(Icon icon, const QString &title)
{
    m_icon = icon;
    m_title = title;
    m_hasTitle = true;
    layOut();
}

void StyledButtonTip::setTextColour(quint32 colour)
{
    // The palette is copied, one role is changed and the copy is set back, so the other role keeps
    // its colour.
    QPalette p = palette();
    p.setColor(QPalette::ToolTipText, Bgr::toQColor(colour));
    setPalette(p);
}

void StyledButtonTip::setBackColour(quint32 colour)
{
    QPalette p = palette();
    p.setColor(QPalette::ToolTipBase, Bgr::toQColor(colour));
    setPalette(p);
}

void StyledButtonTip::showAt(const QPoint &globalPoint, int visibleFor)
{
    // In balloon mode the window shifts left by Radius + StemWidth / 2 = 15, the x of the stem's
    // tip. The tip is at y 0, so it lands on the point.
    move(m_balloon ? globalPoint - QPoint(Radius + StemWidth / 2, 0) : globalPoint);
    show();
    raise();
    // start restarts a running timer, so a second showAt gives the tip its full time again.
    m_hideTimer.start(visibleFor);
}

QRect StyledButtonTip::bodyRect() const
{
    // The balloon body starts below the stem. For a height of 60 the body runs from y 12 and is 48
    // high.
    return m_balloon ? QRect(0, StemHeight, width(), height() - StemHeight) : rect();
}

void StyledButtonTip::layOut()
{
    // The width is the larger of the text's advance and the title line's. The title line is the
    // bold title plus 16 + 6 for an icon. The title line adds max(bold height, 16 when an icon
    // shows) plus 3 to the height.
    const QFontMetrics text(font());
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics title(bold);
    int w = text.horizontalAdvance(m_text);
    int h = text.height();
    if (m_hasTitle) {
        const int iconWidth = m_icon != NoIcon ? IconSize + Margin : 0;
        w = qMax(w, iconWidth + title.horizontalAdvance(m_title));
        h += qMax(title.height(), m_icon != NoIcon ? IconSize : 0) + Margin / 2;
    }
    // The width is at least 2 × 8 + 14 + 4 = 34, so the stem and both rounded corners fit even for
    // a one-character text.
    const int bodyWidth = qMax(w + 2 * Margin, 2 * Radius + StemWidth + 4);
    resize(bodyWidth, h + 2 * Margin + (m_balloon ? StemHeight : 0));
    // The balloon's window shape is cut to the outline. The rectangular form clears any mask left
    // from before.
    if (m_balloon)
        setMask(QRegion(outline().toFillPolygon().toPolygon()));
    else
        clearMask();
    update();
}

// The balloon: a rounded body with its stem rising from the top left towards the point it names.
QPainterPath StyledButtonTip::outline() const
{
    // The body is drawn one pixel short on the right and bottom so the pen's stroke stays inside
    // the widget. The stem's base lies at body.top() + 1, inside the body, so the union shows no
    // seam.
    QPainterPath path;
    const QRect body = bodyRect();
    path.addRoundedRect(QRectF(body).adjusted(0, 0, -1, -1), Radius, Radius);
    if (m_balloon) {
        QPainterPath stem;
        const qreal x = Radius;
        stem.moveTo(x, body.top() + 1);
        stem.lineTo(x + StemWidth / 2.0, 0);
        stem.lineTo(x + StemWidth, body.top() + 1);
        stem.closeSubpath();
        path = path.united(stem);
    }
    return path;
}

void StyledButtonTip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor back = palette().color(QPalette::ToolTipBase);
    const QColor fore = palette().color(QPalette::ToolTipText);
    // The whole rectangle is filled. Outside a balloon's mask none of it shows, and the outline is
    // then drawn in the text colour.
    painter.fillRect(rect(), back);
    painter.setPen(fore);
    if (m_balloon)
        painter.drawPath(outline());
    else
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    // Content keeps Margin clear of the body on every side. A title line moves the text's top down
    // by the line's height plus Margin / 2.
    QRect area = bodyRect().adjusted(Margin, Margin, -Margin, -Margin);
    if (m_hasTitle) {
        int x = area.left();
        int lineHeight = QFontMetrics(font()).height();
        if (m_icon != NoIcon) {
            const QIcon icon = style()->standardIcon(pixmapFor(m_icon), nullptr, this);
            icon.paint(&painter, QRect(x, area.top(), IconSize, IconSize));
            x += IconSize + Margin;
            // With an icon the title line is at least IconSize high, and the title is centred
            // vertically within it.
            lineHeight = qMax(lineHeight, IconSize);
        }
        QFont bold = font();
        bold.setBold(true);
        painter.setFont(bold);
        painter.drawText(QRect(x, area.top(), area.right() - x + 1, lineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, m_title);
        painter.setFont(font());
        area.setTop(area.top() + lineHeight + Margin / 2);
    }
    // The text is drawn as one line from the top left of what remains of the area.
    painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_text);
}

void StyledButtonTip::mousePressEvent(QMouseEvent *)
{
    // Any click on the tip hides it before its timer runs out.
    hide();
}
