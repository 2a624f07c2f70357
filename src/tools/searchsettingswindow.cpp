// SearchSettingsWindow: the options as designed. The comment search reads none of them, and "Save Settings"
// has nothing to save.
#include "tools/searchsettingswindow.h"

#include "core/imagefile.h"
#include "main/dialogcontrols.h"
#include "main/tagselector.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <vector>

using namespace DialogControls;

namespace {

// Design-time state, in twips.
constexpr int FormWidth = 4695, FormHeight = 4335;

// Each Option gives one radio button's object name, its caption and its position in twips inside
// its frame. addOptions supplies the width and height.
struct Option
{
    const char *name, *caption;
    int left, top;
};
// The four keyword options stand one below another, 300 twips apart.
constexpr Option KeywordOptions[] = {{"allWordsOption", "All these  words", 120, 300},
                                     {"exactWordsOption", "Match exact words", 120, 600},
                                     {"anyWordOption", "Any of these words", 120, 900},
                                     {"noWordOption", "None of these words", 120, 1200}};
// "All" and then one option per tag fill columns of three.
constexpr int FileOptionRows = 3, FileOptionLeft = 120, FileOptionTop = 300, FileOptionColumnStep = 1440,
              FileOptionRowStep = 300, FileOptionWidth = 1800, OptionHeight = 300;

// The options of one frame, one of them checked.
void addOptions(QGroupBox *frame, const Option *options, int count, int width, const char *checked)
{
    // The group is owned by the frame and keeps at most one of its options checked.
    auto *group = new QButtonGroup(frame);
    for (int i = 0; i < count; ++i) {
        auto *option = placed(new QRadioButton(QString::fromUtf8(options[i].caption), frame),
                              QString::fromLatin1(options[i].name), options[i].left, options[i].top, width,
                              OptionHeight);
        group->addButton(option);
        // The option whose name equals checked is checked. If no name matches, none is.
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
    // At first, "Any of these words" is the checked keyword option.
    addOptions(keywordsFrame, KeywordOptions, std::size(KeywordOptions), 4215, "anyWordOption");
    auto *fileFrame = placed(new QGroupBox(QStringLiteral("JPEG File"), this), QStringLiteral("fileFrame"),
                             120, 1860, 4455, 1320);
    // "All" and the tag options exclude one another, as option buttons of one frame do.
    auto *allTagsOption = new QRadioButton(QStringLiteral("All"), fileFrame);
    allTagsOption->setObjectName(QStringLiteral("allTagsOption"));
    // "All" comes first in the list, so it is placed at the top of the first column, ahead of the
    // tag options.
    std::vector<QRadioButton *> fileOptions{allTagsOption};
    auto *tagSelector = new TagSelector(fileFrame, QString());
    for (QRadioButton *option : tagSelector->options()) {
        // Each tag option's object name is its caption in lower case followed by "Option".
        option->setObjectName(option->text().toLower() + QStringLiteral("Option"));
        fileOptions.push_back(option);
    }
    // The options are laid out column by column, three to a column. Entry 0 ("All") goes to left
    // 120, top 300. Entry 3 starts column 1 at left 1560, top 300. Entry 5 goes to left 1560, top
    // 900.
    for (int i = 0; i < int(fileOptions.size()); ++i)
        TwipsGeometry::place(
            fileOptions[size_t(i)], FileOptionLeft + i / FileOptionRows * FileOptionColumnStep,
            FileOptionTop + i % FileOptionRows * FileOptionRowStep, FileOptionWidth, OptionHeight);
    // The tag chosen at first is the comment tag, the same default as the search window's.
    tagSelector->choose(ImageFile::XPComment);
    placed(new QCheckBox(QStringLiteral("Case sensitive"), this), QStringLiteral("caseSensitiveBox"), 240,
           3300, 2000, 300);
    addButton(this, QStringLiteral("saveSettingsButton"), QStringLiteral("Save Settings"), 240, 3780, 1455,
              405);
    auto *okButton = addButton(this, QStringLiteral("okButton"), QStringLiteral("OK"), 3120, 3780, 1455, 405);
    // OK only closes the window. None of the choices made here is handed on or stored.
    connect(okButton, &StyledButton::Click, this, &QWidget::close);
}
