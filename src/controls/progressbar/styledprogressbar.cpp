// StyledProgressBar: properties, value arithmetic and the back buffer of the self-drawn progress bar.
#include "controls/progressbar/styledprogressbar.h"

#include "controls/progressbar/progressbaraccessible.h"
#include "controls/progressbar/progressmath.h"
#include "platform/syscolors.h"

#include <QAccessible>
#include <QPainter>

namespace {

constexpr quint32 highlightColor = 0x8000000D;

void installAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(&ProgressBarAccessible::create);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

StyledProgressBar::StyledProgressBar(QWidget *parent) : QWidget(parent)
{
    installAccessibleFactory();
    m_buffer.ensure(width(), height());
    m_color = SysColors::translate(highlightColor);
    drawProgressBar();
}

void StyledProgressBar::setMax(qint32 max)
{
    m_max = max;
    emit propertyChanged(QStringLiteral("Max"));
}

void StyledProgressBar::setMin(qint32 min)
{
    m_min = min;
    emit propertyChanged(QStringLiteral("Min"));
}

void StyledProgressBar::setValue(qint32 v)
{
    const std::optional<qint32> percentage = ProgressMath::percentageForValue(v, m_max, m_min);
    if (!percentage) return;
    m_percentage = *percentage;
    drawProgressBar();
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(this, value());
        QAccessible::updateAccessibility(&event);
    }
}

qint32 StyledProgressBar::value() const
{
    // Only a Min far below 0 lets the value read back leave 32 bits.
    return ProgressMath::valueForPercentage(m_percentage, m_max, m_min).value_or(0);
}

void StyledProgressBar::setColor(quint32 bgr)
{
    m_color = SysColors::translate(bgr);
    drawProgressBar();
}

void StyledProgressBar::setScrolling(qint32 style)
{
    m_style = style;
    emit propertyChanged(QStringLiteral("Scrolling"));
    drawProgressBar();
}

void StyledProgressBar::setOrientation(qint32 orientation)
{
    m_orientation = orientation;
    emit propertyChanged(QStringLiteral("Orientation"));
    drawProgressBar();
}

void StyledProgressBar::setShowText(bool show)
{
    m_showText = show;
    emit propertyChanged(QStringLiteral("ShowText"));
    drawProgressBar();
}

void StyledProgressBar::setBrushStyle(qint32 style)
{
    m_brushStyle = style;
    emit propertyChanged(QStringLiteral("BrushStyle"));
}

void StyledProgressBar::setImage(const QImage &image)
{
    m_image = image;
    emit propertyChanged(QStringLiteral("Image"));
    drawProgressBar();
}

void StyledProgressBar::paintEvent(QPaintEvent *)
{
    if (!m_buffer.exists()) return;
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_buffer.image(), rect());
}

void StyledProgressBar::resizeEvent(QResizeEvent *)
{
    drawProgressBar();
}

void StyledProgressBar::drawProgressBar()
{
    // A hidden widget hears of its new size only when shown, so the buffer follows the size at each redraw.
    m_buffer.ensure(width(), height());
    m_percentage = ProgressMath::clampedPercentage(m_percentage);
    update();
}
