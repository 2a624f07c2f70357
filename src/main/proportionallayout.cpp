// ProportionalLayout: records in twips, factors in whole percent, moves in pixels at the edge.
#include "main/proportionallayout.h"

#include "core/numeric.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QList>
#include <QRadioButton>
#include <QStyle>
#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace ProportionalLayout {
namespace {

// A control array member carries its index in the dynamic property "Index".
std::optional<int> arrayIndex(const QWidget *control)
{
    const QVariant index = control->property("Index");
    if (!index.isValid()) return std::nullopt;
    return index.toInt();
}

int twipsX(int pixels)
{
    return Numeric::toInt32(Numeric::pixelsToTwipsX(pixels)).value_or(0);
}

int twipsY(int pixels)
{
    return Numeric::toInt32(Numeric::pixelsToTwipsY(pixels)).value_or(0);
}

// Controls Qt makes for its own widgets carry names starting "qt_"; they are no controls of the window.
bool isNamedControl(const QWidget *widget)
{
    return !widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("qt_"));
}

// The whole percentage of the recorded inner size that the current one is, truncated. A window first
// recorded without an inner size keeps its layout (100).
int scaleFactor(double currentScale, int recordedScale)
{
    if (recordedScale == 0) return 100;
    return Numeric::toInt32(currentScale * 100).value_or(0) / recordedScale;
}

// A length scaled by a percentage, truncated toward zero.
int scaledLength(int value, int factor)
{
    return int(qint64(value) * factor / 100);
}

struct Geometry
{
    int left = 0, top = 0, width = 0, height = 0;
};

// A control's new geometry from its record.
Geometry scaledGeometry(const LayoutRecord &record, int factorX, int factorY)
{
    return {scaledLength(record.left, factorX), scaledLength(record.top, factorY),
            scaledLength(record.width, factorX), scaledLength(record.height, factorY)};
}

// The room a control that shows a text gives it, and the size the text needs in the font measured by
// metrics; nothing for a control without such a text.
std::optional<std::pair<QSize, QSize>> textRoom(const QWidget *control, const QFontMetrics &metrics)
{
    if (auto *label = qobject_cast<const QLabel *>(control)) {
        if (label->text().isEmpty() || label->wordWrap() || label->textFormat() == Qt::RichText) return {};
        return std::pair(label->contentsRect().size(),
                         QSize(metrics.horizontalAdvance(label->text()), metrics.height()));
    }
    const bool check = qobject_cast<const QCheckBox *>(control);
    if (!check && !qobject_cast<const QRadioButton *>(control)) return {};
    const QString text = static_cast<const QAbstractButton *>(control)->text();
    if (text.isEmpty()) return {};
    const QStyle *style = control->style();
    const int indicator =
        style->pixelMetric(check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth, nullptr,
                           control) +
        style->pixelMetric(check ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing,
                           nullptr, control);
    return std::pair(control->size(),
                     QSize(indicator + metrics.horizontalAdvance(QString(text).remove(QLatin1Char('&'))),
                           metrics.height()));
}

bool textsFit(const QList<QWidget *> &controls, const QFont &font)
{
    const QFontMetrics metrics(font);
    return std::ranges::all_of(controls, [&metrics](const QWidget *control) {
        if (control->testAttribute(Qt::WA_SetFont)) return true;
        const auto text = textRoom(control, metrics);
        if (!text) return true;
        const auto &[room, needed] = *text;
        return needed.width() <= room.width() && needed.height() <= room.height();
    });
}

} // namespace

void fitTexts(QWidget *window, const QList<QWidget *> &controls)
{
    const QFont inherited = window->parentWidget() ? window->parentWidget()->font() : QApplication::font();
    QFont font = inherited;
    // Text widths do not follow the point size quite in step: each try is a quarter point smaller.
    while (!textsFit(controls, font) && font.pointSizeF() > 1)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    window->setFont(font == inherited ? QFont() : font);
}

int Records::findWindow(const QWidget *window) const
{
    for (int i = 0; i < m_windows.size(); ++i)
        if (m_windows[i].name == window->objectName()) return i;
    return -1;
}

int Records::addWindow(QWidget *window)
{
    LayoutRecord r;
    r.name = window->objectName();
    const QRect frame = window->frameGeometry();
    r.top = twipsY(frame.top());
    r.left = twipsX(frame.left());
    r.height = twipsY(frame.height());
    r.width = twipsX(frame.width());
    r.scaleHeight = twipsY(window->height());
    r.scaleWidth = twipsX(window->width());
    m_windows.append(r);
    const int index = int(m_windows.size()) - 1;
    for (QWidget *control : window->findChildren<QWidget *>())
        if (isNamedControl(control) && findControl(control, r.name) < 0) addControl(control, r.name);
    return index;
}

int Records::findControl(const QWidget *control, const QString &windowName) const
{
    const std::optional<int> index = arrayIndex(control);
    for (int i = 0; i < m_controls.size(); ++i) {
        const LayoutRecord &r = m_controls[i];
        if (r.parent == windowName && r.name == control->objectName() && (!index || *index == r.index))
            return i;
    }
    return -1;
}

int Records::addControl(QWidget *control, const QString &windowName)
{
    LayoutRecord r;
    r.name = control->objectName();
    r.index = arrayIndex(control).value_or(0);
    r.parent = windowName;
    r.top = twipsY(control->y());
    r.left = twipsX(control->x());
    r.height = twipsY(control->height());
    r.width = twipsX(control->width());
    m_controls.append(r);
    return int(m_controls.size()) - 1;
}

const LayoutRecord &Records::windowRecord(int index) const
{
    return m_windows.at(index);
}

const LayoutRecord &Records::controlRecord(int index) const
{
    return m_controls.at(index);
}

int Records::findOrAddWindow(QWidget *window)
{
    const int i = findWindow(window);
    return i >= 0 ? i : addWindow(window);
}

int Records::widthFactor(QWidget *window)
{
    const LayoutRecord &r = windowRecord(findOrAddWindow(window));
    return scaleFactor(Numeric::pixelsToTwipsX(window->width()), r.scaleWidth);
}

int Records::heightFactor(QWidget *window)
{
    const LayoutRecord &r = windowRecord(findOrAddWindow(window));
    return scaleFactor(Numeric::pixelsToTwipsY(window->height()), r.scaleHeight);
}

void Records::resizeControl(QWidget *control, QWidget *window)
{
    const int factorY = heightFactor(window);
    const int factorX = widthFactor(window);
    const int r = findControl(control, window->objectName());
    if (r < 0) return;
    const Geometry g = scaledGeometry(controlRecord(r), factorX, factorY);
    control->setGeometry(Numeric::twipsToPixelsX(g.left), Numeric::twipsToPixelsY(g.top),
                         Numeric::twipsToPixelsX(g.width), Numeric::twipsToPixelsY(g.height));
}

void Records::resizeControls(QWidget *window, const QList<QWidget *> &controls)
{
    for (QWidget *control : controls)
        resizeControl(control, window);
}

} // namespace ProportionalLayout
