// TreeCheckBoxes: the check box before each folder of the borrowed tree while the CheckBoxes choice is on.
#pragma once

#include <QSet>
#include <QStyledItemDelegate>

// The tree's model has no check states of its own, so the boxes and what they hold live here, by folder:
// a click on a box, or Space on the current folder, ticks or clears it.
class TreeCheckBoxes : public QStyledItemDelegate
{
public:
    explicit TreeCheckBoxes(QObject *parent = nullptr) : QStyledItemDelegate(parent) {}

    void setShown(bool shown) { m_shown = shown; }
    bool isShown() const { return m_shown; }
    bool isChecked(const QModelIndex &index) const { return m_checked.contains(folderOf(index)); }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    static QString folderOf(const QModelIndex &index);
    QRect boxRect(const QStyleOptionViewItem &option, const QModelIndex &index) const;

    bool m_shown = false;
    QSet<QString> m_checked;
};
