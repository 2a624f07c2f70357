// StyledButton: the self-drawn push button of the system's windows, with hover, press, focus and toggle
// looks.
#pragma once

#include "controls/common/gdisurface.h"
#include "controls/common/propertybag.h"
#include "controls/styledbutton/styledbuttonface.h"

#include <QFont>
#include <QTimer>
#include <QWidget>
#include <memory>

class StyledButtonAbout;
class StyledButtonTip;
class WindowSubclasser;

class StyledButton : public QWidget
{
    Q_OBJECT
    // The properties a host or a designer sets by name; colours are 0x00BBGGRR, or a system colour with the
    // high bit set.
    Q_PROPERTY(int Style READ buttonStyle WRITE setButtonStyle)
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(QImage Icon READ icon WRITE setIcon)
    Q_PROPERTY(int IconAlign READ iconAlign WRITE setIconAlign)
    Q_PROPERTY(int IconSize READ iconSize WRITE setIconSize)
    Q_PROPERTY(int CaptionAlign READ captionAlign WRITE setCaptionAlign)
    Q_PROPERTY(int NonThemeStyle READ nonThemeStyle WRITE setNonThemeStyle)
    Q_PROPERTY(bool Enabled READ readEnabled WRITE setEnabled)
    Q_PROPERTY(bool ShowFocus READ showFocus WRITE setShowFocus)
    Q_PROPERTY(bool UseCustomColors READ useCustomColors WRITE setUseCustomColors)
    Q_PROPERTY(quint32 BackColor READ backColor WRITE setBackColor)
    Q_PROPERTY(quint32 HighlightColor READ highlightColor WRITE setHighlightColor)
    Q_PROPERTY(quint32 FontColor READ fontColor WRITE setFontColor)
    Q_PROPERTY(quint32 FontHighlightColor READ fontHighlightColor WRITE setFontHighlightColor)
    Q_PROPERTY(QString ToolTipText READ toolTipText WRITE setToolTipText)
    Q_PROPERTY(QString ToolTipTitle READ toolTipTitle WRITE setToolTipTitle)
    Q_PROPERTY(int ToolTipIcon READ toolTipIcon WRITE setToolTipIcon)
    Q_PROPERTY(int ToolTipType READ toolTipType WRITE setToolTipType)
    Q_PROPERTY(quint32 ToolTipBackColor READ toolTipBackColor WRITE setToolTipBackColor)
    Q_PROPERTY(quint32 ToolTipForeColor READ toolTipForeColor WRITE setToolTipForeColor)
    Q_PROPERTY(QFont Font READ font WRITE setFont)
    Q_PROPERTY(int ButtonType READ buttonType WRITE setButtonType)
    Q_PROPERTY(int MousePointer READ mousePointer WRITE setMousePointer)
    Q_PROPERTY(bool Value READ value WRITE setValue)
    Q_PROPERTY(quint32 MaskColor READ maskColor WRITE setMaskColor)
    Q_PROPERTY(bool UseMaskColor READ useMaskColor WRITE setUseMaskColor)
    Q_PROPERTY(bool RoundedBordersByTheme READ roundedBordersByTheme WRITE setRoundedBordersByTheme)
    Q_PROPERTY(bool RightToLeft READ rightToLeftText WRITE setRightToLeftText)
    Q_PROPERTY(bool Default READ isDefault WRITE setDefault)

public:
    explicit StyledButton(QWidget *parent = nullptr);
    ~StyledButton() override;

    // Every setter stores the value, reports it with propertyChanged and redraws; the notes say where a
    // setter also lays the button out or differs.

    // 0 to 4 the classic looks, 5 the system's windows, 6 the visual style (NonThemeStyle without one), 7 to
    // 10 the bevelled, thin-border, glossy and pill looks. Lays out.
    int buttonStyle() const { return m_face.style; }
    void setButtonStyle(int style);
    // "&" marks the access key. Lays out.
    QString caption() const { return m_face.caption; }
    void setCaption(const QString &caption);
    // A picture with an alpha channel counts as an icon, one without as a bitmap. Lays out.
    QImage icon() const { return m_face.icon; }
    void setIcon(const QImage &icon);
    // Placement of icon and caption: 0 centre, 1 left, 2 right, 3 top, 4 bottom. Lay out.
    int iconAlign() const { return m_face.iconAlign; }
    void setIconAlign(int align);
    int iconSize() const { return m_face.iconSize; }
    void setIconSize(int size);
    int captionAlign() const { return m_face.captionAlign; }
    void setCaptionAlign(int align);
    // Lays out.
    int nonThemeStyle() const { return m_face.nonThemeStyle; }
    void setNonThemeStyle(int style);
    // The button's own switch is QWidget's; setting it draws the button normal, or disabled. Reading it
    // through the property redraws the button.
    bool readEnabled();
    bool showFocus() const { return m_face.showFocus; }
    void setShowFocus(bool show);
    bool useCustomColors() const { return m_face.useCustomColors; }
    void setUseCustomColors(bool use);
    quint32 backColor() const { return m_face.backColor; }
    void setBackColor(quint32 colour);
    quint32 highlightColor() const { return m_face.highlightColor; }
    void setHighlightColor(quint32 colour);
    quint32 fontColor() const { return m_face.fontColor; }
    void setFontColor(quint32 colour);
    quint32 fontHighlightColor() const { return m_face.fontHighlightColor; }
    void setFontHighlightColor(quint32 colour);
    // The tooltip. The host's tooltip (QWidget's) holds the text while the pointer is off the button, the
    // button's own copy while it is over it; this reads whichever holds it. Setting it makes the tip window
    // at once, which takes the host's text into the button's copy in place of the one given: a host sets
    // the text through its own tooltip.
    QString toolTipText() const { return heldToolTip(); }
    void setToolTipText(const QString &text);
    // The tip's title and its icon: 0 none, 1 information, 2 warning, 3 error.
    QString toolTipTitle() const { return m_toolTipTitle; }
    void setToolTipTitle(const QString &title);
    int toolTipIcon() const { return m_toolTipIcon; }
    void setToolTipIcon(int icon);
    // 1 a balloon, anything else a rectangle.
    int toolTipType() const { return m_toolTipType; }
    void setToolTipType(int type);
    // 0 leaves the tip's own colour.
    quint32 toolTipBackColor() const { return m_toolTipBackColor; }
    void setToolTipBackColor(quint32 colour);
    quint32 toolTipForeColor() const { return m_toolTipForeColor; }
    void setToolTipForeColor(quint32 colour);
    // The font is QWidget's; setting it redraws, then reports. A font the button takes from its host is not
    // one set on it.
    // 0 push button, 1 toggle button, whose Value is its switch.
    int buttonType() const { return m_face.buttonType; }
    void setButtonType(int type);
    bool value() const { return m_face.value; }
    void setValue(bool value);
    // The pointer shown over the button: 0 the default, 1 arrow, 2 cross, 3 I-beam, 5 size all, 6 to 9 the
    // sizing arrows, 10 up arrow, 11 hourglass, 12 no drop, 13 arrow and hourglass, 14 arrow and question
    // mark. Setting it does not redraw.
    int mousePointer() const { return m_mousePointer; }
    void setMousePointer(int pointer);
    // The icon colour drawn transparent, where UseMaskColor is set.
    quint32 maskColor() const { return m_face.maskColor; }
    void setMaskColor(quint32 colour);
    bool useMaskColor() const { return m_face.useMaskColor; }
    void setUseMaskColor(bool use);
    // Style 6 takes the window shape the visual style gives the button.
    bool roundedBordersByTheme() const { return m_face.roundedBordersByTheme; }
    void setRoundedBordersByTheme(bool rounded);
    // The caption laid out right to left.
    bool rightToLeftText() const { return m_face.rightToLeft; }
    void setRightToLeftText(bool rightToLeft);
    // The window's default button, a host's choice that the bag does not keep (so nothing is reported). It
    // shows the default look of its style while the focus is on no other button of its window.
    bool isDefault() const { return m_default; }
    void setDefault(bool isDefault);

    Q_INVOKABLE static QString version() { return QStringLiteral("1.0"); }
    // Shows the about box, a top-most window of its own that any click on it hides.
    Q_INVOKABLE void about();
    // Opens a link with the desktop's program for it; above 32 when something was started.
    Q_INVOKABLE int openLink(const QString &link);
    // Draws the icon in grey at (x, y), width x height (0: its own size); false without an icon.
    bool paintIconGrayscale(GdiSurface &target, const QImage &icon, int x = 0, int y = 0, int height = 0,
                            int width = 0);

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
    // The tip window, from the pointer's entry until it leaves.
    StyledButtonTip *toolTipWindow() const { return m_tip.get(); }

signals:
    // A property changed by its setter, under the name a designer stores it by.
    void propertyChanged(const QString &name);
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
    void report(const char *name);
    template <typename T> void store(T &field, const T &value, const char *name)
    {
        field = value;
        report(name);
        refresh();
    }
    template <typename T> void storeAndLayOut(T &field, const T &value, const char *name)
    {
        field = value;
        report(name);
        layOut();
        refresh();
    }
    void applyMousePointer(int pointer);
    void updateDisplayAsDefault();
    bool isOverButton(const QPointF &point) const;
    // Takes the application object of the window the button sits in, which may be given it after the button
    // was made: its colours, visual styles and text engine.
    void findContext();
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
    QImage m_shownImage; // what the screen shows: the surface, or its drawing for a screen of more pixels
    std::unique_ptr<WindowSubclasser> m_subclasser;
    bool m_hover = false;
    int m_lastMouseButton = 0;
    bool m_afterDoubleClick = false;
    bool m_leaveTracked = false; // a leave is awaited
    bool m_pressSeen = false;
    bool m_newInstance = true;
    bool m_default = false;
    bool m_reading = false; // restoring from the bag, which reports nothing
    int m_accessKey = 0;

    QString m_toolTipText;
    QTimer m_tipDelay;
    std::unique_ptr<StyledButtonTip> m_tip;
    StyledButtonAbout *m_about = nullptr; // a child of the button, made at the first About
    QString m_toolTipTitle;
    int m_toolTipIcon = 0;
    int m_toolTipType = 1;
    quint32 m_toolTipBackColor = 0;
    quint32 m_toolTipForeColor = 0;
    int m_mousePointer = 0;
};
