// Form6: the settings window: start folder and include-subfolders option. Loaded hidden at start, where the
// main window reads its option.
#pragma once

#include <QWidget>

class QCheckBox;

class Form6 : public QWidget
{
    Q_OBJECT
public:
    explicit Form6(QWidget *parent = nullptr);

    QCheckBox *CheckBox1 = nullptr; // "Include subfolders"

private:
    void Form_Load();
};
