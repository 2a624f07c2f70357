// TagSelector: the option buttons that choose one XP tag, one for each tag of the tag table and in its order,
// made in the frame or panel that holds them; the window places them.
#pragma once

#include <QObject>
#include <QString>
#include <vector>

class QRadioButton;
class QWidget;

class TagSelector : public QObject
{
    Q_OBJECT
public:
    // The options are named namePrefix1, namePrefix2, ... in the table's order; none is checked.
    TagSelector(QWidget *parent, const QString &namePrefix);

    const std::vector<QRadioButton *> &options() const { return m_options; }
    // The tag of the checked option; 0 while none is checked.
    int chosenTag() const;
    // Checks the tag's option; quietly, that option does not say it was chosen.
    void choose(int tag);
    void chooseQuietly(int tag);

signals:
    // An option was checked: by a click, a key, an assistive tool or the program.
    void chosen(int tag);
    // An option was clicked.
    void clicked(int tag);

private:
    std::vector<QRadioButton *> m_options;
};
