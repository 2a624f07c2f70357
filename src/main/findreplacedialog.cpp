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
constexpr std::array ButtonTops{120, 480, 960, 1440};
constexpr int TextWidth = 2865, TextHeight = 285;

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
    const int captionEnd = label->x() + label->fontMetrics().horizontalAdvance(label->text()) +
                           Numeric::twipsToPixelsX(CaptionGap);
    if (box->x() < captionEnd) box->move(captionEnd, box->y());
}

const QString ReplaceCollapsed = QStringLiteral("&Replace...");
const QString ReplaceExpanded = QStringLiteral("&Replace");

} // namespace

FindReplaceDialog::FindReplaceDialog(QPlainTextEdit *target, QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), m_target(target)
{
    setWindowTitle(QStringLiteral("Find"));
    // The labels must fit before the text boxes' fixed places.
    QFont small = font();
    small.setPointSizeF(8 * Numeric::fontGrowth());
    setFont(small);

    findWhatLabel = new QLabel(QStringLiteral("Find What:"), this);
    TwipsGeometry::place(findWhatLabel, 60, 120, 1140, 255);
    findWhatBox = new QLineEdit(this);
    TwipsGeometry::place(findWhatBox, 1215, 75, TextWidth, TextHeight);
    replaceWithLabel = new QLabel(QStringLiteral("Replace With:"), this);
    TwipsGeometry::place(replaceWithLabel, 60, 525, 1140, 255);
    replaceWithBox = new QLineEdit(this);
    TwipsGeometry::place(replaceWithBox, 1200, 480, TextWidth, TextHeight);
    keepClearOfCaption(findWhatBox, findWhatLabel);
    keepClearOfCaption(replaceWithBox, replaceWithLabel);
    directionLabel = new QLabel(QStringLiteral("Direction:"), this);
    directionBox = new QComboBox(this);
    matchCaseBox = new QCheckBox(QStringLiteral("Match Ca&se"), this);
    wholeWordBox = new QCheckBox(QStringLiteral("Find Whole Word &Only"), this);
    searchFrame = new QGroupBox(QStringLiteral("Search"), this);
    allTextOption = new QRadioButton(QStringLiteral("&All Text"), searchFrame);
    TwipsGeometry::place(allTextOption, 120, 240, 1620, 255);
    selectedTextOption = new QRadioButton(QStringLiteral("Selected &Text"), searchFrame);
    TwipsGeometry::place(selectedTextOption, 120, 525, 1620, 255);
    allTextOption->setChecked(true);

    const auto addButton = [this](const char *name, const QString &caption, int row) {
        return DialogControls::addButton(this, QString::fromLatin1(name), caption, ButtonLeft,
                                         ButtonTops[row], ButtonWidth, ButtonHeight);
    };
    findNextButton = addButton("findNextButton", QStringLiteral("Find &Next"), 0);
    cancelButton = addButton("cancelButton", QStringLiteral("Cancel"), 1);
    replaceButton = addButton("replaceButton", ReplaceCollapsed, 2);
    replaceAllButton = addButton("replaceAllButton", QStringLiteral("Replace &All"), 3);
    connect(findNextButton, &StyledButton::Click, this, &FindReplaceDialog::findNext);
    connect(cancelButton, &StyledButton::Click, this, &QWidget::close);
    connect(replaceButton, &StyledButton::Click, this, &FindReplaceDialog::replace);
    connect(replaceAllButton, &StyledButton::Click, this, &FindReplaceDialog::replaceAll);

    const std::pair<QWidget *, const char *> names[] = {
        {findWhatLabel, "findWhatLabel"},
        {findWhatBox, "findWhatBox"},
        {replaceWithLabel, "replaceWithLabel"},
        {replaceWithBox, "replaceWithBox"},
        {directionLabel, "directionLabel"},
        {directionBox, "directionBox"},
        {wholeWordBox, "wholeWordBox"},
        {matchCaseBox, "matchCaseBox"},
        {searchFrame, "searchFrame"},
        {allTextOption, "allTextOption"},
        {selectedTextOption, "selectedTextOption"},
    };
    for (const auto &[widget, name] : names)
        widget->setObjectName(QString::fromLatin1(name));
    findWhatLabel->setBuddy(findWhatBox);
    replaceWithLabel->setBuddy(replaceWithBox);
    directionLabel->setBuddy(directionBox);

    connect(findWhatBox, &QLineEdit::textChanged, this, &FindReplaceDialog::updateButtons);
    directionBox->addItems({QStringLiteral("All"), QStringLiteral("Down"), QStringLiteral("Up")});
    directionBox->setCurrentIndex(int(FindReplace::Direction::All));
    showReplaceControls(false);
}

void FindReplaceDialog::showReplaceControls(bool expand)
{
    const MovingTops &tops = expand ? ExpandedTops : CollapsedTops;
    // At the design height the Search frame's bottom edge and "Find Whole Word Only" lie beyond the window:
    // the window grows to hold them.
    const int designHeight = expand ? ExpandedHeight : CollapsedHeight;
    const int lowest = std::max(tops.frame + FrameHeight, tops.wholeWord + CheckBoxHeight);
    TwipsGeometry::setFixedOuterSize(
        this, WindowWidth,
        std::max(designHeight,
                 lowest + FrameMargin + TwipsGeometry::OuterTitleBar + 2 * TwipsGeometry::OuterFrame));
    TwipsGeometry::place(searchFrame, FrameLeft, tops.frame, FrameWidth, FrameHeight);
    TwipsGeometry::place(directionLabel, 60, tops.directionLabel, 1140, 255);
    TwipsGeometry::place(directionBox, 1215, tops.directionBox, 1140, 315);
    TwipsGeometry::place(matchCaseBox, 120, tops.matchCase, 2220, CheckBoxHeight);
    TwipsGeometry::place(wholeWordBox, 120, tops.wholeWord, 2220, CheckBoxHeight);
    replaceWithLabel->setVisible(expand);
    replaceWithBox->setVisible(expand);
    replaceAllButton->setVisible(expand);
    replaceButton->setCaption(expand ? ReplaceExpanded : ReplaceCollapsed);
}

void FindReplaceDialog::updateButtons()
{
    findNextButton->setEnabled(!findWhatBox->text().isEmpty());
    selectedTextOption->setEnabled(mainSelection().length >= 1);
}

void FindReplaceDialog::findNext()
{
    if (!m_target) return;
    apply(FindReplace::find(m_target->toPlainText(), mainSelection(), options(), m_state, direction()));
}

void FindReplaceDialog::replace()
{
    if (!m_target) return;
    if (replaceButton->caption() == ReplaceCollapsed)
        showReplaceControls(true);
    else
        apply(FindReplace::replace(m_target->toPlainText(), mainSelection(), options(),
                                   replaceWithBox->text(), m_state, direction()));
}

void FindReplaceDialog::replaceAll()
{
    if (!m_target) return;
    apply(FindReplace::replaceAll(m_target->toPlainText(), mainSelection(), options(), replaceWithBox->text(),
                                  m_state));
}

bool FindReplaceDialog::event(QEvent *event)
{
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
    if (m_target) m_target->window()->activateWindow();
}

void FindReplaceDialog::takeSelectionOnFirstShow()
{
    m_loaded = true;
    takeSelection();
    m_state = {};
    if (selectedTextOption->isEnabled()) selectedTextOption->setChecked(true);
}

void FindReplaceDialog::takeSelection()
{
    updateButtons();
    if (!m_target) return;
    const FindReplace::Selection s = mainSelection();
    findWhatBox->setText(m_target->toPlainText().mid(s.start, s.length));
}

FindReplace::Selection FindReplaceDialog::mainSelection() const
{
    if (!m_target) return {};
    const QTextCursor cursor = m_target->textCursor();
    return {cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart()};
}

FindReplace::Options FindReplaceDialog::options() const
{
    return {findWhatBox->text(), matchCaseBox->isChecked(), selectedTextOption->isChecked()};
}

FindReplace::Direction FindReplaceDialog::direction() const
{
    return FindReplace::Direction(directionBox->currentIndex());
}

void FindReplaceDialog::apply(const FindReplace::Change &change)
{
    if (!change.edits.isEmpty()) {
        QTextCursor cursor(m_target->document());
        cursor.beginEditBlock();
        for (auto e = change.edits.crbegin(); e != change.edits.crend(); ++e) {
            cursor.setPosition(e->start);
            cursor.setPosition(e->start + e->length, QTextCursor::KeepAnchor);
            cursor.insertText(e->text);
        }
        cursor.endEditBlock();
    }
    if (change.selection) {
        QTextCursor cursor = m_target->textCursor();
        cursor.setPosition(change.selection->start);
        cursor.setPosition(change.selection->start + change.selection->length, QTextCursor::KeepAnchor);
        m_target->setTextCursor(cursor);
    }
    if (change.found) {
        m_target->window()->activateWindow();
        m_target->setFocus();
    }
}
