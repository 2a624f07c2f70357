// CommentSearchWindow: its options are stored the moment they change; the search itself is CommentSearch.
#include "tools/commentsearchwindow.h"

#include "controls/schemebutton/schemebutton.h"
#include "core/folderscan.h"
#include "main/checkboxvalue.h"
#include "main/dialogcontrols.h"
#include "main/folderpickers.h"
#include "main/sharedstate.h"
#include "main/tagselector.h"
#include "main/unreadablenames.h"
#include "platform/appcontext.h"
#include "platform/forms.h"
#include "platform/msgbox.h"
#include "platform/settings.h"
#include "tools/commentsearch.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

using namespace DialogControls;

namespace {

// Design-time state, in twips.
constexpr int FormWidth = 6135, FormHeight = 4740;
// The tag options fill rows of three; the third column is narrower, to stay inside the frame.
constexpr int TagOptionColumns = 3, TagOptionLeft = 120, TagOptionTop = 300, TagOptionColumnStep = 1440,
              TagOptionRowStep = 420, TagOptionWidth = 1400, LastColumnWidth = 1200, TagOptionHeight = 300;

// The folder is stored under this section and key. An empty stored value means no folder is
// remembered, and restoreSettings reads it that way, leaving the remember box unchecked.
const QString PathSection = QStringLiteral("searchpath"), PathKey = QStringLiteral("directory");
// Each click on the case box writes its value here, and restoreSettings reads it back when the
// window is built.
const QString CaseSection = QStringLiteral("case"), CaseKey = QStringLiteral("sensitive");

} // namespace

// Every control is placed in twips inside its frame, then the signals are connected, and only then
// are the stored options restored.
CommentSearchWindow::CommentSearchWindow(AppContext &app, std::shared_ptr<SharedState> shared,
                                         QWidget *parent)
    : QWidget(parent, Qt::Dialog), m_app(app), m_shared(std::move(shared))
{
    setWindowTitle(QStringLiteral("Search Comments"));
    TwipsGeometry::setFixedSize(this, FormWidth, FormHeight);

    m_searchPathFrame = placed(new QGroupBox(QStringLiteral("Search Path"), this),
                               QStringLiteral("searchPathFrame"), 120, 120, 5895, 1215);
    m_folderBox = placed(new QLineEdit(m_searchPathFrame), QStringLiteral("folderBox"), 120, 360, 4455, 330);
    m_browseButton =
        placed(new SchemeButton(m_searchPathFrame), QStringLiteral("browseButton"), 4680, 330, 1095, 390);
    setUpSchemeButton(m_browseButton, SchemeButtonType::Gradient, QStringLiteral("Browse"));
    m_rememberFolderBox = placed(new QCheckBox(QStringLiteral("Remember search path"), m_searchPathFrame),
                                 QStringLiteral("rememberFolderBox"), 120, 780, 3000, 300);

    m_keywordsFrame = placed(new QGroupBox(QStringLiteral("Search Keywords"), this),
                             QStringLiteral("keywordsFrame"), 120, 1440, 5895, 1215);
    m_keywordsBox =
        placed(new QLineEdit(m_keywordsFrame), QStringLiteral("keywordsBox"), 120, 360, 5655, 330);
    m_caseSensitiveBox = placed(new QCheckBox(QStringLiteral("Case sensitive"), m_keywordsFrame),
                                QStringLiteral("caseSensitiveBox"), 120, 780, 2000, 300);
    m_includeSubfoldersBox = placed(new QCheckBox(QStringLiteral("Include subfolders"), m_keywordsFrame),
                                    QStringLiteral("includeSubfoldersBox"), 2280, 780, 2400, 300);

    m_tagFrame = placed(new QGroupBox(QStringLiteral("Options"), this), QStringLiteral("tagFrame"), 120, 2760,
                        4335, 1215);
    m_tagSelector = new TagSelector(m_tagFrame, QStringLiteral("tagOption"));
    // Options fill rows left to right. With three columns, option 4 goes to column 1, row 1, at
    // left 120 + 1440 = 1560, top 300 + 420 = 720, width 1400. Option 2 sits in the last column
    // and gets the narrower width of 1200.
    for (int i = 0; i < ImageFile::TagCount; ++i) {
        const int column = i % TagOptionColumns, row = i / TagOptionColumns;
        TwipsGeometry::place(
            m_tagSelector->options()[size_t(i)], TagOptionLeft + column * TagOptionColumnStep,
            TagOptionTop + row * TagOptionRowStep,
            column == TagOptionColumns - 1 ? LastColumnWidth : TagOptionWidth, TagOptionHeight);
    }
    // This matches the default tag of CommentSearch::Query.
    m_tagSelector->choose(ImageFile::XPComment);

    m_searchButton = placed(new SchemeButton(this), QStringLiteral("searchButton"), 4680, 2880, 1335, 450);
    setUpSchemeButton(m_searchButton, SchemeButtonType::Gradient, QStringLiteral("Search"));
    // Shown in the window rather than hidden below it, so that the settings window can be reached.
    m_searchSettingsButton = addButton(this, QStringLiteral("searchSettingsButton"),
                                       QStringLiteral("Search Settings"), 4440, 4140, 1575, 450);

    connect(m_browseButton, &SchemeButton::Click, this, &CommentSearchWindow::browseForFolder);
    // The connection uses clicked, so only a user's click stores the folder. The setChecked in
    // restoreSettings stores nothing.
    connect(m_rememberFolderBox, &QCheckBox::clicked, this, &CommentSearchWindow::storeRememberedFolder);
    // Every change of the box text goes through this, including text set by Browse and by
    // restoreSettings.
    connect(m_folderBox, &QLineEdit::textChanged, this, &CommentSearchWindow::storeFolderWhileRemembered);
    connect(m_caseSensitiveBox, &QCheckBox::clicked, this,
            [this] { CheckBoxValue::store(m_caseSensitiveBox, CaseSection, CaseKey); });
    connect(m_searchButton, &SchemeButton::Click, this, &CommentSearchWindow::search);
    connect(m_searchSettingsButton, &StyledButton::Click, this,
            [this] { m_app.windows.show(Forms::Window::SearchSettings); });
    // The restore runs after the connections. When it sets the folder text, textChanged fires
    // while the remember box is still unchecked, so nothing is written back.
    restoreSettings();
}

// This reads the stored case choice and folder. Nothing is written while it runs.
void CommentSearchWindow::restoreSettings()
{
    CheckBoxValue::setValue(m_caseSensitiveBox,
                            Settings::getSetting(Settings::ProgramName, CaseSection, CaseKey));
    m_folderBox->setText(Settings::getSetting(Settings::ProgramName, PathSection, PathKey));
    // The remember box ends up checked exactly when a non-empty folder was stored.
    m_rememberFolderBox->setChecked(!m_folderBox->text().isEmpty());
}

// If the picker returns no folder, as on cancel, the box keeps its text. A chosen folder replaces
// the text, and while remembering is on that also stores it.
void CommentSearchWindow::browseForFolder()
{
    if (const std::optional<QString> folder = FolderPickers::browseForSearchFolder(this))
        m_folderBox->setText(*folder);
}

void CommentSearchWindow::storeRememberedFolder()
{
    // Only the values 0 and 1 act. Any other value leaves the stored folder as it is.
    const int value = CheckBoxValue::value(m_rememberFolderBox);
    // Unchecking stores an empty folder, which restoreSettings later reads as nothing remembered.
    // Checking stores the folder shown now.
    if (value == 0 || value == 1)
        Settings::saveSetting(Settings::ProgramName, PathSection, PathKey,
                              value == 1 ? m_folderBox->text() : "");
}

void CommentSearchWindow::storeFolderWhileRemembered()
{
    // While the box is unchecked, edits to the folder are not stored. The next check stores
    // whatever text is in the box then.
    if (CheckBoxValue::value(m_rememberFolderBox) == 1)
        Settings::saveSetting(Settings::ProgramName, PathSection, PathKey, m_folderBox->text());
}

void CommentSearchWindow::search()
{
    // Any nonzero case value makes the search case sensitive, but subfolders are searched only for
    // a value of exactly 1.
    const int caseValue = CheckBoxValue::value(m_caseSensitiveBox);
    const int subfolderValue = CheckBoxValue::value(m_includeSubfoldersBox);
    CommentSearch::Query query{m_folderBox->text(), m_keywordsBox->text(), m_tagSelector->chosenTag(),
                               caseValue != 0, subfolderValue == 1};
    // The whole search runs here, on the window's thread, before any message is shown.
    const CommentSearch::Result result = CommentSearch::search(query);
    // Refusing for missing keywords returns before the shared hits are touched, so the results
    // window keeps the hits of the search before.
    if (result.outcome == CommentSearch::Outcome::NoKeywords) {
        MsgBox::show(QStringLiteral(" Please enter Search Keywords."), MsgBox::Information,
                     QStringLiteral("Keywords"), this);
        return;
    }
    // Each search's hits replace those of the results window at once, none as well, whatever message
    // follows and however it is answered; a results window made for them takes them as it is made.
    const SearchHits hits{result.hits, query.tag};
    // The hits are handed on even when the folder does not exist. The result is then empty, and
    // the results window shows no hits.
    m_shared->setSearchHits(hits);
    if (result.outcome == CommentSearch::Outcome::NoFolder) {
        MsgBox::show(QStringLiteral(" Invalid Path. Please try again."), MsgBox::Information,
                     QStringLiteral("Error"), this);
        return;
    }
    // The box shows the keywords as they were compared, once a file was compared at all.
    if (caseValue == 0 && result.filesRead > 0) m_keywordsBox->setText(m_keywordsBox->text().toLower());
    // Files with unreadable names in the same folder, with or without subfolders as searched, are
    // reported before the results or the no-results message.
    UnreadableNames::say(FolderScan::filesWithUnreadableNames(query.folder, query.includeSubfolders), this);
    // The results window opens only when there is at least one hit. Otherwise a message says none
    // were found.
    if (!hits.paths.isEmpty())
        m_app.windows.show(Forms::Window::SearchResults);
    else
        MsgBox::show(QStringLiteral("No search results found."), MsgBox::Information,
                     Settings::ApplicationTitle, this);
    // Files that could not be read were skipped; the user learns how many, and the first of them.
    const QStringList &skipped = result.unreadable;
    // For example, three skipped files give " 3 files could not be read as pictures and were not
    // searched; the first is" followed by the first path found.
    if (skipped.size() == 1)
        MsgBox::show(QStringLiteral(" One file could not be read as a picture and was not searched: \"%1\".")
                         .arg(skipped.first()),
                     MsgBox::Information, Settings::ApplicationTitle, this);
    else if (skipped.size() > 1)
        MsgBox::show(
            QStringLiteral(" %1 files could not be read as pictures and were not searched; the first "
                           "is \"%2\".")
                .arg(skipped.size())
                .arg(skipped.first()),
            MsgBox::Information, Settings::ApplicationTitle, this);
}
