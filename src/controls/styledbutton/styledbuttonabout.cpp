// StyledButtonAbout: the panel's texts and its Close button, drawn with the button's own primitives.
#include "controls/styledbutton/styledbuttonabout.h"

#include "controls/common/textengine.h"
#include "controls/styledbutton/styledbuttonprimitives.h"
#include "core/numeric.h"
#include "platform/appcontext.h"
#include "platform/syscolors.h"

#include <QMouseEvent>
#include <QPainter>

using namespace StyledButtonPrimitives;

namespace {

const QString Credit = QStringLiteral("Made for Glossmark");
const QString Address = QStringLiteral("https://example.org/glossmark");

// The panel's text in a size and look, drawn as a single line centred on the middle of top and bottom even
// where the bottom lies above the top.
void drawLine(const AppContext *app, GdiSurface &surface, const QString &text, GdiRect rect, int pointSize,
              bool bold, bool underline, unsigned format, quint32 colour)
{
    QFont font(QStringLiteral("Verdana"));
    font.setPointSize(pointSize);
    font.setBold(bold);
    font.setUnderline(underline);
    surface.setTextEngine(textEngineFor(app, font));
    surface.drawText(text, rect, format | TextFormat::NoClip | TextFormat::NoPrefix, colour);
}

} // namespace

StyledButtonAbout::StyledButtonAbout(QWidget *button) : QWidget(button)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(Numeric::twipsToPixelsX(7440), Numeric::twipsToPixelsY(6240), Numeric::twipsToPixelsX(5655),
                Numeric::twipsToPixelsY(2175));
    hide();
}

void StyledButtonAbout::showAbout(const QString &version)
{
    m_version = version;
    // Caption, sizing frame and minimize box; the place it had in the button now counts from the screen's.
    const QPoint place = pos();
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowStaysOnTopHint);
    setWindowTitle(QStringLiteral("About StyledButton ") + version);
    move(place);
    show();
    raise();
}

void StyledButtonAbout::showEvent(QShowEvent *)
{
    m_pressed = false;
    drawPanel();
}

void StyledButtonAbout::drawPanel()
{
    AppContext *app = AppContext::of(this);
    m_surface.resize(width(), height(), SysColors::get(app, SysColors::ButtonFace));
    const quint32 text = SysColors::get(app, SysColors::ButtonText);
    const unsigned line = TextFormat::VCenter | TextFormat::SingleLine;
    drawLine(app, m_surface, QStringLiteral("StyledButton"), {20, 10, 220, 40}, 18, false, false, line, text);
    drawLine(app, m_surface, QStringLiteral("Version ") + m_version, {160, 70, 300, 20}, 10, false, false,
             line, text);
    drawLine(app, m_surface, Credit, {20, 110, 250, 20}, 10, true, false, line, text);
    drawLine(app, m_surface, Address, {20, 140, 250, 20}, 10, false, false, line, text);
    drawCloseButton(false);
}

// Drawn over the panel as it is, so that pressing changes only the button.
void StyledButtonAbout::drawCloseButton(bool pressed)
{
    AppContext *app = AppContext::of(this);
    const quint32 face = SysColors::get(app, SysColors::ButtonFace);
    const quint32 light = shiftColor(face, 15);
    const quint32 dark = shiftColor(face, -15);
    drawVerticalGradient(m_surface, pressed ? dark : light, pressed ? light : dark, 290, 80, 360, 26);
    const quint32 shadow = SysColors::get(app, SysColors::ButtonShadow);
    const int lines[][4] = {{292, 80, 358, 80},   {292, 80, 290, 82},  {358, 80, 360, 82},
                            {290, 82, 290, 104},  {360, 82, 360, 106}, {290, 104, 292, 106},
                            {360, 104, 357, 107}, {292, 106, 358, 106}};
    for (const auto &l : lines)
        m_surface.drawLine(l[0], l[1], l[2], l[3], shadow);
    const int corners[][2] = {{290, 80},  {291, 80},  {290, 81},  {360, 80},  {359, 80},  {360, 81},
                              {290, 106}, {291, 106}, {290, 105}, {360, 106}, {359, 106}, {360, 105}};
    for (const auto &c : corners)
        m_surface.setPixel(c[0], c[1], face);
    drawLine(app, m_surface, QStringLiteral("Close"), {290, 80, 360, 106}, 8, false, true,
             TextFormat::Center | TextFormat::VCenter | TextFormat::SingleLine, 0xFF0000);
    update();
}

void StyledButtonAbout::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.drawImage(0, 0, m_surface.image());
}

void StyledButtonAbout::mousePressEvent(QMouseEvent *)
{
    if (m_pressed) return;
    m_pressed = true;
    drawCloseButton(true);
}

// A click anywhere on the panel closes it; it shows again at the next About.
void StyledButtonAbout::mouseReleaseEvent(QMouseEvent *event)
{
    m_pressed = false;
    if (rect().contains(event->position().toPoint())) hide();
}
