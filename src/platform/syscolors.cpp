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

// Builds a fresh table from the palette as it is now on every call, taking the Active group unless
// another is named. Each QRgb is turned by Bgr::fromQRgb into the 0x00BBGGRR form the table holds.
std::array<quint32, Count> seeded()
{
    const QPalette p = QGuiApplication::palette();
    const auto c = [&p](QPalette::ColorRole role, QPalette::ColorGroup group = QPalette::Active) {
        return Bgr::fromQRgb(p.color(group, role).rgb());
    };
    // Zero-initialised, so any slot not assigned below reads 0.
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
    // Index 25 has no name in Index and is kept at 0.
    t[25] = 0;
    t[HotLight] = c(QPalette::Link);
    t[GradientActiveCaption] = c(QPalette::Highlight);
    t[GradientInactiveCaption] = c(QPalette::Mid);
    t[MenuHighlight] = c(QPalette::Highlight);
    t[MenuBar] = c(QPalette::Window);
    return t;
}

// The AppContext's table, seeded on first use.
std::array<quint32, Count> &table(AppContext &app)
{
    // Seeded once per AppContext. After that, set() writes into this same table until reset() or
    // followPalette() replaces it.
    if (!app.systemColours) app.systemColours = seeded();
    return *app.systemColours;
}

} // namespace

quint32 get(AppContext *app, int index)
{
    if (index < 0 || index >= Count) return 0;
    // Without an AppContext, a whole table is seeded just to read one entry, so changes made by
    // set() are never seen here.
    return app ? table(*app)[index] : seeded()[index];
}

bool set(AppContext &app, int index, quint32 bgr)
{
    if (index < 0 || index >= Count) return false;
    // Only the low 24 bits are kept. For example, 0x80FF0000 is stored as 0x00FF0000.
    table(app)[index] = bgr & 0x00FFFFFFu;
    return true;
}

void reset(AppContext &app)
{
    // Replacing the table drops every value set() put into it.
    app.systemColours = seeded();
}

void followPalette(AppContext *app)
{
    if (!app) return;
    const qint64 now = QGuiApplication::palette().cacheKey();
    if (!app->followedPalette) app->followedPalette = now;
    // When the palette's cache key matches the one noted, the table is left alone. A new key is
    // noted, and the table is reseeded, which loses any set() changes.
    if (now == *app->followedPalette) return;
    app->followedPalette = now;
    reset(*app);
}

quint32 translate(AppContext *app, quint32 value)
{
    // The low byte of a system colour picks the index, so 0x8000000D reads Highlight (13). A low
    // byte of 31 or more gives 0 through get().
    return isSystemColor(value) ? get(app, int(value & 0xFFu)) : value;
}

} // namespace SysColors
