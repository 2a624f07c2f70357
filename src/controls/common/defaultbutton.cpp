// DefaultButton: the push buttons of a window are Qt's own and the two self-drawn ones.
#include "controls/common/defaultbutton.h"

#include <QApplication>
#include <QWidget>

bool showsAsDefault(const QWidget *button, bool isDefault)
{
    if (!isDefault) return false;
    const QWidget *focus = QApplication::focusWidget();
    const bool otherButtonFocused = focus && focus != button && focus->window() == button->window() &&
                                    (focus->inherits("QPushButton") || focus->inherits("StyledButton") ||
                                     focus->inherits("SchemeButton"));
    return !otherButtonFocused;
}
