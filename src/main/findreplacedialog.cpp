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

// Design geometry in twips. The tops of the controls below the find text move with the replace row.
constexpr int WindowWidth = 5700, CollapsedHeight = 1830, ExpandedHeight = 2310;
constexpr int ButtonLeft = 4320, ButtonWidth = 1215, ButtonHeight = 300;
constexpr std::array ButtonTops{120, 480, 960, 1440};
constexpr int TextWidth = 2865, TextHeight = 285;

struct MovingTops
{
    int frame, label2, combo, matchCase, wholeWord;
};
constexpr MovingTops CollapsedTops{480, 600, 555, 1035, 1350};
constexpr MovingTops ExpandedTops{990, 1110, 1065, 1545, 1860};

const QString ReplaceCollapsed = QStringLiteral("&Replace...");
const QString ReplaceExpanded = QStringLiteral("&Replace");

} // namespace

FindReplaceDialog::FindReplaceDialog(QPlainTextEdit *target, QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), m_target(target)
{
    setWindowTitle(QStringLiteral("Find"));
    // The labels must fit before the text boxes' fixed places.
    QFont small = font();
    small.setPointSizeF(8);
    setFont(small);

    Label1 = new QLabel(QStringLiteral("Find What:"), this);
    TwipsGeometry::place(Label1, 60, 120, 1140, 255);
    Text1 = new QLineEdit(this);
    TwipsGeometry::place(Text1, 1215, 75, TextWidth, TextHeight);
    Label3 = new QLabel(QStringLiteral("Replace With:"), this);
    TwipsGeometry::place(Label3, 60, 525, 1140, 255);
    Text2 = new QLineEdit(this);
    TwipsGeometry::place(Text2, 1200, 480, TextWidth, TextHeight);
    Label2 = new QLabel(QStringLiteral("Direction:"), this);
    Combo1 = new QComboBox(this);
    Check1[1] = new QCheckBox(QStringLiteral("Match Ca&se"), this);
    Check1[0] = new QCheckBox(QStringLiteral("Find Whole Word &Only"), this);
    Frame1 = new QGroupBox(QStringLiteral("Search"), this);
    Option1_0 = new QRadioButton(QStringLiteral("&All Text"), Frame1);
    TwipsGeometry::place(Option1_0, 120, 240, 1620, 255);
    Option1_2 = new QRadioButton(QStringLiteral("Selected &Text"), Frame1);
    TwipsGeometry::place(Option1_2, 120, 525, 1620, 255);
    Option1_0->setChecked(true);

    const std::array captions{QStringLiteral("Find &Next"), QStringLiteral("Cancel"), ReplaceCollapsed,
                              QStringLiteral("Replace &All")};
    for (int i = 0; i < 4; ++i) {
        StyledButton1[i] =
            DialogControls::addButton(this, QStringLiteral("StyledButton1_%1").arg(i), captions[i],
                                      ButtonLeft, ButtonTops[i], ButtonWidth, ButtonHeight);
        connect(StyledButton1[i], &StyledButton::Click, this, [this, i] { StyledButton1_Click(i); });
    }

    const std::pair<QWidget *, const char *> names[] = {
        {Label1, "Label1"}, {Text1, "Text1"},         {Label3, "Label3"},       {Text2, "Text2"},
        {Label2, "Label2"}, {Combo1, "Combo1"},       {Check1[0], "Check1_0"},  {Check1[1], "Check1_1"},
        {Frame1, "Frame1"}, {Option1_0, "Option1_0"}, {Option1_2, "Option1_2"},
    };
    for (const auto &[widget, name] : names)
        widget->setObjectName(QString::fromLatin1(name));

    connect(Text1, &QLineEdit::textChanged, this, &FindReplaceDialog::UpdateButtons);
    Combo1->addItems({QStringLiteral("All"), QStringLiteral("Down"), QStringLiteral("Up")});
    Combo1->setCurrentIndex(int(FindReplace::Direction::All));
    ShowReplaceControls(false);
}

void FindReplaceDialog::ShowReplaceControls(bool expand)
{
    const MovingTops &tops = expand ? ExpandedTops : CollapsedTops;
    TwipsGeometry::setFixedSize(this, WindowWidth, expand ? ExpandedHeight : CollapsedHeight);
    TwipsGeometry::place(Frame1, 2400, tops.frame, 1800, 900);
    TwipsGeometry::place(Label2, 60, tops.label2, 1140, 255);
    TwipsGeometry::place(Combo1, 1215, tops.combo, 1140, 315);
    TwipsGeometry::place(Check1[1], 120, tops.matchCase, 2220, 255);
    TwipsGeometry::place(Check1[0], 120, tops.wholeWord, 2220, 255);
    Label3->setVisible(expand);
    Text2->setVisible(expand);
    StyledButton1[3]->setVisible(expand);
    StyledButton1[2]->setCaption(expand ? ReplaceExpanded : ReplaceCollapsed);
}

void FindReplaceDialog::UpdateButtons()
{
    StyledButton1[0]->setEnabled(!Text1->text().isEmpty());
    Option1_2->setEnabled(mainSelection().length >= 1);
}

void FindReplaceDialog::StyledButton1_Click(int index)
{
    if (!m_target) return;
    const QString text = m_target->toPlainText();
    switch (index) {
    case 0:
        apply(FindReplace::find(text, mainSelection(), options(), m_state, direction()));
        break;
    case 1:
        close();
        break;
    case 2:
        if (StyledButton1[2]->caption() == ReplaceCollapsed)
            ShowReplaceControls(true);
        else
            apply(
                FindReplace::replace(text, mainSelection(), options(), Text2->text(), m_state, direction()));
        break;
    case 3:
        apply(FindReplace::replaceAll(text, mainSelection(), options(), Text2->text(), m_state));
        break;
    default:
        break;
    }
}

bool FindReplaceDialog::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && m_loaded) Form_Activate();
    return QWidget::event(event);
}

void FindReplaceDialog::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_loaded) Form_Load();
}

void FindReplaceDialog::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    if (m_target) m_target->window()->activateWindow();
}

void FindReplaceDialog::Form_Load()
{
    m_loaded = true;
    Form_Activate();
    m_state = {};
    if (Option1_2->isEnabled()) Option1_2->setChecked(true);
}

void FindReplaceDialog::Form_Activate()
{
    UpdateButtons();
    if (!m_target) return;
    const FindReplace::Selection s = mainSelection();
    Text1->setText(m_target->toPlainText().mid(s.start, s.length));
}

FindReplace::Selection FindReplaceDialog::mainSelection() const
{
    if (!m_target) return {};
    const QTextCursor cursor = m_target->textCursor();
    return {cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart()};
}

FindReplace::Options FindReplaceDialog::options() const
{
    return {Text1->text(), Check1[1]->isChecked(), Option1_2->isChecked()};
}

FindReplace::Direction FindReplaceDialog::direction() const
{
    return FindReplace::Direction(Combo1->currentIndex());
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
