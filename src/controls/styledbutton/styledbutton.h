// StyledButton: the self-drawn push button of the system's windows, with hover, press, focus and toggle
// looks.
#pragma once

#include "controls/common/gdisurface.h"
#include "controls/common/propertybag.h"
#include "controls/styledbutton/styledbuttonface.h"

#include <QTimer>
#include <QWidget>
#include <memory>

class WindowSubclasser;

class StyledButton : public QWidget
{
    Q_OBJECT
public:
    explicit StyledButton(QWidget *parent = nullptr);
    ~StyledButton() override;

    QString caption() const { return m_face.caption; }
    void setCaption(const QString &caption);
    // The tooltip as the host sees it; while the pointer is over the button the button holds it and this
    // reads "".
    QString toolTipText() const { return toolTip(); }
    // Sets the tooltip as a restore from the bag leaves it: the host's and the button's copy alike.
    void setToolTipText(const QString &text);

    // The pointer shown over the button: 0 the default, 1 arrow, 2 cross, 3 I-beam, 5 size all, 6 to 9 the
    // sizing arrows, 10 up arrow, 11 hourglass, 12 no drop, 13 arrow and hourglass, 14 arrow and question
    // mark.
    int mousePointer() const { return m_mousePointer; }
    void setMousePointer(int pointer);
    // The window's default button. It shows the default look while the focus is on no other button of its
    // window.
    bool isDefault() const { return m_default; }
    void setDefault(bool isDefault);

    // Restores the design-time properties, starts hover tracking and lays the button out. A host that sets
    // the tooltip does so after this, since the bag's tooltip replaces the host's.
    void readProperties(const PropertyBag &bag);
    void writeProperties(PropertyBag &bag) const;

    // Redraws the whole face.
    void refresh();
    // The display state (normal, hot, pressed, disabled) and the drawn face, as the user sees them.
    int state() const { return m_face.state; }
    bool isHovered() const { return m_hover; }
    const GdiSurface &surface() const { return m_surface; }

signals:
    void Click();
    void MouseEnter();
    void MouseLeave();
    // After every redraw of the face.
    void redrawn();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    friend class StyledButtonAccessible;

    void initProperties();
    void startHoverTracking();
    void onSubclassedEvent(bool before, QEvent *event);
    void mouseLeft();
    void applyMousePointer(int pointer);
    void updateDisplayAsDefault();
    bool isOverButton(const QPointF &point) const;
    void layOut();
    void applyWindowRegion();
    void updateAccessKey();
    void pressLeft();
    void clickLogic();
    void accessKeyPress();
    void createToolTip();
    void destroyToolTip();
    QString heldToolTip() const { return toolTip().isEmpty() ? m_toolTipText : toolTip(); }

    StyledButtonFace m_face;
    GdiSurface m_surface;
    std::unique_ptr<WindowSubclasser> m_subclasser;
    bool m_hover = false;
    int m_lastMouseButton = 0;
    bool m_afterDoubleClick = false;
    bool m_leaveTracked = false; // a leave is awaited
    bool m_pressSeen = false;
    bool m_newInstance = true;
    bool m_default = false;
    int m_accessKey = 0;

    QString m_toolTipText;
    bool m_toolTipActive = false;
    QTimer m_tipDelay;
    QString m_toolTipTitle;
    int m_toolTipIcon = 0;
    int m_toolTipType = 1;
    quint32 m_toolTipBackColor = 0;
    quint32 m_toolTipForeColor = 0;
    int m_mousePointer = 0;
};
