// CommonDialog: the open, save, font and colour dialogs on Qt's own (non-native) dialogs.
#include "platform/commondialog.h"

#include "platform/appcontext.h"
#include "platform/bgr.h"
#include "platform/windowdialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPixmap>
#include <QStandardPaths>

namespace {

// Flags Windows' dialogs give meaning to and that change what the user sees here.
constexpr int OverwritePrompt = CommonDialog::OverwritePrompt;
constexpr int FileMustExist = 0x1000; // open: only existing files can be chosen
constexpr int FontEffects = 0x100;    // font: underline, strikeout and colour

struct FilterEntry
{
    QString description;
    QStringList patterns;
};

QList<FilterEntry> parseFilter(const QString &filter)
{
    QList<FilterEntry> entries;
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        FilterEntry entry{parts[i], {}};
        for (const QString &pattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString p = pattern.trimmed();
            // "*.*" means every name, also one without a dot.
            if (!p.isEmpty()) entry.patterns.append(p == QLatin1String("*.*") ? QStringLiteral("*") : p);
        }
        entries.append(entry);
    }
    return entries;
}

// The folder the file dialog opens in: the proposed file's own folder, else the given start folder, else
// the user's documents, as Windows' dialogs choose.
QString startFolder(const CommonDialog &state)
{
    const QFileInfo proposed(state.fileName);
    if (proposed.isAbsolute() && proposed.dir().exists()) return proposed.absolutePath();
    if (!state.initDir.isEmpty() && QFileInfo(state.initDir).isDir()) return state.initDir;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

bool runFileDialog(CommonDialog &state, bool save, QWidget *parent)
{
    const WindowDialog<QFileDialog> owned(parent);
    QFileDialog &dialog = *owned;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The descriptions name their patterns themselves; Qt's added pattern group stays out of sight.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setWindowTitle(!state.dialogTitle.isEmpty() ? state.dialogTitle
                          : save                       ? QStringLiteral("Save As")
                                                       : QStringLiteral("Open"));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(!save && (state.flags & FileMustExist) ? QFileDialog::ExistingFile
                                                              : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(state.flags & OverwritePrompt));
    // Names match their patterns whatever the letter case, as on Windows, where the filters come from.
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    if (!state.defaultExt.isEmpty()) dialog.setDefaultSuffix(state.defaultExt);

    const QStringList nameFilters = CommonDialog::nameFiltersFor(state.filter);
    if (!nameFilters.isEmpty()) {
        dialog.setNameFilters(nameFilters);
        dialog.selectNameFilter(nameFilters.value(state.filterIndex - 1, nameFilters.first()));
    }
    dialog.setDirectory(startFolder(state));
    if (!state.fileName.isEmpty()) dialog.selectFile(QFileInfo(state.fileName).fileName());

    if (!owned.runModal() || dialog.selectedFiles().isEmpty()) return false;
    state.fileName = QDir::cleanPath(dialog.selectedFiles().first());
    state.fileTitle = QFileInfo(state.fileName).fileName();
    if (!nameFilters.isEmpty()) {
        // With the details hidden Qt reports the filter as shown, without its pattern group.
        const QString chosen = dialog.selectedNameFilter();
        qsizetype index = nameFilters.indexOf(chosen);
        const QList<FilterEntry> entries = parseFilter(state.filter);
        for (qsizetype i = 0; index < 0 && i < entries.size(); ++i)
            if (entries[i].description.simplified() == chosen) index = i;
        if (index >= 0) state.filterIndex = int(index) + 1;
    }
    return true;
}

struct NamedColor
{
    const char *name;
    quint32 bgr;
};

// The sixteen colours Windows' font dialog offers in its effects section.
constexpr NamedColor FontColors[] = {
    {"Black", 0x000000},  {"Maroon", 0x000080},  {"Green", 0x008000}, {"Olive", 0x008080},
    {"Navy", 0x800000},   {"Purple", 0x800080},  {"Teal", 0x808000},  {"Gray", 0x808080},
    {"Silver", 0xC0C0C0}, {"Red", 0x0000FF},     {"Lime", 0x00FF00},  {"Yellow", 0x00FFFF},
    {"Blue", 0xFF0000},   {"Fuchsia", 0xFF00FF}, {"Aqua", 0xFFFF00},  {"White", 0xFFFFFF},
};

// Qt's font dialog has no colour choice: add one to its effects box, beside underline and strikeout.
QComboBox *addColorChoice(QFontDialog &dialog, quint32 current)
{
    QGroupBox *effects = nullptr;
    for (QGroupBox *box : dialog.findChildren<QGroupBox *>())
        if (!box->findChildren<QCheckBox *>().isEmpty()) effects = box;
    if (!effects || !effects->layout()) return nullptr;

    auto *combo = new QComboBox(effects);
    combo->setObjectName(QStringLiteral("fontColor"));
    for (const NamedColor &c : FontColors) {
        QPixmap swatch(16, 12);
        swatch.fill(Bgr::toQColor(c.bgr));
        combo->addItem(QIcon(swatch), QString::fromLatin1(c.name), c.bgr);
    }
    int index = combo->findData(current & 0xFFFFFF);
    if (index < 0) {
        combo->addItem(QStringLiteral("Custom"), current & 0xFFFFFF);
        index = combo->count() - 1;
    }
    combo->setCurrentIndex(index);
    auto *label = new QLabel(QStringLiteral("&Color:"), effects);
    label->setBuddy(combo);
    effects->layout()->addWidget(label);
    effects->layout()->addWidget(combo);

    // The sample shows the colour too.
    if (auto *sample = dialog.findChild<QLineEdit *>()) {
        const auto paint = [sample, combo] {
            QPalette p = sample->palette();
            p.setColor(QPalette::Text, Bgr::toQColor(combo->currentData().toUInt()));
            sample->setPalette(p);
        };
        QObject::connect(combo, &QComboBox::currentIndexChanged, sample, paint);
        paint();
    }
    return combo;
}

// Qt's font dialog finds the style of a font by the names "Normal" and "Regular" only; a family whose upright
// style has another name ("Book") would open on its first style, often an oblique one, and OK would turn the
// text italic. So the style is picked here: the right weight and slant, the plainest name.
QString styleFor(const QString &family, bool bold, bool italic)
{
    QString best;
    for (const QString &style : QFontDatabase::styles(family)) {
        if (QFontDatabase::italic(family, style) != italic) continue;
        if (QFontDatabase::weight(family, style) != (bold ? QFont::Bold : QFont::Normal)) continue;
        if (best.isEmpty() || style.size() < best.size()) best = style;
    }
    return best;
}

bool runFontDialog(CommonDialog &state, QWidget *parent)
{
    QFont font;
    if (!state.fontName.isEmpty()) font.setFamily(state.fontName);
    if (state.fontSize > 0) font.setPointSizeF(state.fontSize);
    font.setBold(state.fontBold);
    font.setItalic(state.fontItalic);
    // The dialog lists real families only: start from the one the name resolves to.
    font.setFamily(QFontInfo(font).family());
    if (const QString style = styleFor(font.family(), state.fontBold, state.fontItalic); !style.isEmpty())
        font.setStyleName(style);
    font.setUnderline(state.fontUnderline);
    font.setStrikeOut(state.fontStrikethru);

    const WindowDialog<QFontDialog> owned(font, parent);
    QFontDialog &dialog = *owned;
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    dialog.setWindowTitle(QStringLiteral("Font"));
    QComboBox *colorChoice = (state.flags & FontEffects) ? addColorChoice(dialog, state.color) : nullptr;
    if (!owned.runModal()) return false;

    const QFont chosen = dialog.selectedFont();
    state.fontName = chosen.family();
    state.fontSize = chosen.pointSizeF();
    state.fontBold = chosen.bold();
    state.fontItalic = chosen.italic();
    state.fontUnderline = chosen.underline();
    state.fontStrikethru = chosen.strikeOut();
    if (colorChoice) state.color = colorChoice->currentData().toUInt();
    return true;
}

bool runColorDialog(CommonDialog &state, QWidget *parent)
{
    const WindowDialog<QColorDialog> owned(Bgr::toQColor(state.color), parent);
    QColorDialog &dialog = *owned;
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (!owned.runModal()) return false;
    state.color = Bgr::fromQRgb(dialog.selectedColor().rgb());
    return true;
}

bool showDialog(CommonDialog &state, CommonDialog::Kind kind, QWidget *parent)
{
    if (const AppContext *app = AppContext::of(parent); app && app->commonDialogResponder) {
        // A cancel leaves the state as it was, whatever the responder changed.
        CommonDialog answer = state;
        if (!app->commonDialogResponder(kind, answer)) return false;
        if ((kind == CommonDialog::Kind::Open || kind == CommonDialog::Kind::Save) &&
            !answer.fileName.isEmpty())
            answer.fileTitle = QFileInfo(answer.fileName).fileName();
        state = answer;
        return true;
    }
    switch (kind) {
    case CommonDialog::Kind::Open:
        return runFileDialog(state, false, parent);
    case CommonDialog::Kind::Save:
        return runFileDialog(state, true, parent);
    case CommonDialog::Kind::Font:
        return runFontDialog(state, parent);
    case CommonDialog::Kind::Color:
        return runColorDialog(state, parent);
    }
    return false;
}

} // namespace

QStringList CommonDialog::nameFiltersFor(const QString &filter)
{
    QStringList nameFilters;
    for (const FilterEntry &entry : parseFilter(filter))
        nameFilters.append(entry.description + QStringLiteral(" (") + entry.patterns.join(QLatin1Char(' ')) +
                           QLatin1Char(')'));
    return nameFilters;
}

bool CommonDialog::showOpen(QWidget *parent)
{
    return showDialog(*this, Kind::Open, parent);
}

bool CommonDialog::showSave(QWidget *parent)
{
    return showDialog(*this, Kind::Save, parent);
}

bool CommonDialog::showFont(QWidget *parent)
{
    return showDialog(*this, Kind::Font, parent);
}

bool CommonDialog::showColor(QWidget *parent)
{
    return showDialog(*this, Kind::Color, parent);
}
