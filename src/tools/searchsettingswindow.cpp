// SearchSettingsWindow: the options as designed. The comment search reads none of them, and "Save Settings"
// has nothing to save.
#include "tools/searchsettingswindow.h"

#include "main/dialogcontrols.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

using namespace DialogControls;

namespace {

// Design-time state, in twips.
constexpr int FormWidth = 4695, FormHeight = 4335;

struct Option
{
    const char *name, *caption;
    int left, top;
};
constexpr Option KeywordOptions[] = {{"allWordsOption", "All these  words", 120, 300},
                                     {"exactWordsOption", "Match exact words", 120, 600},
                                     {"anyWordOption", "Any of these words", 120, 900},
                                     {"noWordOption", "None of these words", 120, 1200}};
constexpr Option FileOptions[] = {
    {"allTagsOption", "All", 120, 300},    {"commentsOption", "Comments", 120, 600},
    {"titleOption", "Title", 120, 900},    {"subjectOption", "Subject", 1560, 300},
    {"authorOption", "Author", 1560, 600}, {"keywordsOption", "Keywords", 1560, 900}};

// The options of one frame, one of them checked.
void addOptions(QGroupBox *frame, const Option *options, int count, int width, const char *checked)
{
    auto *group = new QButtonGroup(frame);
    for (int i = 0; i < count; ++i) {
        auto *option =
            placed(new QRadioButton(QString::fromUtf8(options[i].caption), frame),
                   QString::fromLatin1(options[i].name), options[i].left, options[i].top, width, 300);
        group->addButton(option);
        option->setChecked(qstrcmp(options[i].name, checked) == 0);
    }
}

} // namespace

SearchSettingsWindow::SearchSettingsWindow(QWidget *parent) : QWidget(parent, Qt::Dialog)
{
    setWindowTitle(QStringLiteral("Search Settings"));
    TwipsGeometry::setFixedSize(this, FormWidth, FormHeight);

    auto *keywordsFrame = placed(new QGroupBox(QStringLiteral("Search Keywords"), this),
                                 QStringLiteral("keywordsFrame"), 120, 120, 4455, 1620);
    addOptions(keywordsFrame, KeywordOptions, std::size(KeywordOptions), 4215, "anyWordOption");
    auto *fileFrame = placed(new QGroupBox(QStringLiteral("JPEG File"), this), QStringLiteral("fileFrame"),
                             120, 1860, 4455, 1320);
    addOptions(fileFrame, FileOptions, std::size(FileOptions), 1800, "commentsOption");
    placed(new QCheckBox(QStringLiteral("Case sensitive"), this), QStringLiteral("caseSensitiveBox"), 240,
           3300, 2000, 300);
    addButton(this, QStringLiteral("saveSettingsButton"), QStringLiteral("Save Settings"), 240, 3780, 1455,
              405);
    auto *okButton = addButton(this, QStringLiteral("okButton"), QStringLiteral("OK"), 3120, 3780, 1455, 405);
    connect(okButton, &StyledButton::Click, this, &QWidget::close);
}
