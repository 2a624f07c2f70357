// SchemeButton: properties, input, hover polling and the redraw entry of the colour-scheme button.
#include "controls/schemebutton/schemebutton.h"

#include "controls/schemebutton/schemebuttonaccessible.h"
#include "controls/schemebutton/schemepainter.h"

#include "controls/common/defaultbutton.h"
#include "controls/common/mousepointer.h"
#include "controls/common/propertybag.h"
#include "controls/common/screenratio.h"
#include "platform/appcontext.h"
#include "platform/bgr.h"
#include "platform/syscolors.h"

#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Windows' numbers for the buttons (1 left, 2 right, 4 middle) and for Shift, Ctrl and Alt.
int buttonCode(Qt::MouseButtons buttons)
{
    // Each Qt flag becomes one bit, so the result is their sum: left and right held together give
    // 1 | 2 = 3, and a button with no bit here adds nothing.
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

int shiftCode(Qt::KeyboardModifiers modifiers)
{
    // Modifiers follow the same scheme: Shift with Ctrl gives 3, and Meta and keypad flags are
    // dropped.
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

// Windows' virtual key codes; letters, digits and Space share Qt's numbers.
int keyCode(int key)
{
    // These ranges need no table because both numberings use the ASCII codes here, e.g. 'A' is 65
    // and Space is 32 in each.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9) ||
        key == Qt::Key_Space)
        return key;
    // F1 to F24 run consecutively in both numberings: F1 becomes 112, and F12 becomes 112 + 11 =
    // 123.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + (key - Qt::Key_F1);
    // Backtab (Shift+Tab as Qt reports it) and the keypad Enter fold onto the same codes as Tab
    // and Return.
    static const std::pair<int, int> codes[] = {
        {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},     {Qt::Key_Backtab, 9},   {Qt::Key_Return, 13},
        {Qt::Key_Enter, 13},    {Qt::Key_Shift, 16},  {Qt::Key_Control, 17},  {Qt::Key_Alt, 18},
        {Qt::Key_Escape, 27},   {Qt::Key_PageUp, 33}, {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},
        {Qt::Key_Home, 36},     {Qt::Key_Left, 37},   {Qt::Key_Up, 38},       {Qt::Key_Right, 39},
        {Qt::Key_Down, 40},     {Qt::Key_Insert, 45}, {Qt::Key_Delete, 46}};
    // A linear search of the table; the first matching Qt key gives the code.
    for (const auto &[qtKey, code] : codes)
        if (qtKey == key) return code;
    // Any other key (punctuation, Meta and the like) becomes 0, and handlers still receive it, as
    // KeyDown with code 0.
    return 0;
}

// The see-through button type, drawn over a copy of its parent's pixels.

// Left and Up walk the focus backward, Right and Down forward.
constexpr int VkSpace = 32, VkLeft = 37, VkRight = 39, VkDown = 40;

} // namespace

SchemeButton::SchemeButton(QWidget *parent) : QWidget(parent)
{
    SchemeButtonAccessible::install();
    // Mouse tracking delivers move events with no button held, which is how hovering begins in
    // mouseMoveEvent.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent covers the whole widget with the drawn image, so Qt need not erase the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // While the pointer is over the button, the hover poll runs every 3 ms; onOverTimer stops it
    // once the pointer has left.
    m_overTimer.setInterval(3);
    connect(&m_overTimer, &QTimer::timeout, this, &SchemeButton::onOverTimer);

    // A new instance: the fields are set directly, nothing is drawn or reported.
    m_look.caption = objectName();
    // Until a caption is set, renaming the object renames the caption. The unforced redraw still
    // draws, because the new caption differs from the last one drawn.
    connect(this, &QObject::objectNameChanged, this, [this](const QString &name) {
        if (m_captionIsName) {
            m_look.caption = name;
            setAccessKeys();
            calcTextRect();
            redraw(Up, false);
        }
    });
    m_look.colorScheme = SchemeColors::System;
    // The system scheme's colours are computed first, so the colour fields below can start from
    // its face and text colours.
    setColors();
    m_backColor = m_backOver = m_look.colors.face;
    m_foreColor = m_foreOver = m_look.colors.text;
    m_maskColor = 0xC0C0C0;
    calcTextRect();
    // Whether this button shows as default depends on where the focus is, so every focus change in
    // the application checks it again.
    connect(qApp, &QApplication::focusChanged, this, &SchemeButton::updateDisplayAsDefault);
}

// ---- properties

void SchemeButton::setDefault(bool isDefault)
{
    m_default = isDefault;
    updateDisplayAsDefault();
}

// A change of the container's default button is an ambient change: every scheme but the custom one takes the
// container's colours again and draws; the custom one shows it at its next drawing.
void SchemeButton::updateDisplayAsDefault()
{
    // Returns before any redraw when the shown state is unchanged, so focus changes that do not
    // affect it draw nothing.
    const bool shown = showsAsDefault(this, m_default);
    if (shown == m_look.displayAsDefault) return;
    m_look.displayAsDefault = shown;
    if (m_look.colorScheme == SchemeColors::Custom) return;
    setColors();
    redrawLast();
}

void SchemeButton::setCaption(const QString &caption)
{
    // From here on, the object name no longer drives the caption.
    m_captionIsName = false;
    m_look.caption = caption;
    // The access key and the text layout both depend on the caption, so they are recomputed before
    // the forced redraw, which draws Up.
    setAccessKeys();
    calcTextRect();
    redraw(Up, true);
    report("TX");
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

void SchemeButton::setToolTipText(const QString &text)
{
    setToolTip(text);
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

void SchemeButton::setColour(quint32 &field, quint32 colour, const char *key)
{
    // The five colour setters share this method. The palette is recomputed from all of them, and
    // redrawLast keeps the current pressed or released state.
    field = colour;
    setColors();
    redrawLast();
    report(key);
}

void SchemeButton::setButtonType(int type)
{
    m_look.buttonType = type;
    // A see-through button needs its parent's pixels only while it is shown; otherwise showEvent
    // copies them.
    if (type == SchemeButtonType::SeeThrough && m_shown) captureParentBackground();
    // The type decides the inner rectangle and the mask, so the resize step recomputes both and
    // redraws.
    resizeStep();
    report("BTYPE");
}

void SchemeButton::setColorScheme(int scheme)
{
    m_look.colorScheme = scheme;
    setColors();
    // Unlike the colour setters, this redraw returns the button to Up.
    redraw(Up, true);
    report("COLTYPE");
}

void SchemeButton::setCaptionFont(const QFont &font)
{
    // setFont brings a FontChange event, where changeEvent lays the caption out again and redraws;
    // only this setter reports, under "FONT".
    setFont(font);
    report("FONT");
}

// The font members change the caption at once and are stored only with the whole font.
void SchemeButton::setFontBold(bool bold)
{
    QFont f = font();
    f.setBold(bold);
    setFont(f);
}

void SchemeButton::setFontItalic(bool italic)
{
    QFont f = font();
    f.setItalic(italic);
    setFont(f);
}

void SchemeButton::setFontUnderline(bool underline)
{
    QFont f = font();
    f.setUnderline(underline);
    setFont(f);
}

int SchemeButton::fontSize() const
{
    // Rounded to the nearest whole point, ties to even under the default rounding mode: 9.75 gives
    // 10, and 10.5 gives 10.
    return int(std::nearbyint(float(font().pointSizeF())));
}

void SchemeButton::setFontSize(float size)
{
    QFont f = font();
    f.setPointSizeF(size);
    setFont(f);
}

void SchemeButton::setFontName(const QString &name)
{
    QFont f = font();
    f.setFamily(name);
    setFont(f);
}

void SchemeButton::setShowFocusRect(bool show)
{
    m_look.showFocusRect = show;
    redrawLast();
    report("FOCUSR");
}

void SchemeButton::setMousePointer(int pointer)
{
    m_mousePointer = qint16(pointer);
    applyCursor();
    report("MPTR");
}

void SchemeButton::setMouseIcon(const QImage &icon)
{
    m_mouseIcon = icon;
    applyCursor();
    report("MICON");
}

void SchemeButton::setHandPointer(bool hand)
{
    applyHandPointer(hand);
    report("HAND");
}

// The hand is the system's own pointing-hand cursor; it stands as the custom pointer 99.
void SchemeButton::applyHandPointer(bool hand)
{
    m_handPointer = hand;
    m_mouseIcon = QImage();
    // Turning the hand off leaves the arrow (1), not the default 0, and any custom icon is dropped
    // either way.
    m_mousePointer = hand ? 99 : 1;
    applyCursor();
}

void SchemeButton::applyCursor()
{
    // The hand wins over every other setting. Pointer 99 uses the icon only when one is set, and 0
    // falls back to the inherited cursor.
    if (m_handPointer)
        setCursor(Qt::PointingHandCursor);
    else if (m_mousePointer == 99 && !m_mouseIcon.isNull())
        setCursor(QCursor(QPixmap::fromImage(m_mouseIcon)));
    else if (m_mousePointer == 0)
        unsetCursor();
    else
        setCursor(cursorShapeForPointer(m_mousePointer));
}

void SchemeButton::setSoftBevel(bool soft)
{
    m_look.softBevel = soft;
    setColors();
    redrawLast();
    report("SOFT");
}

void SchemeButton::setPictureNormal(const QImage &picture, const QImage &sharp)
{
    m_look.pictureNormal = picture;
    m_look.sharpPictureNormal = sharp;
    // The layout takes its picture size from the normal picture, not from the sharp one.
    m_look.pictureWidth = picture.width();
    m_look.pictureHeight = picture.height();
    calcTextRect();
    redrawLast();
    report("PICN");
}

void SchemeButton::setPictureOver(const QImage &picture)
{
    m_look.pictureOver = picture;
    // The hover picture shows only while hovered, so at other times nothing needs drawing.
    if (m_look.hovered) redrawLast();
    report("PICO");
}

void SchemeButton::setPicturePosition(int position)
{
    m_look.picturePosition = position;
    report("PICPOS");
    calcTextRect();
    redrawLast();
}

void SchemeButton::setUseMaskColor(bool use)
{
    m_look.useMaskColor = use;
    // The mask colour only changes how a picture is drawn, so with no picture there is nothing to
    // redraw; greyscale below works the same way.
    if (!m_look.pictureNormal.isNull()) redrawLast();
    report("UMCOL");
}

void SchemeButton::setUseGreyscale(bool grey)
{
    m_look.useGreyscale = grey;
    if (!m_look.pictureNormal.isNull()) redrawLast();
    report("NGREY");
}

void SchemeButton::setSpecialEffect(int effect)
{
    m_look.specialEffect = effect;
    redrawLast();
    report("FX");
}

void SchemeButton::setCheckBoxBehaviour(bool check)
{
    m_checkBoxBehaviour = check;
    redrawLast();
    report("CHECK");
}

void SchemeButton::setValue(bool value)
{
    m_value = value;
    // In plain button mode the value draws nothing. In checkbox mode, redraw turns Up into Down
    // while the value is true.
    if (m_checkBoxBehaviour) redraw(Up, true);
    report("VALUE");
}

void SchemeButton::disableRefresh()
{
    // While this is false, redraw returns at once.
    m_shown = false;
}

void SchemeButton::refresh()
{
    // The background is copied again first, so that the redraw uses what the parent shows now.
    if (m_look.buttonType == SchemeButtonType::SeeThrough) captureParentBackground();
    setColors();
    calcTextRect();
    m_shown = true;
    redrawLast();
}

// ---- property bag

void SchemeButton::readProperties(const PropertyBag &bag)
{
    // While this is true, report() stays silent, so the setters and events triggered below
    // announce nothing.
    m_reading = true;
    const auto read = [&bag](const char *key, const QVariant &byDefault) {
        return bag.readProperty(QString::fromLatin1(key), byDefault);
    };
    m_captionIsName = false;
    m_look.buttonType = read("BTYPE", 2).toInt();
    m_look.caption = read("TX", QString()).toString();
    // m_enabledSwitch is set before setEnabled below, so the resulting EnabledChange finds no
    // difference and neither redraws nor reports.
    m_look.enabled = m_enabledSwitch = read("ENAB", true).toBool();
    setFont(read("FONT", font()).value<QFont>());
    m_look.colorScheme = read("COLTYPE", int(SchemeColors::System)).toInt();
    m_look.showFocusRect = read("FOCUSR", true).toBool();
    m_backColor = read("BCOL", SysColors::get(AppContext::of(this), SysColors::ButtonFace)).toUInt();
    // A missing hover colour defaults to the normal one just read, so a bag without it shows no
    // colour change on hover.
    m_backOver = read("BCOLO", m_backColor).toUInt();
    m_foreColor = read("FCOL", SysColors::get(AppContext::of(this), SysColors::ButtonText)).toUInt();
    m_foreOver = read("FCOLO", m_foreColor).toUInt();
    m_maskColor = read("MCOL", 0xC0C0C0u).toUInt();
    m_mousePointer = qint16(read("MPTR", 0).toInt());
    m_mouseIcon = read("MICON", QImage()).value<QImage>();
    m_look.pictureNormal = read("PICN", QImage()).value<QImage>();
    // The bag keeps no sharp picture, so any earlier one is dropped rather than paired with the
    // newly read normal picture.
    m_look.sharpPictureNormal = QImage();
    // Stored under "PICH", although setPictureOver reports "PICO".
    m_look.pictureOver = read("PICH", QImage()).value<QImage>();
    m_look.useMaskColor = read("UMCOL", true).toBool();
    m_look.softBevel = read("SOFT", false).toBool();
    m_look.picturePosition = read("PICPOS", int(SchemeLayout::Left)).toInt();
    m_look.useGreyscale = read("NGREY", false).toBool();
    m_look.specialEffect = read("FX", 0).toInt();
    // Goes through applyHandPointer, so a stored hand replaces the pointer and icon read above
    // with 99 and no icon.
    applyHandPointer(read("HAND", false).toBool());
    m_checkBoxBehaviour = read("CHECK", false).toBool();
    m_value = read("VALUE", false).toBool();

    setEnabled(m_look.enabled);
    // The picture size is taken only after all reading, for the layout computed next.
    m_look.pictureWidth = m_look.pictureNormal.width();
    m_look.pictureHeight = m_look.pictureNormal.height();
    calcTextRect();
    setAccessKeys();
    m_reading = false;
}

void SchemeButton::writeProperties(PropertyBag &bag) const
{
    const auto write = [&bag](const char *key, const QVariant &value) {
        bag.writeProperty(QString::fromLatin1(key), value);
    };
    write("BTYPE", m_look.buttonType);
    write("TX", m_look.caption);
    // Stores the button's own switch, so a button inside a disabled host is stored as enabled.
    write("ENAB", ownEnabled());
    write("FONT", font());
    write("COLTYPE", m_look.colorScheme);
    write("FOCUSR", m_look.showFocusRect);
    write("BCOL", m_backColor);
    write("BCOLO", m_backOver);
    write("FCOL", m_foreColor);
    write("FCOLO", m_foreOver);
    write("MCOL", m_maskColor);
    write("MPTR", m_mousePointer);
    write("MICON", m_mouseIcon);
    // Null pictures are left out, and reading them back then yields the null default.
    if (!m_look.pictureNormal.isNull()) write("PICN", m_look.pictureNormal);
    if (!m_look.pictureOver.isNull()) write("PICH", m_look.pictureOver);
    write("UMCOL", m_look.useMaskColor);
    write("SOFT", m_look.softBevel);
    write("PICPOS", m_look.picturePosition);
    write("NGREY", m_look.useGreyscale);
    write("FX", m_look.specialEffect);
    write("HAND", m_handPointer);
    write("CHECK", m_checkBoxBehaviour);
    write("VALUE", m_value);
}

// ---- colours and layout

SchemeColors::Palette SchemeButton::colorsFor(quint32 backColor) const
{
    SchemeColors::Inputs in;
    in.app = AppContext::of(this);
    in.scheme = m_look.colorScheme;
    in.buttonType = m_look.buttonType;
    in.softBevel = m_look.softBevel;
    in.backColor = backColor;
    in.backOver = m_backOver;
    in.foreColor = m_foreColor;
    in.foreOver = m_foreOver;
    in.maskColor = m_maskColor;
    // Without a parent, the parent colours keep whatever Inputs starts them at.
    if (const QWidget *parent = parentWidget()) {
        const QPalette &p = parent->palette();
        // Qt's RGB is converted to the BGR order the other colours use.
        in.parentBack = Bgr::fromQRgb(p.color(parent->backgroundRole()).rgb());
        in.parentText = Bgr::fromQRgb(p.color(parent->foregroundRole()).rgb());
    }
    return SchemeColors::compute(in);
}

void SchemeButton::setAccessKeys()
{
    // Only one shortcut is held at a time: the old one is released before the caption's key is
    // grabbed, and a caption without a key leaves none.
    if (m_shortcutId != 0) releaseShortcut(m_shortcutId);
    m_shortcutId = 0;
    m_accessKey = SchemeLayout::accessKey(m_look.caption);
    // When the shortcut fires, event() receives a Shortcut event and presses the button.
    if (!m_accessKey.isNull())
        m_shortcutId = grabShortcut(QKeySequence::mnemonic(QStringLiteral("&") + m_accessKey));
}

void SchemeButton::calcTextRect()
{
    m_look.layout = SchemeLayout::calcTextRect(
        m_look.layoutInputs(), m_look.layout,
        SchemePainter::captionMeasure(AppContext::of(this), font(), m_look.caption));
}

void SchemeButton::resizeStep()
{
    // captureParentBackground resizes the button twice; this guard keeps those resizes from
    // changing the look or the mask, or from drawing.
    if (m_capturing) return;
    m_look.width = width();
    m_look.height = height();
    m_look.innerRect = SchemeLayout::innerRect(m_look.buttonType, m_look.width, m_look.height);
    calcTextRect();
    // The mask gives the button its type's shape and also decides which mouse releases count as
    // clicks.
    setMask(SchemeLayout::region(m_look.buttonType, m_look.width, m_look.height));
    // A height of 0 leaves nothing to draw.
    if (m_look.height != 0) redraw(Up, true);
}

// Copies what the parent shows beneath the button: the button folds to no height, and the parent renders the
// uncovered area without it.
void SchemeButton::captureParentBackground()
{
    QWidget *parent = parentWidget();
    // Copies only once showEvent has created the background image.
    if (!parent || m_look.background.isNull()) return;
    m_capturing = true;
    const QRect under(pos(), QSize(m_look.width, m_look.height));
    // Folded to height 0, the button is left out when the parent renders its children, so the copy
    // holds only what lies beneath it.
    resize(width(), 0);
    parent->render(&m_look.background, QPoint(), QRegion(under), DrawWindowBackground | DrawChildren);
    // The height is restored; both resizes reach resizeStep, which ignores them while capturing.
    resize(width(), under.height());
    m_capturing = false;
}

// ---- drawing

void SchemeButton::redraw(int state, bool force)
{
    // A checked checkbox-style button draws pressed in every pass.
    if (m_checkBoxBehaviour && m_value) state = Down;
    // Unforced calls are skipped when neither the caption nor the state changed, so repeated mouse
    // moves draw only once.
    if (!force && m_look.caption == m_lastCaption && state == m_lastState) return;
    // Hidden or folded, the button draws nothing, and the last state and caption stay as they
    // were.
    if (m_look.height == 0 || !m_shown) return;
    // Switched while its host was disabled, the button heard nothing; it draws its switch as it is now.
    m_look.enabled = ownEnabled();
    m_lastState = state;
    m_lastCaption = m_look.caption;

    // A copy, so the per-pass values (context, font, ratio, hover colours) never stay in m_look.
    SchemePainter::Look look = m_look;
    look.app = AppContext::of(this);
    look.font = font();
    look.lastDrawnState = m_lastState;
    look.ratio = screenRatio(*this);
    // A hovered custom button takes every colour of this pass from its hover face.
    if (m_look.hovered && m_look.colorScheme == SchemeColors::Custom) look.colors = colorsFor(m_backOver);
    // The surface is reallocated only on a change of size, filled with the face colour.
    if (m_surface.width() != m_look.width || m_surface.height() != m_look.height)
        m_surface.resize(m_look.width, m_look.height, m_look.colors.face);
    m_shownImage = SchemePainter::paint(m_surface, look, state);
    // Schedules paintEvent, which shows the new image.
    update();
}

void SchemeButton::paintEvent(QPaintEvent *)
{
    // Moved to a screen of another pixel ratio, the button draws itself anew for it.
    if (m_shownImage.devicePixelRatio() != screenRatio(*this)) redrawLast();
    QPainter painter(this);
    // Draws the whole image at the origin; nothing else is painted.
    painter.drawImage(0, 0, m_shownImage);
}

// ---- container events

bool SchemeButton::event(QEvent *event)
{
    if (event->type() == QEvent::Shortcut) {
        // The access-key shortcut grabbed in setAccessKeys clicks the button.
        press();
        return true;
    }
    return QWidget::event(event);
}

void SchemeButton::resizeEvent(QResizeEvent *)
{
    resizeStep();
}

void SchemeButton::showEvent(QShowEvent *)
{
    if (m_look.buttonType == SchemeButtonType::SeeThrough) {
        // Black until the first copy, as a new bitmap is.
        if (m_look.background.isNull()) {
            // At least 1x1, so the image is never null; captureParentBackground copies nothing
            // into a null image.
            m_look.background = QImage(qMax(1, m_look.width), qMax(1, m_look.height), QImage::Format_RGB32);
            m_look.background.fill(Qt::black);
        }
        captureParentBackground();
    }
    // Set before the forced redraw, which would otherwise return without drawing.
    m_shown = true;
    setColors();
    redraw(Up, true);
}

void SchemeButton::hideEvent(QHideEvent *)
{
    m_shown = false;
}

void SchemeButton::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::EnabledChange: {
        // Only the button's own switch counts; a disabled host keeps it from input but leaves it alone.
        if (ownEnabled() == m_enabledSwitch) break;
        m_look.enabled = m_enabledSwitch = ownEnabled();
        redraw(Up, true);
        report("ENAB");
        break;
    }
    case QEvent::FontChange:
        // A new font changes the caption's size, so the text rectangle is computed again.
        calcTextRect();
        redraw(Up, true);
        break;
    case QEvent::PaletteChange:
        // The container's colours changed: every scheme but the custom one follows them.
        if (m_look.colorScheme != SchemeColors::Custom) {
            setColors();
            redrawLast();
        }
        break;
    default:
        break;
    }
    // The base class handles every event after the button's own handling.
    QWidget::changeEvent(event);
}

void SchemeButton::mousePressEvent(QMouseEvent *event)
{
    // A fresh press ends any double-click sequence.
    m_afterDoubleClick = false;
    mouseDown(buttonCode(event->button()), shiftCode(event->modifiers()), float(event->position().x()),
              float(event->position().y()));
}

void SchemeButton::mouseDown(int button, int shift, float x, float y)
{
    emit MouseDown(button, shift, x, y);
    m_lastButton = button;
    // A right press emits MouseDown but keeps the face up; left and middle presses draw it down.
    if (button != 2) redraw(Down, false);
}

void SchemeButton::mouseDoubleClickEvent(QMouseEvent *)
{
    // The second press of a double click comes as this event alone. A left one presses the button as from
    // its corner; the mouse stays with the button until the release, which makes no second click.
    m_afterDoubleClick = true;
    // m_lastButton still holds the first press of the pair, so a right double click neither draws
    // nor clicks.
    if (m_lastButton == 1) mouseDown(1, 0, 0, 0);
}

void SchemeButton::mouseMoveEvent(QMouseEvent *event)
{
    const int button = buttonCode(event->buttons());
    emit MouseMove(button, shiftCode(event->modifiers()), float(event->position().x()),
                   float(event->position().y()));
    // Moves with the right or middle button held (any code of 2 or more) are only reported.
    if (button >= 2) return;
    if (!isMouseOver()) {
        // Off the button, a held left button lets the face pop up. The call is unforced, so it
        // draws only when the state changes.
        redraw(Up, false);
    } else if (button == 0 && !m_look.hovered) {
        // No leave event is used; the poll started here is what notices the pointer leaving.
        m_overTimer.start();
        m_look.hovered = true;
        redraw(Up, true);
        emit MouseOver();
    } else if (button == 1) {
        // A left drag back onto the button sets hover for this pass only: the pressed face draws
        // with hover, while hovered stays false for the poll.
        m_look.hovered = true;
        redraw(Down, false);
        m_look.hovered = false;
    }
}

void SchemeButton::mouseReleaseEvent(QMouseEvent *event)
{
    // button() is the one just released, not those still held.
    const int button = buttonCode(event->button());
    emit MouseUp(button, shiftCode(event->modifiers()), float(event->position().x()),
                 float(event->position().y()));
    if (button != 2) redraw(Up, false);
    // Tests the masked shape, not the widget rectangle, so a release over a cut-away corner does
    // not click.
    const bool overButton = mask().contains(event->position().toPoint());
    if (overButton && !m_afterDoubleClick) onClick();
    // Reset so the next release clicks normally.
    m_afterDoubleClick = false;
}

void SchemeButton::press()
{
    // Counts as a left click, so the check in onClick lets it through.
    m_lastButton = 1;
    onClick();
}

void SchemeButton::onClick()
{
    // Only a left click or press() gets past this check, and not while the own switch is off.
    if (m_lastButton != 1 || !ownEnabled()) return;
    if (m_checkBoxBehaviour) m_value = !m_value;
    redraw(Up, true);
    // Paints at once, so the released face shows before the Click handlers run.
    repaint();
    emit Click();
}

void SchemeButton::keyPressEvent(QKeyEvent *event)
{
    int code = keyCode(event->key());
    int shift = shiftCode(event->modifiers());
    // KeyDown takes code and shift by reference. A directly connected handler may change them, and
    // everything below uses the new code.
    emit KeyDown(code, shift);
    m_lastKey = code;
    if (code == VkSpace) {
        // Space draws pressed, and the click comes on release. The call is unforced, so
        // auto-repeated presses draw nothing more.
        redraw(Down, false);
    } else if (code >= VkLeft && code <= VkDown) {
        // Like a Tab typed by the user: handled after this key, moving the focus through the host.
        const bool forward = code == VkRight || code == VkDown;
        // Queued, so the focus moves only after this key event has been handled.
        QMetaObject::invokeMethod(
            this, [this, forward] { focusNextPrevChild(forward); }, Qt::QueuedConnection);
    }
    if (!event->text().isEmpty()) {
        // Takes the first UTF-16 unit of the text; a handler's change to it is not read back.
        int ascii = event->text().at(0).unicode();
        emit KeyPress(ascii);
    }
}

void SchemeButton::keyReleaseEvent(QKeyEvent *event)
{
    // A held key repeats its press only; the one release comes when it is let go.
    if (event->isAutoRepeat()) return;
    int code = keyCode(event->key());
    int shift = shiftCode(event->modifiers());
    emit KeyUp(code, shift);
    // Clicks only when the last key pressed was Space as well: Space, then another key, then
    // releasing Space gives no click.
    if (m_lastKey != VkSpace || code != VkSpace) return;
    if (m_checkBoxBehaviour) m_value = !m_value;
    redraw(Up, false);
    repaint();
    emit Click();
}

void SchemeButton::focusInEvent(QFocusEvent *)
{
    m_look.focused = true;
    // Redraws in the current state, so focus changes never press or release the face.
    redrawLast();
}

void SchemeButton::focusOutEvent(QFocusEvent *)
{
    m_look.focused = false;
    redrawLast();
}

// ---- hover

bool SchemeButton::isMouseOver() const
{
    // The hover poll asks where the pointer is: a test may answer in the cursor's place.
    const AppContext *app = AppContext::of(this);
    const QPoint pointer = app && app->pointerPosition ? app->pointerPosition() : QCursor::pos();
    // A child widget or another window under the pointer counts as the pointer having left.
    return QApplication::widgetAt(pointer) == this;
}

void SchemeButton::onOverTimer()
{
    // Still over the button: the poll keeps running.
    if (isMouseOver()) return;
    // The pointer has gone: polling stops, the hover face is dropped with a forced Up redraw, and
    // MouseOut is emitted.
    m_overTimer.stop();
    m_look.hovered = false;
    redraw(Up, true);
    emit MouseOut();
}
