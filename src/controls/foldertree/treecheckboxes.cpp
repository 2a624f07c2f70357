// TreeCheckBoxes: a check indicator drawn by the style before each item, toggled as a checkable item is.
#include "controls/foldertree/treecheckboxes.h"

#include <QApplication>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>

QString TreeCheckBoxes::folderOf(const QModelIndex &index)
{
    return index.data(QFileSystemModel::FilePathRole).toString();
}

void TreeCheckBoxes::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // While the boxes are hidden, the option stays as the base delegate leaves it, so no indicator
    // is drawn or laid out.
    if (!m_shown) return;
    option->features |= QStyleOptionViewItem::HasCheckIndicator;
    // The state comes from this delegate's set of folder paths, not from the model.
    option->checkState = isChecked(index) ? Qt::Checked : Qt::Unchecked;
}

QRect TreeCheckBoxes::boxRect(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The copy gets the check-indicator feature from initStyleOption, so the style places the box
    // exactly where it is drawn.
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QWidget *widget = option.widget;
    const QStyle *style = widget ? widget->style() : QApplication::style();
    return style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &item, widget);
}

bool TreeCheckBoxes::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                                 const QModelIndex &index)
{
    // Hidden boxes or an invalid index leave every event to the base delegate.
    if (!m_shown || !index.isValid()) return QStyledItemDelegate::editorEvent(event, model, option, index);
    switch (event->type()) {
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // Only a left-button release inside the box goes on to toggle; other releases return
        // false, so the tree keeps its own handling, such as selecting.
        if (mouse->button() != Qt::LeftButton ||
            !boxRect(option, index).contains(mouse->position().toPoint()))
            return false;
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // A press or double click on the box is taken, so that the box ticks once, at the release.
        return boxRect(option, index).contains(static_cast<QMouseEvent *>(event)->position().toPoint());
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Only Space and Select toggle the current folder; other keys go on to the tree.
        if (key != Qt::Key_Space && key != Qt::Key_Select) return false;
        break;
    }
    default:
        return false;
    }
    const QString folder = folderOf(index);
    // remove reports whether the folder was ticked, so one call clears a ticked folder and an
    // unticked one is inserted, which toggles it.
    if (!m_checked.remove(folder)) m_checked.insert(folder);
    // The model is never told of the change, so the view is repainted here to show the new state.
    if (option.widget) const_cast<QWidget *>(option.widget)->update();
    return true;
}
