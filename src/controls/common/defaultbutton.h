// DefaultButton: when a window's default button shows as the default, for the buttons that draw themselves.
#pragma once

class QWidget;

// As in a dialog: the window's default button shows as such unless the focus is on another push button of
// its window, which stands in for it meanwhile.
bool showsAsDefault(const QWidget *button, bool isDefault);
