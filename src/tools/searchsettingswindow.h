// SearchSettingsWindow: the "Search Settings" window: further search options, shown afresh each time and
// steering nothing; OK closes it.
#pragma once

#include <QWidget>

class SearchSettingsWindow : public QWidget
{
    Q_OBJECT
public:
    explicit SearchSettingsWindow(QWidget *parent = nullptr);
};
