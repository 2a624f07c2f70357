// modPublic (proportional layout): records in twips, factors in whole percent, moves in pixels at the edge.
#include "main/proportionallayout.h"

#include "platform/numeric.h"

#include <QList>
#include <QVariant>
#include <QWidget>

namespace modPublic {
namespace {

QList<LayoutRecord> &layoutForms()
{
    static QList<LayoutRecord> records;
    return records;
}

QList<LayoutRecord> &layoutControls()
{
    static QList<LayoutRecord> records;
    return records;
}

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

int findOrAddForm(QWidget *form)
{
    const int i = FindForm(form);
    return i >= 0 ? i : AddForm(form);
}

} // namespace

int ActualPos(int p)
{
    return p < 0 ? p + HiddenTabOffset : p;
}

int scaleFactor(double currentScale, int recordedScale)
{
    if (recordedScale == 0) return 100;
    return Numeric::toInt32(currentScale * 100).value_or(0) / recordedScale;
}

int scaledLength(int value, int factor)
{
    return int(qint64(value) * factor / 100);
}

Geometry scaledGeometry(const LayoutRecord &record, int factorX, int factorY, bool onHiddenTab)
{
    return {scaledLength(record.left, factorX) - (onHiddenTab ? HiddenTabOffset : 0),
            scaledLength(record.top, factorY), scaledLength(record.width, factorX),
            scaledLength(record.height, factorY)};
}

int FindForm(const QWidget *form)
{
    const QList<LayoutRecord> &forms = layoutForms();
    for (int i = 0; i < forms.size(); ++i)
        if (forms[i].name == form->objectName()) return i;
    return -1;
}

int AddForm(QWidget *form)
{
    LayoutRecord r;
    r.name = form->objectName();
    const QRect frame = form->frameGeometry();
    r.top = twipsY(frame.top());
    r.left = twipsX(frame.left());
    r.height = twipsY(frame.height());
    r.width = twipsX(frame.width());
    r.scaleHeight = twipsY(form->height());
    r.scaleWidth = twipsX(form->width());
    layoutForms().append(r);
    const int index = int(layoutForms().size()) - 1;
    for (QWidget *control : form->findChildren<QWidget *>())
        if (isNamedControl(control) && FindControl(control, r.name) < 0) AddControl(control, r.name);
    return index;
}

int FindControl(const QWidget *control, const QString &formName)
{
    const QList<LayoutRecord> &controls = layoutControls();
    const std::optional<int> index = arrayIndex(control);
    for (int i = 0; i < controls.size(); ++i) {
        const LayoutRecord &r = controls[i];
        if (r.parent == formName && r.name == control->objectName() && (!index || *index == r.index))
            return i;
    }
    return -1;
}

int AddControl(QWidget *control, const QString &formName)
{
    LayoutRecord r;
    r.name = control->objectName();
    r.index = arrayIndex(control).value_or(0);
    r.parent = formName;
    r.top = twipsY(control->y());
    r.left = ActualPos(twipsX(control->x()));
    r.height = twipsY(control->height());
    r.width = twipsX(control->width());
    layoutControls().append(r);
    return int(layoutControls().size()) - 1;
}

const LayoutRecord &formRecord(int index)
{
    return layoutForms().at(index);
}

const LayoutRecord &controlRecord(int index)
{
    return layoutControls().at(index);
}

int GetFactorX(QWidget *form)
{
    const LayoutRecord &r = formRecord(findOrAddForm(form));
    return scaleFactor(Numeric::pixelsToTwipsX(form->width()), r.scaleWidth);
}

float GetFactorY(QWidget *form)
{
    const LayoutRecord &r = formRecord(findOrAddForm(form));
    return float(scaleFactor(Numeric::pixelsToTwipsY(form->height()), r.scaleHeight));
}

void ResizeControl(QWidget *control, QWidget *form)
{
    const int factorY = int(GetFactorY(form));
    const int factorX = GetFactorX(form);
    const int r = FindControl(control, form->objectName());
    if (r < 0) return;
    const Geometry g = scaledGeometry(controlRecord(r), factorX, factorY, control->x() < 0);
    control->setGeometry(Numeric::twipsToPixelsX(g.left), Numeric::twipsToPixelsY(g.top),
                         Numeric::twipsToPixelsX(g.width), Numeric::twipsToPixelsY(g.height));
}

void resizeControls(QWidget *form, const QStringList &controlNames)
{
    for (const QString &name : controlNames)
        for (QWidget *control : form->findChildren<QWidget *>(name))
            ResizeControl(control, form);
}

} // namespace modPublic
