// SchemeButton: the self-drawn push button of the picture navigation and command buttons, drawn by button
// type in one of four colour schemes, with hover found by polling the pointer.
#pragma once

#include "controls/common/gdisurface.h"
#include "controls/schemebutton/schemebuttontype.h"
#include "controls/schemebutton/schemepainter.h"

#include <QFont>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <functional>

class PropertyBag;

class SchemeButton : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool Default READ isDefault WRITE setDefault)
public:
    explicit SchemeButton(QWidget *parent = nullptr);

    QString caption() const { return m_look.caption; }
    void setCaption(const QString &caption);
    // The container's tooltip, shown by Windows' tooltip.
    QString toolTipText() const { return toolTip(); }
    void setToolTipText(const QString &text);
    // Enabled is QWidget's own setEnabled(); the button follows it.

    // Restores the properties a host stored for this instance, or stores them.
    void readProperties(const PropertyBag &bag);
    void writeProperties(PropertyBag &bag) const;

    quint32 backColor() const { return m_backColor; }
    void setBackColor(quint32 colour) { setColour(m_backColor, colour, "BCOL"); }
    quint32 backOver() const { return m_backOver; }
    void setBackOver(quint32 colour) { setColour(m_backOver, colour, "BCOLO"); }
    quint32 foreColor() const { return m_foreColor; }
    void setForeColor(quint32 colour) { setColour(m_foreColor, colour, "FCOL"); }
    quint32 foreOver() const { return m_foreOver; }
    void setForeOver(quint32 colour) { setColour(m_foreOver, colour, "FCOLO"); }
    quint32 maskColor() const { return m_maskColor; }
    void setMaskColor(quint32 colour) { setColour(m_maskColor, colour, "MCOL"); }
    int buttonType() const { return m_look.buttonType; }
    void setButtonType(int type);
    int colorScheme() const { return m_look.colorScheme; }
    void setColorScheme(int scheme);
    void setCaptionFont(const QFont &font);
    void setFontBold(bool bold);
    void setFontItalic(bool italic);
    void setFontUnderline(bool underline);
    int fontSize() const;
    void setFontSize(float size);
    void setFontName(const QString &name);
    bool showFocusRect() const { return m_look.showFocusRect; }
    void setShowFocusRect(bool show);
    // Windows' pointer numbers: 0 default, 1 arrow, 99 the custom mouse icon.
    int mousePointer() const { return m_mousePointer; }
    void setMousePointer(int pointer);
    QImage mouseIcon() const { return m_mouseIcon; }
    void setMouseIcon(const QImage &icon);
    bool handPointer() const { return m_handPointer; }
    void setHandPointer(bool hand);
    bool softBevel() const { return m_look.softBevel; }
    void setSoftBevel(bool soft);
    QImage pictureNormal() const { return m_look.pictureNormal; }
    // sharp, when given, is the same picture drawn for a screen of more pixels (its devicePixelRatio tells
    // how many), which otherwise shows the picture enlarged.
    void setPictureNormal(const QImage &picture, const QImage &sharp = QImage());
    QImage pictureOver() const { return m_look.pictureOver; }
    void setPictureOver(const QImage &picture);
    int picturePosition() const { return m_look.picturePosition; }
    void setPicturePosition(int position);
    bool useMaskColor() const { return m_look.useMaskColor; }
    void setUseMaskColor(bool use);
    bool useGreyscale() const { return m_look.useGreyscale; }
    void setUseGreyscale(bool grey);
    int specialEffect() const { return m_look.specialEffect; }
    void setSpecialEffect(int effect);
    bool checkBoxBehaviour() const { return m_checkBoxBehaviour; }
    void setCheckBoxBehaviour(bool check);
    bool value() const { return m_value; }
    void setValue(bool value);
    static QString version() { return QStringLiteral("2.0.6"); }
    // The window's default button, a host's choice that the bag does not keep (so nothing is reported). Types
    // 2, 3 and 14 show the default look while the focus is on no other button of the window.
    bool isDefault() const { return m_default; }
    void setDefault(bool isDefault);

    // Stops drawing until refresh() or the next show; property changes are still stored.
    void disableRefresh();
    void refresh();

    // The access key the caption marks, or a null character.
    QChar accessKey() const { return m_accessKey; }
    // Clicks the button as its access key does (nothing while disabled).
    void press();

signals:
    void Click();
    // Buttons: 1 left, 2 right, 4 middle; shift: 1 Shift, 2 Ctrl, 4 Alt; x and y in pixels.
    void MouseDown(int button, int shift, float x, float y);
    void MouseMove(int button, int shift, float x, float y);
    void MouseUp(int button, int shift, float x, float y);
    // The key codes may be changed by a handler connected directly; the button goes on with the new value.
    void KeyPress(int &keyAscii);
    void KeyDown(int &keyCode, int &shift);
    void KeyUp(int &keyCode, int &shift);
    void MouseOver();
    void MouseOut();
    // A property changed and should be stored with the host (the bag key, except "PICO" for the hover
    // picture).
    void propertyChanged(const QString &key);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    enum State : int { Up = 0, Down = 2 };

    bool ownEnabled() const { return !testAttribute(Qt::WA_ForceDisabled); }
    void mouseDown(int button, int shift, float x, float y);
    void onClick();
    void onOverTimer();
    bool isMouseOver() const;

    SchemeColors::Palette colorsFor(quint32 backColor) const;
    void setColors() { m_look.colors = colorsFor(m_backColor); }
    void updateDisplayAsDefault();
    void setAccessKeys();
    void calcTextRect();
    void resizeStep();
    void captureParentBackground();
    void redraw(int state, bool force);
    void redrawLast() { redraw(m_lastState, true); }
    void report(const char *key)
    {
        if (!m_reading) emit propertyChanged(QString::fromLatin1(key));
    }
    void setColour(quint32 &field, quint32 colour, const char *key);
    void applyHandPointer(bool hand);
    void applyCursor();

    // What a drawing pass shows: the properties it draws and the state of the input.
    SchemePainter::Look m_look;
    quint32 m_backColor = 0, m_backOver = 0, m_foreColor = 0, m_foreOver = 0, m_maskColor = 0xC0C0C0;
    bool m_handPointer = false;
    int m_mousePointer = 0;
    QImage m_mouseIcon;
    bool m_captionIsName = true; // a new instance shows its instance name until given a caption
    QChar m_accessKey;
    int m_shortcutId = 0;
    int m_lastButton = 0;
    int m_lastKey = 0;
    int m_lastState = Up;
    QString m_lastCaption;
    bool m_shown = true;
    // The own switch as last stored or reported: a redraw on losing the focus updates the look first.
    bool m_enabledSwitch = true;
    bool m_default = false;
    bool m_checkBoxBehaviour = false;
    bool m_value = false;
    bool m_afterDoubleClick = false;
    bool m_reading = false;
    bool m_capturing = false; // the parent's pixels under a see-through button are being copied

    QTimer m_overTimer;
    GdiSurface m_surface;
    QImage m_shownImage; // what the screen shows: the surface, or its drawing for a screen of more pixels
};
