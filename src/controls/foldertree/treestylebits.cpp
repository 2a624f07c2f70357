// TreeStyleBits: branches, selection and hover of the folder tree drawn as the control's choices ask.
#include "controls/foldertree/treestylebits.h"

#include "platform/appcontext.h"
#include "platform/bgr.h"
#include "platform/syscolors.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QWidget>

TreeStyleBits::TreeStyleBits() : QProxyStyle(nullptr) {}

int TreeStyleBits::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                             QStyleHintReturn *returnData) const
{
    if (hint == SH_ItemView_ShowDecorationSelected) return m_choices.fullRowSelect;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void TreeStyleBits::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                  const QWidget *widget) const
{
    if (element != PE_IndicatorBranch) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    QStyleOption branch = *option;
    if (m_choices.hasLines) {
        // Dotted lines from the parent's branch down past the siblings and across to each item.
        const QRect &r = option->rect;
        const int midX = r.left() + r.width() / 2;
        const int midY = r.top() + r.height() / 2;
        painter->save();
        painter->setPen(QPen(option->palette.color(QPalette::Dark), 1, Qt::DotLine));
        if (option->state & State_Item) painter->drawLine(midX, midY, r.right(), midY);
        if (option->state & (State_Item | State_Sibling))
            painter->drawLine(midX, r.top(), midX, (option->state & State_Sibling) ? r.bottom() : midY);
        painter->restore();
    }
    // The base style draws a branch's button only for items with children, and nothing else that matters.
    // The item of a branch is the one just right of it.
    const auto *view = qobject_cast<const QAbstractItemView *>(widget);
    const bool childless =
        (option->state & State_Children) && m_childless && view &&
        m_childless(view->indexAt(QPoint(option->rect.right() + 2, option->rect.center().y())));
    if (!m_choices.hasButtons || childless) branch.state &= ~(State_Children | State_Open);
    QProxyStyle::drawPrimitive(element, &branch, painter, widget);
}

void TreeStyleBits::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                const QWidget *widget) const
{
    const auto *item = qstyleoption_cast<const QStyleOptionViewItem *>(option);
    if (element != CE_ItemViewItem || !item) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    QStyleOptionViewItem look = *item;
    const bool focused = widget && widget->hasFocus();
    if (m_choices.hideSelection && !focused) look.state &= ~State_Selected;
    if (look.state & State_MouseOver) {
        look.state &= ~State_MouseOver;
        if (m_choices.hotTracking) {
            look.font.setUnderline(true);
            const QColor hot = Bgr::toQColor(SysColors::get(AppContext::of(widget), SysColors::HotLight));
            look.palette.setColor(QPalette::Text, hot);
        }
    }
    QProxyStyle::drawControl(element, &look, painter, widget);
}
