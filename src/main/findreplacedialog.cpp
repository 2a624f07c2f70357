// FindReplaceDialog: find, replace and replace all in the tag text box, collapsed to find only until Replace
// is asked.
#include "main/findreplacedialog.h"

#include "main/dialogcontrols.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace {

// Design geometry in twips; the window's size is its outer size. The tops of the controls below the find text
// move with the replace row.
constexpr int WindowWidth = 5700, CollapsedHeight = 1830, ExpandedHeight = 2310;
constexpr int ButtonLeft = 4320, ButtonWidth = 1215, ButtonHeight = 300;
// The constructor's addButton calls pass a row index into this array: Find Next 0, Cancel 1,
// Replace 2, Replace All 3. With 300-twip buttons this leaves a 60-twip gap under the first two
// and 180 twips before Replace.
constexpr std::array ButtonTops{120, 480, 960, 1440};
constexpr int TextWidth = 2865, TextHeight = 285;

// These are the tops of the controls that sit under the replace row; showReplaceControls picks one
// of the two sets below. Each expanded top is its collapsed top plus 510 (for example, the frame
// moves from 480 to 990).
struct MovingTops
{
    int frame, directionLabel, directionBox, matchCase, wholeWord;
};
constexpr MovingTops CollapsedTops{480, 600, 555, 1035, 1350};
constexpr MovingTops ExpandedTops{990, 1110, 1065, 1545, 1860};
constexpr int FrameLeft = 2400, FrameWidth = 1800, FrameHeight = 900;
constexpr int CheckBoxHeight = 255;
// What the window keeps below the Search frame and between a label's text and its box.
constexpr int FrameMargin = 60, CaptionGap = 60;

// A text box stands to the right of its label's text even where the text is wider than the label's design
// place.
void keepClearOfCaption(QLineEdit *box, const QLabel *label)
{
    // The text's end is the label's left edge, plus its measured text width in the label's own
    // font, plus the 60-twip gap in pixels. The box is only ever moved right, and move keeps its
    // width.
    const int captionEnd = label->x() + label->fontMetrics().horizontalAdvance(label->text()) +
                           Numeric::twipsToPixelsX(CaptionGap);
    if (box->x() < captionEnd) box->move(captionEnd, box->y());
}

// The Replace button's caption also serves as the dialog's state: replace() compares it with
// ReplaceCollapsed to decide whether to expand the dialog or to replace.
const QString ReplaceCollapsed = QStringLiteral("&Replace...");
const QString ReplaceExpanded = QStringLiteral("&Replace");

} // namespace

// m_target is a QPointer, so it becomes null once the text box is destroyed; every command checks
// it before touching the text.
FindReplaceDialog::FindReplaceDialog(QPlainTextEdit *target, QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), m_target(target)
{
    setWindowTitle(QStringLiteral("Find"));
    // The labels must fit before the text boxes' fixed places.
    QFont small = font();
    small.setPointSizeF(8 * Numeric::fontGrowth());
    setFont(small);

    m_findWhatLabel = new QLabel(QStringLiteral("Find What:"), this);
    TwipsGeometry::place(m_findWhatLabel, 60, 120, 1140, 255);
    m_findWhatBox = new QLineEdit(this);
    TwipsGeometry::place(m_findWhatBox, 1215, 75, TextWidth, TextHeight);
    m_replaceWithLabel = new QLabel(QStringLiteral("Replace With:"), this);
    TwipsGeometry::place(m_replaceWithLabel, 60, 525, 1140, 255);
    m_replaceWithBox = new QLineEdit(this);
    TwipsGeometry::place(m_replaceWithBox, 1200, 480, TextWidth, TextHeight);
    // This runs after the smaller font is set and the labels are placed, because the caption width
    // is measured from the label's font metrics.
    keepClearOfCaption(m_findWhatBox, m_findWhatLabel);
    keepClearOfCaption(m_replaceWithBox, m_replaceWithLabel);
    m_directionLabel = new QLabel(QStringLiteral("Direction:"), this);
    m_directionBox = new QComboBox(this);
    m_matchCaseBox = new QCheckBox(QStringLiteral("Match Ca&se"), this);
    m_wholeWordBox = new QCheckBox(QStringLiteral("Find Whole Word &Only"), this);
    m_searchFrame = new QGroupBox(QStringLiteral("Search"), this);
    m_allTextOption = new QRadioButton(QStringLiteral("&All Text"), m_searchFrame);
    TwipsGeometry::place(m_allTextOption, 120, 240, 1620, 255);
    m_selectedTextOption = new QRadioButton(QStringLiteral("Selected &Text"), m_searchFrame);
    TwipsGeometry::place(m_selectedTextOption, 120, 525, 1620, 255);
    // All Text is the default; takeSelectionOnFirstShow switches to Selected Text when the text
    // box has a selection.
    m_allTextOption->setChecked(true);

    const auto addButton = [this](const char *name, const QString &caption, int row) {
        return DialogControls::addButton(this, QString::fromLatin1(name), caption, ButtonLeft,
                                         ButtonTops[row], ButtonWidth, ButtonHeight);
    };
    m_findNextButton = addButton("findNextButton", QStringLiteral("Find &Next"), 0);
    m_cancelButton = addButton("cancelButton", QStringLiteral("Cancel"), 1);
    m_replaceButton = addButton("replaceButton", ReplaceCollapsed, 2);
    m_replaceAllButton = addButton("replaceAllButton", QStringLiteral("Replace &All"), 3);
    connect(m_findNextButton, &StyledButton::Click, this, &FindReplaceDialog::findNext);
    connect(m_cancelButton, &StyledButton::Click, this, &QWidget::close);
    connect(m_replaceButton, &StyledButton::Click, this, &FindReplaceDialog::replace);
    connect(m_replaceAllButton, &StyledButton::Click, this, &FindReplaceDialog::replaceAll);

    const std::pair<QWidget *, const char *> names[] = {
        {m_findWhatLabel, "findWhatLabel"},
        {m_findWhatBox, "findWhatBox"},
        {m_replaceWithLabel, "replaceWithLabel"},
        {m_replaceWithBox, "replaceWithBox"},
        {m_directionLabel, "directionLabel"},
        {m_directionBox, "directionBox"},
        {m_wholeWordBox, "wholeWordBox"},
        {m_matchCaseBox, "matchCaseBox"},
        {m_searchFrame, "searchFrame"},
        {m_allTextOption, "allTextOption"},
        {m_selectedTextOption, "selectedTextOption"},
    };
    for (const auto &[widget, name] : names)
        widget->setObjectName(QString::fromLatin1(name));
    m_findWhatLabel->setBuddy(m_findWhatBox);
    m_replaceWithLabel->setBuddy(m_replaceWithBox);
    m_directionLabel->setBuddy(m_directionBox);

    // Find Next stays disabled while Find What is empty. The same call also re-enables Selected
    // Text according to the current selection.
    connect(m_findWhatBox, &QLineEdit::textChanged, this, &FindReplaceDialog::updateButtons);
    // direction() casts the combo index back to FindReplace::Direction, so this item order and the
    // enum's order must agree.
    m_directionBox->addItems({QStringLiteral("All"), QStringLiteral("Down"), QStringLiteral("Up")});
    m_directionBox->setCurrentIndex(int(FindReplace::Direction::All));
    // The dialog starts collapsed: the replace row and Replace All are hidden, and the button
    // reads "&Replace...".
    showReplaceControls(false);
}

void FindReplaceDialog::showReplaceControls(bool expand)
{
    const MovingTops &tops = expand ? ExpandedTops : CollapsedTops;
    // At the design height the Search frame's bottom edge and "Find Whole Word Only" lie beyond the window:
    // the window grows to hold them.
    const int designHeight = expand ? ExpandedHeight : CollapsedHeight;
    // Collapsed, the frame ends at 480 + 900 = 1380 and the check box at 1350 + 255 = 1605, so
    // lowest is 1605. The window then gets 1665 plus the title bar and two frame widths, or 1830
    // if that is larger. Expanded, lowest is 1860 + 255 = 2115.
    const int lowest = std::max(tops.frame + FrameHeight, tops.wholeWord + CheckBoxHeight);
    TwipsGeometry::setFixedOuterSize(
        this, WindowWidth,
        std::max(designHeight,
                 lowest + FrameMargin + TwipsGeometry::OuterTitleBar + 2 * TwipsGeometry::OuterFrame));
    TwipsGeometry::place(m_searchFrame, FrameLeft, tops.frame, FrameWidth, FrameHeight);
    TwipsGeometry::place(m_directionLabel, 60, tops.directionLabel, 1140, 255);
    TwipsGeometry::place(m_directionBox, 1215, tops.directionBox, 1140, 315);
    TwipsGeometry::place(m_matchCaseBox, 120, tops.matchCase, 2220, CheckBoxHeight);
    TwipsGeometry::place(m_wholeWordBox, 120, tops.wholeWord, 2220, CheckBoxHeight);
    m_replaceWithLabel->setVisible(expand);
    m_replaceWithBox->setVisible(expand);
    m_replaceAllButton->setVisible(expand);
    // Swapping the caption is what makes the next Replace click replace instead of expand.
    m_replaceButton->setCaption(expand ? ReplaceExpanded : ReplaceCollapsed);
}

void FindReplaceDialog::updateButtons()
{
    m_findNextButton->setEnabled(!m_findWhatBox->text().isEmpty());
    // Selected Text is enabled only while the text box holds a selection of at least one
    // character.
    m_selectedTextOption->setEnabled(mainSelection().length >= 1);
}

void FindReplaceDialog::findNext()
{
    if (!m_target) return;
    // m_state is handed to every find, replace and replace-all call, so a search continues from
    // one call to the next; it is reset only on the first show.
    apply(FindReplace::find(m_target->toPlainText(), mainSelection(), options(), m_state, direction()));
}

void FindReplaceDialog::replace()
{
    if (!m_target) return;
    // The first click only reveals the replace row. Later clicks replace using the Replace With
    // text.
    if (m_replaceButton->caption() == ReplaceCollapsed)
        showReplaceControls(true);
    else
        apply(FindReplace::replace(m_target->toPlainText(), mainSelection(), options(),
                                   m_replaceWithBox->text(), m_state, direction()));
}

void FindReplaceDialog::replaceAll()
{
    if (!m_target) return;
    // Unlike find and replace, replace-all takes no direction.
    apply(FindReplace::replaceAll(m_target->toPlainText(), mainSelection(), options(),
                                  m_replaceWithBox->text(), m_state));
}

bool FindReplaceDialog::event(QEvent *event)
{
    // Each activation after the first show copies the text box's current selection into Find What.
    // This keeps the find text in step with what was selected in the main window in the meantime.
    if (event->type() == QEvent::WindowActivate && m_loaded) takeSelection();
    return QWidget::event(event);
}

void FindReplaceDialog::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_loaded) takeSelectionOnFirstShow();
}

void FindReplaceDialog::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    // Closing hands activation back to the window that holds the text box.
    if (m_target) m_target->window()->activateWindow();
}

void FindReplaceDialog::takeSelectionOnFirstShow()
{
    // m_loaded is set first, so from now on every activation takes the selection.
    m_loaded = true;
    takeSelection();
    // The search state is reset after the selection is taken, so the first search starts fresh.
    m_state = {};
    if (m_selectedTextOption->isEnabled()) m_selectedTextOption->setChecked(true);
}

void FindReplaceDialog::takeSelection()
{
    updateButtons();
    if (!m_target) return;
    const FindReplace::Selection s = mainSelection();
    // With no selection, mid returns an empty string and Find What is cleared. setText emits
    // textChanged when the text differs, which reruns updateButtons.
    m_findWhatBox->setText(m_target->toPlainText().mid(s.start, s.length));
}

FindReplace::Selection FindReplaceDialog::mainSelection() const
{
    if (!m_target) return {};
    const QTextCursor cursor = m_target->textCursor();
    // When nothing is selected, start and end are equal, so the length is 0. Selecting "cat" from
    // position 4 gives {4, 3}.
    return {cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart()};
}

FindReplace::Options FindReplaceDialog::options() const
{
    // The scope flag is read from the Selected Text option.
    return {m_findWhatBox->text(), m_matchCaseBox->isChecked(), m_selectedTextOption->isChecked()};
}

FindReplace::Direction FindReplaceDialog::direction() const
{
    return FindReplace::Direction(m_directionBox->currentIndex());
}

void FindReplaceDialog::apply(const FindReplace::Change &change)
{
    if (!change.edits.isEmpty()) {
        QTextCursor cursor(m_target->document());
        cursor.beginEditBlock();
        // Edits run from last to first. If edits are listed by rising start, a replacement that
        // changes length never shifts the positions still to be made. For example, with
        // 3-character edits at 2 and 10 each becoming 5 characters, doing 10 first leaves position
        // 2 valid.
        for (auto e = change.edits.crbegin(); e != change.edits.crend(); ++e) {
            cursor.setPosition(e->start);
            cursor.setPosition(e->start + e->length, QTextCursor::KeepAnchor);
            cursor.insertText(e->text);
        }
        cursor.endEditBlock();
    }
    if (change.selection) {
        // The new selection is set after the edits, so its positions refer to the edited text.
        QTextCursor cursor = m_target->textCursor();
        cursor.setPosition(change.selection->start);
        cursor.setPosition(change.selection->start + change.selection->length, QTextCursor::KeepAnchor);
        m_target->setTextCursor(cursor);
    }
    if (change.found) {
        // The focus moves to the text box only on a hit; a miss leaves the dialog active.
        m_target->window()->activateWindow();
        m_target->setFocus();
    }
}
