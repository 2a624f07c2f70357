// ResizePanel: quick sizes, the coupled size boxes, their key filters and the Resize command.
#include "main/resizepanel.h"

#include "core/imagescale.h"
#include "core/numeric.h"
#include "platform/msgbox.h"
#include "platform/settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QValidator>

#include <algorithm>

namespace ResizePanel {
namespace {

const QString AspectSection = QStringLiteral("JPEG"), AspectKey = QStringLiteral("Resize");
constexpr double QuickSizeLimit = 100;

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Filters the characters typed into one box; keys that type nothing (arrows, Delete, Tab) and control keys
// (Ctrl+A, Ctrl+V, which the box takes as its edit commands) pass.
class KeyFilter : public QObject
{
public:
    KeyFilter(QObject *parent, bool quickSize) : QObject(parent), m_quickSize(quickSize) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->text().isEmpty() || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) return false;
        const QChar c = key->text().front();
        if (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier) ||
            (!c.isPrint() && !acceptsSizeKey(c)))
            return false;
        if (!m_quickSize) return !acceptsSizeKey(c);
        const auto *box = qobject_cast<QComboBox *>(watched);
        const auto *edit = qobject_cast<QLineEdit *>(watched);
        return !acceptsQuickKey(c, box ? box->currentText() : edit ? edit->text() : QString());
    }

private:
    bool m_quickSize;
};

// Holds a size box to what its keys may type however its text arrives (typed, pasted, dropped, set by an
// assistive tool or by code): of the characters a change brings, the digits are kept and the others dropped,
// and a change that brings no digit is refused whole. The quick-size box also takes a text of its list whole.
class SizeTextRule : public QValidator
{
public:
    SizeTextRule(QLineEdit *box, const QComboBox *list) : QValidator(box), m_box(box), m_list(list)
    {
        m_text = box->text();
        // A text set whole (by code, or by an assistive tool) is not refused by a validator: it is held to
        // the rule once set.
        connect(box, &QLineEdit::textChanged, this, &SizeTextRule::changed);
    }

    State validate(QString &input, int &pos) const override
    {
        if (m_list && m_list->findText(input, Qt::MatchExactly) >= 0) return Acceptable;
        // What arrived lies between the part before it and the part after it that the text had already.
        qsizetype before = 0, after = 0;
        while (before < input.size() && before < m_text.size() && input[before] == m_text[before])
            ++before;
        const qsizetype common = std::min(input.size(), m_text.size()) - before;
        while (after < common && input[input.size() - 1 - after] == m_text[m_text.size() - 1 - after])
            ++after;
        const qsizetype end = input.size() - after;
        QString kept;
        for (qsizetype i = before; i < end; ++i)
            if (isDigit(input[i])) kept += input[i];
        if (kept.size() == end - before) return Acceptable;
        if (kept.isEmpty()) return Invalid;
        const qsizetype dropped = end - before - kept.size();
        input = input.left(before) + kept + input.mid(end);
        pos = pos >= end ? int(pos - dropped) : int(std::min<qsizetype>(pos, before + kept.size()));
        return Acceptable;
    }

private:
    void changed(const QString &text)
    {
        QString kept = text;
        int pos = int(text.size());
        if (validate(kept, pos) == Invalid) kept = m_text;
        if (kept != text) {
            m_box->setText(kept); // runs this once more, with the kept text
            return;
        }
        m_text = text;
    }

    QLineEdit *m_box;
    const QComboBox *m_list;
    QString m_text; // the text last held, which a change is compared with
};

void setSizes(const Controls &panel, float percentage, QSize picture)
{
    panel.widthBox->setText(scaledPixels(percentage, picture.width()));
    panel.heightBox->setText(scaledPixels(percentage, picture.height()));
}

} // namespace

double leadingNumber(const QString &text)
{
    qsizetype i = 0;
    const auto at = [&text](qsizetype k) { return k < text.size() ? text[k] : QChar(); };
    while (at(i) == u' ' || at(i) == u'\t')
        ++i;
    const qsizetype start = i;
    if (at(i) == u'+' || at(i) == u'-') ++i;
    const qsizetype digitsStart = i;
    while (isDigit(at(i)))
        ++i;
    if (at(i) == u'.') {
        ++i;
        while (isDigit(at(i)))
            ++i;
    }
    if (i == digitsStart || (i == digitsStart + 1 && at(digitsStart) == u'.')) return 0;
    if (at(i) == u'e' || at(i) == u'E') {
        qsizetype j = i + 1;
        if (at(j) == u'+' || at(j) == u'-') ++j;
        if (isDigit(at(j))) {
            while (isDigit(at(j)))
                ++j;
            i = j;
        }
    }
    bool ok = false;
    const double value = text.mid(start, i - start).toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0;
}

float typedPercentage(const QString &text)
{
    return float(leadingNumber(text) / 100);
}

std::optional<float> pickedPercentage(const QString &itemText)
{
    bool ok = false;
    const float value = itemText.chopped(itemText.isEmpty() ? 0 : 1).toFloat(&ok);
    if (!ok) return std::nullopt;
    return value / 100.0f;
}

QString scaledPixels(float percentage, int pictureSide)
{
    return QString::number(qint64(Numeric::roundHalfEven(double(percentage) * pictureSide)));
}

int pixelsOf(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? Numeric::toInt32(value).value_or(0) : 0;
}

QString missingSizeMessage(const QString &widthText, const QString &heightText)
{
    if (pixelsOf(widthText) == 0) return QStringLiteral(" Invalid Picture Width. Please try again.");
    if (pixelsOf(heightText) == 0) return QStringLiteral(" Invalid Picture Height. Please try again.");
    return QString();
}

std::optional<QString> coupledSize(const QString &changedText, int changedSide, int otherSide)
{
    bool ok = false;
    const double value = changedText.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || changedSide == 0 || otherSide == 0) return std::nullopt;
    const auto other = Numeric::toInt16(value / changedSide * otherSide);
    if (!other) return std::nullopt;
    return QString::number(*other);
}

bool acceptsSizeKey(QChar c)
{
    return isDigit(c) || c == u'\b';
}

bool acceptsQuickKey(QChar c, const QString &currentText)
{
    return acceptsSizeKey(c) && leadingNumber(currentText) <= QuickSizeLimit;
}

void quickSizeTyped(const Controls &panel, QSize picture)
{
    if (leadingNumber(panel.quickSizeBox->currentText()) > QuickSizeLimit) {
        panel.quickSizeBox->setEditText(QStringLiteral("100"));
        if (QLineEdit *edit = panel.quickSizeBox->lineEdit()) edit->setSelection(0, 3);
    }
    setSizes(panel, typedPercentage(panel.quickSizeBox->currentText()), picture);
}

void quickSizePicked(const Controls &panel, int index, QSize picture)
{
    if (const auto percentage = pickedPercentage(panel.quickSizeBox->itemText(index)))
        setSizes(panel, *percentage, picture);
}

void sizeChanged(const Controls &panel, bool widthChanged, QSize picture)
{
    if (panel.keepAspectBox->checkState() != Qt::Checked) return;
    QLineEdit *changed = widthChanged ? panel.widthBox : panel.heightBox;
    QLineEdit *other = widthChanged ? panel.heightBox : panel.widthBox;
    const int changedSide = widthChanged ? picture.width() : picture.height();
    const int otherSide = widthChanged ? picture.height() : picture.width();
    if (const auto text = coupledSize(changed->text(), changedSide, otherSide)) other->setText(*text);
}

void installInputRules(const Controls &panel)
{
    panel.widthBox->setValidator(new SizeTextRule(panel.widthBox, nullptr));
    panel.heightBox->setValidator(new SizeTextRule(panel.heightBox, nullptr));
    if (QLineEdit *edit = panel.quickSizeBox->lineEdit())
        edit->setValidator(new SizeTextRule(edit, panel.quickSizeBox));
    panel.widthBox->installEventFilter(new KeyFilter(panel.widthBox, false));
    panel.heightBox->installEventFilter(new KeyFilter(panel.heightBox, false));
    // The combo box hands its keys to its line edit past that one's filters, so the box itself filters them;
    // the line edit's own filter takes what reaches it directly.
    panel.quickSizeBox->installEventFilter(new KeyFilter(panel.quickSizeBox, true));
    if (QLineEdit *edit = panel.quickSizeBox->lineEdit()) edit->installEventFilter(new KeyFilter(edit, true));
}

void connectBoxes(const Controls &panel, const QObject *context, const std::function<QSize()> &picture)
{
    installInputRules(panel);
    // What the box shows is what it applies: no completion of a typed "7" to "75%", and Return adds no item.
    panel.quickSizeBox->setCompleter(nullptr);
    panel.quickSizeBox->setInsertPolicy(QComboBox::NoInsert);
    QObject::connect(panel.quickSizeBox, &QComboBox::activated, context,
                     [panel, picture](int index) { quickSizePicked(panel, index, picture()); });
    // A pick shows its item's text and applies through activated alone; every other text applies as typed,
    // also one an assistive tool sets. The current item's own text counts as typed where the user edited it
    // in (a paste).
    const auto typed = [panel, picture](const QString &text, bool edited) {
        const QComboBox *box = panel.quickSizeBox;
        if (edited == (text == box->itemText(box->currentIndex()))) quickSizeTyped(panel, picture());
    };
    QObject::connect(panel.quickSizeBox->lineEdit(), &QLineEdit::textChanged, context,
                     [typed](const QString &text) { typed(text, false); });
    QObject::connect(panel.quickSizeBox->lineEdit(), &QLineEdit::textEdited, context,
                     [typed](const QString &text) { typed(text, true); });
    // Every change, typed or set by code, couples the other box while the aspect ratio is kept.
    QObject::connect(panel.widthBox, &QLineEdit::textChanged, context,
                     [panel, picture] { sizeChanged(panel, true, picture()); });
    QObject::connect(panel.heightBox, &QLineEdit::textChanged, context,
                     [panel, picture] { sizeChanged(panel, false, picture()); });
}

void nameByLabels(const Controls &panel, QLabel *quickSizeLabel, QLabel *widthLabel, QLabel *heightLabel)
{
    quickSizeLabel->setBuddy(panel.quickSizeBox);
    // The typed text is the box's value; its line edit, which takes the focus, is named too.
    panel.quickSizeBox->lineEdit()->setAccessibleName(quickSizeLabel->text());
    widthLabel->setBuddy(panel.widthBox);
    heightLabel->setBuddy(panel.heightBox);
}

void aspectRatioClicked(const QCheckBox *box)
{
    const Qt::CheckState state = box->checkState();
    if (state == Qt::PartiallyChecked) return;
    Settings::saveSetting(Settings::ProgramName, AspectSection, AspectKey,
                          state == Qt::Checked ? QStringLiteral("1") : QStringLiteral("0"));
}

void resizePicture(const QString &tagFilePath, PictureBudget::Budget &budget, const QString &widthText,
                   const QString &heightText, QWidget *parent)
{
    if (const QString missing = missingSizeMessage(widthText, heightText); !missing.isEmpty()) {
        MsgBox::show(missing, MsgBox::Information, QStringLiteral("Error"), parent);
        return;
    }
    using ImageScale::Outcome;
    const Outcome outcome =
        ImageScale::resizeFile(tagFilePath, budget, pixelsOf(widthText), pixelsOf(heightText));
    switch (outcome) {
    case Outcome::Resized:
        MsgBox::show(QStringLiteral("The picture is successfully resized."), MsgBox::Information,
                     Settings::ApplicationTitle, parent);
        break;
    case Outcome::NotFound:
        MsgBox::show(QStringLiteral(" File not found."), MsgBox::Information, QStringLiteral("Error"),
                     parent);
        break;
    case Outcome::ReadOnly:
        MsgBox::show(QStringLiteral(" The file is read-only."), MsgBox::Information, QStringLiteral("Error"),
                     parent);
        break;
    case Outcome::Incomplete:
        MsgBox::show(
            QStringLiteral(" The picture is incomplete: its file ends before the picture does. It was "
                           "not resized."),
            MsgBox::Information, Settings::ApplicationTitle, parent);
        break;
    case Outcome::NotFaithful:
        MsgBox::show(QStringLiteral(" The picture could not be resized without changing its colours. It was "
                                    "not resized."),
                     MsgBox::Information, Settings::ApplicationTitle, parent);
        break;
    case Outcome::TooLarge:
        MsgBox::show(QStringLiteral(" The picture is too large to open. It was not resized."),
                     MsgBox::Information, Settings::ApplicationTitle, parent);
        break;
    case Outcome::NotAPicture:
    case Outcome::InvalidSize:
    case Outcome::NotSaved:
    case Outcome::DiskFull:
    case Outcome::Ownership:
        MsgBox::show(QStringLiteral(" The picture could not be resized: %1.").arg(whyNotResized(outcome)),
                     MsgBox::Information, QStringLiteral("Error"), parent);
        break;
    }
}

QString whyNotResized(ImageScale::Outcome outcome)
{
    using ImageScale::Outcome;
    switch (outcome) {
    case Outcome::NotFound:
        return QStringLiteral("the file cannot be read");
    case Outcome::ReadOnly:
        return QStringLiteral("the file is read-only");
    case Outcome::Ownership:
        return QStringLiteral(
            "the file belongs to another user or group, which a rewritten copy could not keep");
    case Outcome::NotAPicture:
        return QStringLiteral("it is not a JPEG picture that can be decoded");
    case Outcome::TooLarge:
        return QStringLiteral("the picture is too large to open");
    case Outcome::Incomplete:
        return QStringLiteral("its file ends before the picture does");
    case Outcome::InvalidSize:
        return QStringLiteral("the new size has more pixels than a picture may have");
    case Outcome::NotFaithful:
        return QStringLiteral("it cannot be resized without changing its colours");
    case Outcome::DiskFull:
        return QStringLiteral("the disk is full");
    case Outcome::NotSaved:
    case Outcome::Resized:
        break;
    }
    return QStringLiteral("the new picture could not be stored");
}

} // namespace ResizePanel
