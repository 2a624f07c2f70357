// Check-box values as the windows and the settings store use them: 0 clear, 1 ticked, 2 grey.
#pragma once

#include <QString>

class QCheckBox;

namespace CheckBoxValue {

int value(const QCheckBox *box);
// Sets the value from its text ("0", "1" or "2"); any other text is not a value and leaves the box as it is.
bool setValue(QCheckBox *box, const QString &text);
// Saves the value in the program's settings under section and key; a grey box saves nothing.
void store(const QCheckBox *box, const QString &section, const QString &key);

} // namespace CheckBoxValue
