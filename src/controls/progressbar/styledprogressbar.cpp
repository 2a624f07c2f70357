// StyledProgressBar: properties, value arithmetic and the back buffer of the self-drawn progress bar.
#include "controls/progressbar/styledprogressbar.h"

#include "controls/common/propertybag.h"
#include "controls/common/textengine.h"
#include "controls/progressbar/progressbaraccessible.h"
#include "controls/progressbar/progressmath.h"
#include "controls/progressbar/progresspainter.h"
#include "platform/appcontext.h"
#include "platform/syscolors.h"

#include <QAccessible>
#include <QPainter>

namespace {

// A system colour number, resolved through SysColors::translate; it is both the starting colour
// and the stored Color's default.
constexpr quint32 highlightColor = 0x8000000D;

void installAccessibleFactory()
{
    // The function-local static runs the lambda once per process, so the first bar built installs
    // the factory and later bars do not install it again.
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
    // Every redraw covers the whole bar.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Stored already translated, as ProgressLook expects its colour.
    m_color = SysColors::translate(AppContext::of(this), highlightColor);
    // At a zero size no buffer is made and paintEvent draws nothing until a resize brings one.
    drawProgressBar();
}

void StyledProgressBar::setMax(qint32 max)
{
    m_max = max;
    // Max and Min do not redraw; they change only how the next setValue turns a value into a
    // percentage.
    report("Max");
}

void StyledProgressBar::setMin(qint32 min)
{
    m_min = min;
    report("Min");
}

ProgressMath::ValueError StyledProgressBar::setValue(qint32 v)
{
    // percentageForValue writes error on every path when given one, so it needs no starting value
    // here.
    ProgressMath::ValueError error;
    const std::optional<qint32> percentage = ProgressMath::percentageForValue(v, m_max, m_min, &error);
    // A failed conversion leaves the percentage, the value set and the picture as they were and
    // hands the error back.
    if (!percentage) return error;
    // m_percentage may be lowered to 100 by the redraw; m_percentageSet keeps the unclamped
    // result.
    m_percentage = m_percentageSet = *percentage;
    m_valueSet = v;
    drawProgressBar();
    // The value-change event is built only while an assistive client is active.
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(this, valueSet());
        QAccessible::updateAccessibility(&event);
    }
    return ProgressMath::ValueError::None;
}

qint32 StyledProgressBar::value() const
{
    // Only a Min far below 0 lets the value read back leave 32 bits.
    return ProgressMath::valueForPercentage(m_percentage, m_max, m_min).value_or(0);
}

void StyledProgressBar::setColor(quint32 bgr)
{
    m_color = SysColors::translate(AppContext::of(this), bgr);
    drawProgressBar();
}

void StyledProgressBar::setScrolling(qint32 style)
{
    m_style = style;
    report("Scrolling");
    drawProgressBar();
}

void StyledProgressBar::setOrientation(qint32 orientation)
{
    m_orientation = orientation;
    report("Orientation");
    drawProgressBar();
}

void StyledProgressBar::setShowText(bool show)
{
    m_showText = show;
    report("ShowText");
    drawProgressBar();
}

// No redraw: a new pattern shows at the next redraw another change or a resize causes.
void StyledProgressBar::setBrushStyle(qint32 style)
{
    m_brushStyle = style;
    report("BrushStyle");
}

void StyledProgressBar::setImage(const QImage &image)
{
    m_image = image;
    report("Image");
    drawProgressBar();
}

void StyledProgressBar::paintEvent(QPaintEvent *)
{
    if (!m_buffer.exists()) return;
    QPainter painter(this);
    // Only the widget's rect is copied, since the buffer may be larger than the widget after it
    // shrinks.
    painter.drawImage(QPoint(0, 0), m_buffer.surface().image(), rect());
}

void StyledProgressBar::resizeEvent(QResizeEvent *)
{
    drawProgressBar();
}

void StyledProgressBar::drawProgressBar()
{
    // A hidden widget hears of its new size only when shown, so the buffer follows the size at each redraw.
    m_buffer.ensure(width(), height());
    // Clamping the member itself means value() and the stored Value never exceed 100 after a
    // redraw, though the painter clamps its own copy too.
    m_percentage = ProgressMath::clampedPercentage(m_percentage);
    if (m_buffer.exists()) {
        GdiSurface &surface = m_buffer.surface();
        AppContext *app = AppContext::of(this);
        // The engine is set only when text is shown; the painter reads it only after its showText
        // check.
        if (m_showText) surface.setTextEngine(textEngineFor(app, font()));
        const ProgressLook look{m_percentage, m_color, m_style,    m_orientation,
                                m_brushStyle, m_image, m_showText, app};
        ProgressPainter::paint(surface, width(), height(), look);
    }
    // update is asked for even without a buffer; paintEvent then draws nothing.
    update();
}

void StyledProgressBar::readProperties(const PropertyBag &bag)
{
    // Without a stored font the bar keeps the standard one it was made with.
    const QVariant font = bag.readProperty(QStringLiteral("Font"));
    if (font.typeId() == QMetaType::QFont) setFont(font.value<QFont>());
    // BrushStyle and Image are assigned without a redraw; the setters that follow redraw with them
    // in place.
    m_brushStyle = bag.readProperty(QStringLiteral("BrushStyle"), 4).toInt();
    // Read as 64 bits and cut to 32, so a colour above qint32's range, the default among them,
    // keeps its bits.
    setColor(quint32(bag.readProperty(QStringLiteral("Color"), highlightColor).toLongLong()));
    m_image = bag.readProperty(QStringLiteral("Image")).value<QImage>();
    // Max and Min are set before Value, so setValue converts with the stored range.
    setMax(bag.readProperty(QStringLiteral("Max"), 100).toInt());
    setMin(bag.readProperty(QStringLiteral("Min"), 0).toInt());
    setOrientation(bag.readProperty(QStringLiteral("Orientation"), 0).toInt());
    setScrolling(bag.readProperty(QStringLiteral("Scrolling"), 0).toInt());
    setShowText(bag.readProperty(QStringLiteral("ShowText"), false).toBool());
    // The bag holds the percentage, which comes back through the value arithmetic: unchanged with Max 100
    // and Min 0, converted otherwise.
    setValue(bag.readProperty(QStringLiteral("Value"), 0).toInt());
}

void StyledProgressBar::writeProperties(PropertyBag &bag) const
{
    bag.writeProperty(QStringLiteral("Font"), font());
    bag.writeProperty(QStringLiteral("BrushStyle"), m_brushStyle, 4);
    bag.writeProperty(QStringLiteral("Color"), m_color, highlightColor);
    if (!m_image.isNull()) bag.writeProperty(QStringLiteral("Image"), m_image);
    bag.writeProperty(QStringLiteral("Max"), m_max, 100);
    bag.writeProperty(QStringLiteral("Min"), m_min, 0);
    bag.writeProperty(QStringLiteral("Orientation"), m_orientation, 0);
    bag.writeProperty(QStringLiteral("Scrolling"), m_style, 0);
    bag.writeProperty(QStringLiteral("ShowText"), m_showText, false);
    // The percentage is written, not the value set: with Max 200 and Min 0 a stored 25 reloads
    // through setValue as 2500 / 200 = 12.5, rounded half to even to 12.
    bag.writeProperty(QStringLiteral("Value"), m_percentage, 0);
}
