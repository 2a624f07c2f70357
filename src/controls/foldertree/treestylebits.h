// TreeStyleBits: the tree-view style choices of the folder tree control, drawn by a proxy of the
// application's style.
#pragma once

#include <QModelIndex>
#include <QProxyStyle>
#include <functional>

struct TreeStyleChoices
{
    bool checkBoxes = false;
    bool fullRowSelect = false;
    bool hasButtons = false;
    bool hasLines = false;
    bool hideSelection = false;
    bool hotTracking = false;
};

// QTreeView has no switches for these; its style decides how branches, selection and hover look. This proxy
// draws them as the choices ask: expand buttons or none, dotted branch lines, the selection over the whole
// row or only the item, hidden while the tree lacks the focus, and the item under the pointer underlined in
// the hot-tracking colour. A folder known to hold no folders gets no button. Check boxes are the tree's
// delegate's (TreeCheckBoxes).
class TreeStyleBits : public QProxyStyle
{
public:
    TreeStyleBits();

    void setChoices(const TreeStyleChoices &choices) { m_choices = choices; }
    const TreeStyleChoices &choices() const { return m_choices; }
    // Whether the item is known to have no children, asked for each item that may have some.
    using ChildlessTest = std::function<bool(const QModelIndex &)>;
    void setChildlessTest(ChildlessTest test) { m_childless = std::move(test); }

    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;

private:
    TreeStyleChoices m_choices;
    ChildlessTest m_childless;
};
