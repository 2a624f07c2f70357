// StyledButton: input handling in the order the button's users and hosts rely on; drawing is the painter's.
#include "controls/styledbutton/styledbutton.h"

#include "controls/common/defaultbutton.h"
#include "controls/common/mousepointer.h"
#include "controls/common/screenratio.h"
#include "controls/styledbutton/styledbuttonabout.h"
#include "controls/styledbutton/styledbuttonaccessible.h"
#include "controls/styledbutton/styledbuttonpainter.h"
#include "controls/styledbutton/styledbuttonprimitives.h"
#include "controls/styledbutton/styledbuttontip.h"
#include "core/numeric.h"
#include "platform/appcontext.h"
#include "platform/messagehook.h"
#include "platform/shell.h"
#include "platform/syscolors.h"

#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QShortcutEvent>
#include <QStyle>
#include <QStyleHints>

namespace {

// Button numbers as the button's click logic counts them.
int buttonNumber(Qt::MouseButton button)
{
    // Only the left, right and middle buttons get numbers; any other button maps to 0, which
    // clickLogic treats like the right and middle buttons and ignores, since it acts only on 1.
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

} // namespace

StyledButton::StyledButton(QWidget *parent) : QWidget(parent)
{
    // The static local is initialised once per process, so the accessibility factory is installed
    // by the first button made and skipped for every later one; the comma expression only gives
    // the call a bool to hold.
    static const bool accessible = (QAccessible::installFactory(&StyledButtonAccessible::factory), true);
    Q_UNUSED(accessible);
    // The system colours follow a new application palette, seeded again once for all buttons.
    SysColors::followPalette(AppContext::of(this));
    // Strong focus lets the button take focus by Tab and by click, and focusInEvent and
    // focusOutEvent then set the face's hasFocus flag.
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent always covers the widget with m_shownImage, so Qt is told it need not clear the
    // area first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The tip keeps the system tooltip's timing: it shows once the pointer has rested for a double-click
    // time, also while the host window is not the active one, and hides after ten of them.
    m_tipDelay.setSingleShot(true);
    // The tip is placed 16 pixels below the pointer's screen position. With a 500 ms double-click
    // interval it appears after 500 ms and hides after 5000 ms.
    connect(&m_tipDelay, &QTimer::timeout, this, [this] {
        if (m_tip && !m_toolTipText.isEmpty())
            m_tip->showAt(QCursor::pos() + QPoint(0, 16),
                          10 * QGuiApplication::styleHints()->mouseDoubleClickInterval());
    });
    // The text engine is bound to both the application context and the font; findContext and the
    // FontChange branch of changeEvent bind it again when either changes.
    m_surface.setTextEngine(textEngineFor(AppContext::of(this), font()));
    // Fills the new-instance values; a restored button has them overwritten by readProperties.
    initProperties();
    // A new button is captioned with its name, which a host gives it after making it.
    connect(this, &QObject::objectNameChanged, this, [this](const QString &name) {
        // Once setCaption or readProperties has cleared m_newInstance, renaming the object no
        // longer changes the caption.
        if (!m_newInstance) return;
        // The caption is only stored here; it appears at the next layOut or refresh.
        m_face.caption = name;
        updateAccessKey();
    });
    // Any focus move in the application can change whether this button shows as default;
    // updateDisplayAsDefault redraws only when that answer changes.
    connect(qApp, &QApplication::focusChanged, this, &StyledButton::updateDisplayAsDefault);
}

StyledButton::~StyledButton() = default;

// Sets fields only: it reports nothing and neither lays out nor draws. The four colours are the
// system-colour codes translated through the button's application context.
void StyledButton::initProperties()
{
    AppContext *app = AppContext::of(this);
    m_face.style = 0;
    m_face.caption = objectName();
    m_face.iconSize = 16;
    m_face.icon = QImage();
    m_face.captionFormat = 0x11;
    m_face.enabled = true;
    m_face.showFocus = false;
    m_face.useCustomColors = false;
    m_face.backColor = SysColors::translate(app, 0x8000000F);
    m_face.highlightColor = SysColors::translate(app, 0x8000000D);
    m_face.fontColor = SysColors::translate(app, 0x80000012);
    m_face.fontHighlightColor = SysColors::translate(app, 0x80000012);
    // Type 1 is the value createToolTip checks when it builds the tip window.
    m_toolTipType = 1;
    m_face.captionAlign = 0;
    m_face.iconAlign = 1;
    m_face.styleMargin = 4;
}

// While readProperties runs, m_reading is set, so restoring a saved button emits no
// propertyChanged for each field.
void StyledButton::report(const char *name)
{
    if (!m_reading) emit propertyChanged(QString::fromLatin1(name));
}

void StyledButton::setButtonStyle(int style)
{
    m_face.style = style;
    report("Style");
    // Layout and drawing run twice. The second pass starts from the size, mask and surface that
    // the first pass left for the new style.
    for (int pass = 0; pass < 2; ++pass) {
        layOut();
        refresh();
    }
}

void StyledButton::setCaption(const QString &caption)
{
    // A caption set explicitly ends the rule of following the object name, so a later rename
    // leaves it alone.
    m_newInstance = false;
    m_face.caption = caption;
    updateAccessKey();
    report("Caption");
    layOut();
    refresh();
}

void StyledButton::setIcon(const QImage &icon)
{
    storeAndLayOut(m_face.icon, icon, "Icon");
}

void StyledButton::setIconAlign(int align)
{
    storeAndLayOut(m_face.iconAlign, align, "IconAlign");
}

void StyledButton::setIconSize(int size)
{
    // The size is cut to 16 bits, the width writeProperties saves it in; for example 70000 becomes
    // 4464.
    storeAndLayOut(m_face.iconSize, int(qint16(size)), "IconSize");
}

void StyledButton::setCaptionAlign(int align)
{
    storeAndLayOut(m_face.captionAlign, align, "CaptionAlign");
}

void StyledButton::setNonThemeStyle(int style)
{
    storeAndLayOut(m_face.nonThemeStyle, style, "NonThemeStyle");
}

bool StyledButton::readEnabled()
{
    // Reading the property also redraws the button before returning the stored flag.
    refresh();
    return m_face.enabled;
}

void StyledButton::setShowFocus(bool show)
{
    store(m_face.showFocus, show, "ShowFocus");
}

void StyledButton::setUseCustomColors(bool use)
{
    store(m_face.useCustomColors, use, "UseCustomColors");
}

void StyledButton::setBackColor(quint32 colour)
{
    store(m_face.backColor, colour, "BackColor");
}

void StyledButton::setHighlightColor(quint32 colour)
{
    store(m_face.highlightColor, colour, "HighlightColor");
}

void StyledButton::setFontColor(quint32 colour)
{
    store(m_face.fontColor, colour, "FontColor");
}

void StyledButton::setFontHighlightColor(quint32 colour)
{
    store(m_face.fontHighlightColor, colour, "FontHighlightColor");
}

void StyledButton::setToolTipText(const QString &text)
{
    m_toolTipText = text;
    createToolTip();
    report("ToolTipText");
    refresh();
}

void StyledButton::setToolTipTitle(const QString &title)
{
    store(m_toolTipTitle, title, "TooltipTitle");
}

void StyledButton::setToolTipIcon(int icon)
{
    store(m_toolTipIcon, icon, "TooltipIcon");
}

void StyledButton::setToolTipType(int type)
{
    store(m_toolTipType, type, "ToolTipType");
}

void StyledButton::setToolTipBackColor(quint32 colour)
{
    store(m_toolTipBackColor, colour, "ToolTipBackColor");
}

void StyledButton::setToolTipForeColor(quint32 colour)
{
    store(m_toolTipForeColor, colour, "ToolTipForeColor");
}

void StyledButton::setButtonType(int type)
{
    store(m_face.buttonType, type, "ButtonType");
}

void StyledButton::setValue(bool value)
{
    store(m_face.value, value, "Value");
}

void StyledButton::setMaskColor(quint32 colour)
{
    store(m_face.maskColor, colour, "MaskColor");
}

void StyledButton::setUseMaskColor(bool use)
{
    store(m_face.useMaskColor, use, "UseMaskColor");
}

void StyledButton::setRoundedBordersByTheme(bool rounded)
{
    store(m_face.roundedBordersByTheme, rounded, "RoundedBordersByTheme");
}

void StyledButton::setRightToLeftText(bool rightToLeft)
{
    store(m_face.rightToLeft, rightToLeft, "bRTLText");
}

void StyledButton::about()
{
    // The about window is made on first use, with the button as its parent, and reused on later
    // calls.
    if (!m_about) m_about = new StyledButtonAbout(this);
    m_about->showAbout(version());
}

int StyledButton::openLink(const QString &link)
{
    // The shell's codes: above 32 when it started something, 31 when nothing takes the link.
    return Shell::open(link, this) ? 33 : 31;
}

bool StyledButton::paintIconGrayscale(GdiSurface &target, const QImage &icon, int x, int y, int height,
                                      int width)
{
    return StyledButtonPrimitives::paintIconGrayscale(target, icon, x, y, height, width);
}

void StyledButton::readProperties(const PropertyBag &bag)
{
    // Suppresses report until the end of the restore, so no field raises propertyChanged.
    m_reading = true;
    using namespace SysColors;
    // Fallback colours are the current system colours of this button's application context.
    const auto get = [app = AppContext::of(this)](int index) { return SysColors::get(app, index); };
    const auto colour = [&bag](const char *key, quint32 fallback) {
        // The stored value is read as a 64-bit integer and cut to 32 bits, so a stored -1 becomes
        // 0xFFFFFFFF.
        return quint32(bag.readProperty(key, fallback).toLongLong());
    };
    // A restored instance starts from zero fields, not from the new-instance values.
    m_newInstance = false;
    m_face.styleMargin = 0;
    m_face.captionFormat = 0;
    m_face.state = ButtonState::Normal;
    m_face.icon = bag.readProperty("Icon", QImage()).value<QImage>();
    // The key names and default values here must match writeProperties exactly, including
    // spellings such as "USeCustomColors" and "iNonThemeStyle", or a saved value is lost on
    // reading.
    m_face.style = bag.readProperty("Style", 3).toInt();
    m_face.caption = bag.readProperty("Caption", "StyledButton").toString();
    m_face.iconSize = bag.readProperty("IconSize", 16).toInt();
    m_face.captionAlign = bag.readProperty("CaptionAlign", 0).toInt();
    m_face.iconAlign = bag.readProperty("IconAlign", 1).toInt();
    m_face.nonThemeStyle = bag.readProperty("iNonThemeStyle", 5).toInt();
    m_face.enabled = bag.readProperty("Enabled", true).toBool();
    // m_face.enabled is set first, so the EnabledChange this causes finds nothing new in
    // changeEvent and neither redraws nor reports.
    setEnabled(m_face.enabled);
    m_face.showFocus = bag.readProperty("ShowFocus", false).toBool();
    m_face.useCustomColors = bag.readProperty("USeCustomColors", false).toBool();
    m_face.backColor = colour("BackColor", get(ButtonFace));
    m_face.highlightColor = colour("HighlightColor", get(Highlight));
    m_face.fontColor = colour("FontColor", get(ButtonText));
    m_face.fontHighlightColor = colour("FontHighlightColor", get(ButtonText));
    setToolTip(bag.readProperty("ToolTipText", m_toolTipText).toString());
    m_toolTipText = bag.readProperty("ToolTipText", QString()).toString();
    m_toolTipTitle = bag.readProperty("Tooltiptitle", QString()).toString();
    m_toolTipIcon = bag.readProperty("ToolTipIcon", 0).toInt();
    m_toolTipType = bag.readProperty("ToolTipType", 1).toInt();
    m_toolTipBackColor = colour("ttBackColor", get(InfoText));
    m_toolTipForeColor = colour("ttForeColor", get(InfoBackground));
    // Without a stored font the button keeps following its host's.
    if (bag.contains("Font")) setFont(bag.readProperty("Font").value<QFont>());
    m_face.buttonType = bag.readProperty("ButtonType", 0).toInt();
    m_face.value = bag.readProperty("Value", false).toBool();
    m_face.useMaskColor = bag.readProperty("UseMaskColor", false).toBool();
    m_face.maskColor = colour("MaskColor", 0xC0C0C0);
    // Uses applyMousePointer rather than the setter, so restoring the pointer reports nothing.
    applyMousePointer(bag.readProperty("MousePointer", 0).toInt());
    m_face.roundedBordersByTheme = bag.readProperty("RoundedBordersByTheme", true).toBool();
    // writeProperties stores the flag as -1 or 0; any nonzero value reads as true.
    m_face.rightToLeft = bag.readProperty("bRTLText", false).toInt() != 0;
    updateAccessKey();
    m_reading = false;
    // Hover tracking starts only after the restore; startHoverTracking does nothing on a second
    // call.
    startHoverTracking();
    // Lays out and draws once with all the restored fields, rather than once per field.
    layOut();
}

void StyledButton::writeProperties(PropertyBag &bag) const
{
    using namespace SysColors;
    const auto get = [app = AppContext::of(this)](int index) { return SysColors::get(app, index); };
    bag.writeProperty("Icon", m_face.icon);
    // Style and IconSize are saved as 16-bit integers, matching the cut in setIconSize.
    bag.writeProperty("Style", qint16(m_face.style), 3);
    bag.writeProperty("Caption", m_face.caption, QString(""));
    bag.writeProperty("IconSize", qint16(m_face.iconSize), 16);
    bag.writeProperty("IconAlign", m_face.iconAlign, 1);
    bag.writeProperty("CaptionAlign", m_face.captionAlign, 0);
    bag.writeProperty("iNonThemeStyle", m_face.nonThemeStyle, 5);
    bag.writeProperty("Enabled", m_face.enabled, true);
    bag.writeProperty("ShowFocus", m_face.showFocus, false);
    bag.writeProperty("USeCustomColors", m_face.useCustomColors, false);
    bag.writeProperty("BackColor", m_face.backColor, get(ButtonFace));
    bag.writeProperty("HighlightColor", m_face.highlightColor, get(Highlight));
    bag.writeProperty("FontColor", m_face.fontColor, get(ButtonText));
    bag.writeProperty("FontHighlightColor", m_face.fontHighlightColor, get(ButtonText));
    bag.writeProperty("ToolTipText", m_toolTipText, toolTip());
    bag.writeProperty("Tooltiptitle", m_toolTipTitle);
    bag.writeProperty("ToolTipIcon", m_toolTipIcon);
    bag.writeProperty("ToolTipType", m_toolTipType);
    bag.writeProperty("ttBackColor", m_toolTipBackColor, get(InfoText));
    bag.writeProperty("ttForeColor", m_toolTipForeColor, get(InfoBackground));
    bag.writeProperty("Font", font());
    bag.writeProperty("ButtonType", m_face.buttonType, 0);
    bag.writeProperty("Value", m_face.value, false);
    bag.writeProperty("MaskColor", m_face.maskColor, quint32(0xC0C0C0));
    bag.writeProperty("UseMaskColor", m_face.useMaskColor, false);
    bag.writeProperty("MousePointer", qint16(m_mousePointer), 0);
    bag.writeProperty("RoundedBordersByTheme", m_face.roundedBordersByTheme, true);
    // Saved as -1 for true and 0 for false; readProperties accepts any nonzero value.
    bag.writeProperty("bRTLText", qint32(m_face.rightToLeft ? -1 : 0), false);
}

void StyledButton::setMousePointer(int pointer)
{
    applyMousePointer(pointer);
    report("MousePointer");
}

void StyledButton::applyMousePointer(int pointer)
{
    m_mousePointer = pointer;
    // Pointer 0 unsets the cursor, so the widget uses its parent's; any other value is mapped to a
    // Qt cursor shape.
    if (pointer == 0)
        unsetCursor();
    else
        setCursor(cursorShapeForPointer(pointer));
}

void StyledButton::setDefault(bool isDefault)
{
    m_default = isDefault;
    updateDisplayAsDefault();
}

void StyledButton::updateDisplayAsDefault()
{
    const bool shown = showsAsDefault(this, m_default);
    // This runs on every focus change in the application, so it returns early when the shown state
    // is unchanged and redraws nothing.
    if (shown == m_face.displayAsDefault) return;
    m_face.displayAsDefault = shown;
    refresh();
}

void StyledButton::startHoverTracking()
{
    if (m_subclasser) return;
    // The callback ignores every argument except the before flag and the event, and passes those
    // to onSubclassedEvent.
    m_subclasser = std::make_unique<WindowSubclasser>(
        [this](bool before, bool &, bool &, QWidget *, QEvent *event) { onSubclassedEvent(before, event); });
    // Mouse tracking makes MouseMove arrive with no button held, which is what detects the
    // pointer's entry.
    setMouseTracking(true);
    m_subclasser->start(this);
    // A child widget hears of a new system palette as a change of its own.
    for (QEvent::Type type : {QEvent::MouseMove, QEvent::Leave, QEvent::StyleChange, QEvent::PaletteChange})
        m_subclasser->addEvent(this, type, WindowSubclasser::After);
}

void StyledButton::onSubclassedEvent(bool, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        // A disabled window receives no mouse input at all.
        if (m_hover || !isEnabled()) return;
        m_hover = true;
        // Arms the next Leave so that it counts.
        m_leaveTracked = true;
        m_face.state = ButtonState::Hot;
        refresh();
        emit MouseEnter();
        createToolTip();
        // Each entry restarts the wait of one double-click interval before the tip shows.
        m_tipDelay.start(QGuiApplication::styleHints()->mouseDoubleClickInterval());
        break;
    case QEvent::Leave:
        // Only a leave the button asked for counts: one after each entry, and one after a release over it.
        if (!std::exchange(m_leaveTracked, false)) return;
        mouseLeft();
        break;
    case QEvent::PaletteChange:
        SysColors::followPalette(AppContext::of(this));
        refresh();
        break;
    case QEvent::StyleChange:
        refresh();
        break;
    default:
        break;
    }
}

void StyledButton::mouseLeft()
{
    // Every hover flag is cleared and the tip destroyed before MouseLeave is emitted, so a handler
    // sees the button already in its normal state.
    m_hover = false;
    m_leaveTracked = false;
    m_face.state = ButtonState::Normal;
    destroyToolTip();
    refresh();
    emit MouseLeave();
}

bool StyledButton::isOverButton(const QPointF &point) const
{
    const QPoint p = point.toPoint();
    // With a mask, as shaped styles set, only the pixels inside the mask count as over the button;
    // without one, the whole rectangle does.
    return mask().isEmpty() ? rect().contains(p) : mask().contains(p);
}

void StyledButton::findContext()
{
    AppContext *app = AppContext::of(this);
    // The context can change when the button is moved to another host; the text engine is rebuilt
    // only then.
    if (app == m_face.app) return;
    m_face.app = app;
    m_surface.setTextEngine(textEngineFor(app, font()));
}

void StyledButton::refresh()
{
    findContext();
    // The surface follows the widget's size before each draw.
    if (m_surface.width() != width() || m_surface.height() != height()) m_surface.resize(width(), height());
    m_face.ratio = screenRatio(*this);
    // The painter returns the image to show and, for some looks, a region to use as the widget's
    // mask.
    const StyledButtonPainter::Redrawn drawn = StyledButtonPainter::refresh(m_surface, m_face);
    m_shownImage = drawn.shown;
    if (drawn.region) setMask(*drawn.region);
    // update only schedules paintEvent, which shows m_shownImage; redrawn is emitted on every
    // refresh.
    update();
    emit redrawn();
}

void StyledButton::layOut()
{
    const int least = Numeric::twipsToPixelsX(300);
    // Each side is raised to at least the minimum on its own: with a minimum of 20, a 10×40 button
    // becomes 20×40.
    if (width() < least || height() < least) resize(qMax(width(), least), qMax(height(), least));
    findContext();
    if (m_surface.width() != width() || m_surface.height() != height()) m_surface.resize(width(), height());
    // The caption is laid out before refresh because the draw uses that layout.
    StyledButtonPainter::layoutCaption(m_surface, m_face, width(), height());
    applyWindowRegion();
    refresh();
}

void StyledButton::applyWindowRegion()
{
    // The region depends only on style and size; refresh may then replace it with the painter's
    // own region.
    setMask(StyledButtonPainter::windowRegion(m_face.style, width(), height()));
}

void StyledButton::updateAccessKey()
{
    // The old shortcut is released first, so a caption without a marked character leaves no key
    // behind.
    if (m_accessKey) releaseShortcut(m_accessKey);
    m_accessKey = 0;
    qsizetype marked = -1;
    const QString shown = stripAccessKeyMarkers(m_face.caption, &marked);
    // marked indexes the stripped text, and the shortcut is the mnemonic for that one character.
    if (marked >= 0) m_accessKey = grabShortcut(QKeySequence::mnemonic(QStringLiteral("&") + shown[marked]));
}

void StyledButton::paintEvent(QPaintEvent *)
{
    // Moved to a screen of another pixel ratio, the button draws itself anew for it.
    if (m_face.ratio != screenRatio(*this)) refresh();
    QPainter painter(this);
    // The cached image is drawn at the origin; it carries the screen's pixel ratio, so it fills
    // the widget's logical size.
    painter.drawImage(0, 0, m_shownImage);
}

void StyledButton::resizeEvent(QResizeEvent *)
{
    // A new size needs a new caption layout, window region and image.
    layOut();
}

void StyledButton::showEvent(QShowEvent *)
{
    // The shown flag in the face is kept in step with visibility before the button is laid out and
    // drawn.
    m_face.shown = true;
    layOut();
    refresh();
}

void StyledButton::hideEvent(QHideEvent *)
{
    m_face.shown = false;
    // The widget's own tooltip text, cleared while the tip window existed, is put back.
    setToolTip(m_toolTipText);
    // A tip follows the pointer over its owner, so a hidden button shows none.
    m_tipDelay.stop();
    if (m_tip) m_tip->hide();
}

void StyledButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange) {
        // Only the button's own switch counts; a disabled host window leaves the property alone.
        const bool enabled = !testAttribute(Qt::WA_ForceDisabled);
        if (enabled != m_face.enabled) {
            m_face.enabled = enabled;
            // A disabled or re-enabled button drops any hot or pressed look.
            m_face.state = ButtonState::Normal;
            refresh();
            report("Enabled");
        }
    } else if (event->type() == QEvent::FontChange) {
        m_surface.setTextEngine(textEngineFor(AppContext::of(this), font()));
        refresh();
        // WA_SetFont is set only for a font given to this widget itself, so a font it inherits
        // from its host reports nothing.
        if (testAttribute(Qt::WA_SetFont)) report("Font");
    }
    QWidget::changeEvent(event);
}

bool StyledButton::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Tab and Backtab emit MouseLeave and then go on to the base class, which moves the focus.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) emit MouseLeave();
        break;
    }
    case QEvent::Shortcut:
        // The button's own access key is consumed even when the button is disabled; a disabled
        // button does not click.
        if (static_cast<QShortcutEvent *>(event)->shortcutId() == m_accessKey) {
            if (isEnabled()) accessKeyPress();
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void StyledButton::pressLeft()
{
    m_face.state = ButtonState::Pressed;
    refresh();
}

void StyledButton::mousePressEvent(QMouseEvent *event)
{
    // As the system tooltip does, a press puts the tip away until the pointer comes again.
    m_tipDelay.stop();
    if (m_tip) m_tip->hide();
    // Marks that Qt reported this press, so mouseDoubleClickEvent does not press a second time.
    m_pressSeen = true;
    if (event->button() == Qt::LeftButton) pressLeft();
}

void StyledButton::mouseDoubleClickEvent(QMouseEvent *)
{
    // The double click takes the place of the second press, unless Qt reported that press as well, and of
    // the click that would follow it.
    m_afterDoubleClick = true;
    // m_lastMouseButton still holds the previous release's button, so only a double click that
    // follows a left click draws the pressed state.
    if (m_lastMouseButton == 1 && !m_pressSeen) pressLeft();
}

void StyledButton::mouseReleaseEvent(QMouseEvent *event)
{
    // Handlers of MouseLeave and Click may delete the button; alive becomes null then, and the
    // method stops.
    QPointer<StyledButton> alive(this);
    m_pressSeen = false;
    const bool over = isOverButton(event->position());
    if (event->button() == Qt::LeftButton) {
        // For a type 1 button whose value is false, the pressed face stays until clickLogic flips
        // the value to true and sets Hot, which it does only for a release over the button.
        if (m_face.buttonType == 1 && !m_face.value) {
            m_face.state = ButtonState::Pressed;
        } else {
            m_face.state = ButtonState::Hot;
            // Qt delivers the leave of a press dragged off the button only after this release; take it
            // now, as a leave already waiting would be, so that a release off the button raises nothing.
            if (m_hover && !over) mouseLeft();
            if (!alive) return;
            // The pressed picture is on the screen while Click's handler works.
            repaint();
            // After a release over the button, the next Leave counts again.
            m_leaveTracked = m_hover;
            if (m_hover) emit Click();
            if (!alive) return;
        }
        refresh();
    }
    // The button is recorded before clickLogic, which acts only when it is 1.
    m_lastMouseButton = buttonNumber(event->button());
    // The release that ends a double click runs no clickLogic; the flag is cleared for the next
    // release.
    if (over && !m_afterDoubleClick) clickLogic();
    m_afterDoubleClick = false;
}

void StyledButton::clickLogic()
{
    if (m_lastMouseButton != 1) return;
    // A type 1 button toggles its value on each click: false becomes true, and true becomes false.
    if (m_face.buttonType == 1) m_face.value = !m_face.value;
    m_face.state = ButtonState::Hot;
    refresh();
}

void StyledButton::accessKeyPress()
{
    QPointer<StyledButton> alive(this);
    // The access key acts as a left click.
    m_lastMouseButton = 1;
    clickLogic();
    emit Click();
    // The normal state is stored without a redraw; it shows at the next refresh.
    if (alive) m_face.state = ButtonState::Normal;
}

void StyledButton::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
        pressLeft();
        break;
    // The arrow keys move focus between siblings, as in a button group.
    case Qt::Key_Right:
    case Qt::Key_Down:
        focusNextPrevChild(true);
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        focusNextPrevChild(false);
        break;
    default:
        QWidget::keyPressEvent(event);
        break;
    }
}

void StyledButton::keyReleaseEvent(QKeyEvent *event)
{
    // Auto-repeat releases are ignored, so holding Space gives one click, at the real release.
    if (event->key() != Qt::Key_Space || event->isAutoRepeat()) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    QPointer<StyledButton> alive(this);
    clickLogic();
    emit Click();
    if (!alive) return;
    m_face.state = ButtonState::Normal;
    refresh();
}

void StyledButton::focusInEvent(QFocusEvent *)
{
    m_face.hasFocus = true;
    refresh();
}

void StyledButton::focusOutEvent(QFocusEvent *)
{
    m_face.hasFocus = false;
    refresh();
}

// Made on each entry of the pointer and by the ToolTipText setter; a window made before is replaced.
void StyledButton::createToolTip()
{
    // The widget's tooltip text moves into m_toolTipText and the widget's own is cleared, so Qt's
    // tooltip does not show alongside this window.
    m_toolTipText = toolTip();
    setToolTip(QString());
    // Assigning the new window destroys any earlier one.
    m_tip = std::make_unique<StyledButtonTip>(this, m_toolTipType == 1);
    m_tip->setText(m_toolTipText);
    if (!m_toolTipTitle.isEmpty() || m_toolTipIcon != 0)
        m_tip->setTitle(StyledButtonTip::Icon(m_toolTipIcon), m_toolTipTitle);
    // A colour of 0 leaves the tip window's own colour.
    if (m_toolTipForeColor != 0)
        m_tip->setTextColour(SysColors::translate(AppContext::of(this), m_toolTipForeColor));
    if (m_toolTipBackColor != 0)
        m_tip->setBackColour(SysColors::translate(AppContext::of(this), m_toolTipBackColor));
}

void StyledButton::destroyToolTip()
{
    // The text goes back to the widget's tooltip property, and stopping the timer keeps a pending
    // timeout from showing a tip that no longer exists.
    setToolTip(m_toolTipText);
    m_tipDelay.stop();
    m_tip.reset();
}
