// Check-box values: the grey state is Qt's partially checked state.
#include "main/checkboxvalue.h"

#include "platform/settings.h"

#include <QCheckBox>

namespace CheckBoxValue {

int value(const QCheckBox *box)
{
    // Any state other than Checked or PartiallyChecked gives 0.
    switch (box->checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    default:
        return 0;
    }
}

bool setValue(QCheckBox *box, const QString &text)
{
    bool ok = false;
    // Surrounding spaces are allowed, so " 1 " reads as 1; empty text or "1.0" leaves ok false.
    const int v = text.trimmed().toInt(&ok);
    if (!ok || v < 0 || v > 2) return false;
    box->setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    return true;
}

void store(const QCheckBox *box, const QString &section, const QString &key)
{
    const int stored = value(box);
    // A grey box writes nothing, so the stored value stays as it was.
    if (stored == 0 || stored == 1)
        Settings::saveSetting(Settings::ProgramName, section, key, QString::number(stored));
}

} // namespace CheckBoxValue
