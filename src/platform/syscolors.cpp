// SysColors: the application's colour table, held by its AppContext and seeded from the application palette.
#include "platform/syscolors.h"

#include "platform/appcontext.h"
#include "platform/bgr.h"

#include <QGuiApplication>
#include <QPalette>
#include <array>
#include <optional>

namespace SysColors {
namespace {

std::array<quint32, Count> seeded()
{
    const QPalette p = QGuiApplication::palette();
    const auto c = [&p](QPalette::ColorRole role, QPalette::ColorGroup group = QPalette::Active) {
        return Bgr::fromQRgb(p.color(group, role).rgb());
    };
    std::array<quint32, Count> t{};
    t[ScrollBar] = c(QPalette::Mid);
    t[Background] = c(QPalette::Dark);
    t[ActiveCaption] = c(QPalette::Highlight);
    t[InactiveCaption] = c(QPalette::Mid);
    t[Menu] = c(QPalette::Window);
    t[Window] = c(QPalette::Base);
    t[WindowFrame] = c(QPalette::Shadow);
    t[MenuText] = c(QPalette::WindowText);
    t[WindowText] = c(QPalette::Text);
    t[CaptionText] = c(QPalette::HighlightedText);
    t[ActiveBorder] = c(QPalette::Button);
    t[InactiveBorder] = c(QPalette::Button);
    t[AppWorkspace] = c(QPalette::Mid);
    t[Highlight] = c(QPalette::Highlight);
    t[HighlightText] = c(QPalette::HighlightedText);
    t[ButtonFace] = c(QPalette::Button);
    t[ButtonShadow] = c(QPalette::Dark);
    t[GrayText] = c(QPalette::Text, QPalette::Disabled);
    t[ButtonText] = c(QPalette::ButtonText);
    t[InactiveCaptionText] = c(QPalette::Text, QPalette::Inactive);
    t[ButtonHighlight] = c(QPalette::Light);
    t[DarkShadow3D] = c(QPalette::Shadow);
    t[Light3D] = c(QPalette::Midlight);
    t[InfoText] = c(QPalette::ToolTipText);
    t[InfoBackground] = c(QPalette::ToolTipBase);
    t[25] = 0;
    t[HotLight] = c(QPalette::Link);
    t[GradientActiveCaption] = c(QPalette::Highlight);
    t[GradientInactiveCaption] = c(QPalette::Mid);
    t[MenuHighlight] = c(QPalette::Highlight);
    t[MenuBar] = c(QPalette::Window);
    return t;
}

// The AppContext's table, seeded on first use; null without an AppContext.
std::array<quint32, Count> *table()
{
    AppContext *app = AppContext::current();
    if (!app) return nullptr;
    if (!app->systemColours) app->systemColours = seeded();
    return &*app->systemColours;
}

} // namespace

quint32 get(int index)
{
    if (index < 0 || index >= Count) return 0;
    const std::array<quint32, Count> *t = table();
    return t ? (*t)[index] : seeded()[index];
}

bool set(int index, quint32 bgr)
{
    std::array<quint32, Count> *t = table();
    if (!t || index < 0 || index >= Count) return false;
    (*t)[index] = bgr & 0x00FFFFFFu;
    return true;
}

void reset()
{
    if (AppContext *app = AppContext::current()) app->systemColours = seeded();
}

void followPalette()
{
    AppContext *app = AppContext::current();
    if (!app) return;
    const qint64 now = QGuiApplication::palette().cacheKey();
    if (!app->followedPalette) app->followedPalette = now;
    if (now == *app->followedPalette) return;
    app->followedPalette = now;
    reset();
}

quint32 translate(quint32 value)
{
    return isSystemColor(value) ? get(int(value & 0xFFu)) : value;
}

} // namespace SysColors
