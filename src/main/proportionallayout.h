// ProportionalLayout: keeps a window's controls in proportion to the first layout it recorded, their texts
// in a font in which they fit.
#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace ProportionalLayout {

// The geometry of a window (with its inner size) or of a control, in twips, when it was first recorded.
struct LayoutRecord
{
    QString name;
    int index = 0;  // the control's index in its control array, 0 when it has none
    QString parent; // the window's name; "" for a window
    int top = 0, left = 0, height = 0, width = 0;
    int scaleHeight = 0, scaleWidth = 0; // a window's inner size; 0 for a control
};

// Where the room the layout gave a control is narrower or lower than its text (a label's, a check box's or
// an option button's) needs in the window's font, the window's controls get a smaller font, the largest in
// which every such text of them fits; where all fit, the font the window inherits. A control with a font
// of its own keeps it.
void fitTexts(QWidget *window, const QList<QWidget *> &controls);

// The records of the window that keeps them, in recording order; never removed or updated.
class Records
{
public:
    // The first call for a window records it and all its named controls at their current geometry (the
    // factor is then 100); later calls compare its inner size with that record.
    int widthFactor(QWidget *window);
    int heightFactor(QWidget *window);

    // Moves and sizes each of the window's controls in proportion, in this order; a control that was not
    // recorded stays.
    void resizeControls(QWidget *window, const QList<QWidget *> &controls);

private:
    void resizeControl(QWidget *control, QWidget *window);
    int findWindow(const QWidget *window) const;
    int addWindow(QWidget *window);
    int findControl(const QWidget *control, const QString &windowName) const;
    int addControl(QWidget *control, const QString &windowName);
    const LayoutRecord &windowRecord(int index) const;
    const LayoutRecord &controlRecord(int index) const;
    int findOrAddWindow(QWidget *window);

    QList<LayoutRecord> m_windows;
    QList<LayoutRecord> m_controls;
};

} // namespace ProportionalLayout
