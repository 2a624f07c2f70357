// ResizePanel: the arithmetic and handlers of the main window's "New size" panel, on controls it is given.
#pragma once

#include "core/imagescale.h"
#include "core/picturebudget.h"

#include <QChar>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QObject;
class QWidget;

namespace ResizePanel {

// The number at the start of a text: leading blanks skipped, reading ends at the first character that
// cannot continue a number ("75%" gives 75); 0 when the text does not start with one.
double leadingNumber(const QString &text);

// The fraction a typed quick size stands for, kept in single precision as the panel has always done.
float typedPercentage(const QString &text);
// The fraction of a list item such as "50%" (its last character dropped); nothing when it is no number.
std::optional<float> pickedPercentage(const QString &itemText);
// A percentage of a picture side as the text of a size box: the product in double precision, half to even.
QString scaledPixels(float percentage, int pictureSide);
// A size box's text as whole pixels; 0 when it holds no usable number.
int pixelsOf(const QString &text);
// What Resize says when the Width or the Height box holds no size (empty, a number of 0, or more than a
// whole number can hold), naming the first such box; empty when both hold one.
QString missingSizeMessage(const QString &widthText, const QString &heightText);
// The text the other size box takes when "Maintain aspect ratio" couples it to a changed box: the changed
// value over its own picture side times the other side, as a 16-bit whole number (half to even). Nothing
// when the text is no number, a side is 0 or the result does not fit: the other box then keeps its text.
std::optional<QString> coupledSize(const QString &changedText, int changedSide, int otherSide);

// Typed characters the size boxes take: digits and backspace.
bool acceptsSizeKey(QChar c);
// The quick-size box takes the same, and nothing at all while its number is above 100.
bool acceptsQuickKey(QChar c, const QString &currentText);

// The main window's panel controls, for the handlers below.
struct Controls
{
    QComboBox *quickSizeBox = nullptr;
    QLineEdit *widthBox = nullptr;
    QLineEdit *heightBox = nullptr;
    QCheckBox *keepAspectBox = nullptr;
};

// quickSizeBox's text changed otherwise than by a pick (a list pick is quickSizePicked alone). A number above
// 100 becomes "100", selected.
void quickSizeTyped(const Controls &panel, QSize picture);
// A list item of quickSizeBox was chosen.
void quickSizePicked(const Controls &panel, int index, QSize picture);
// widthBox (widthChanged) or heightBox changed: while the aspect ratio is kept, the other box follows. The
// box set here changes in its turn; connected to both boxes' textChanged, the exchange comes to rest
// because a box given the text it already holds does not signal.
void sizeChanged(const Controls &panel, bool widthChanged, QSize picture);
// Discards the characters the three boxes do not take, before they are inserted: typed keys by the rule
// above, and of a text that arrives otherwise (pasted, dropped, set by an assistive tool), all but its
// digits.
void installInputRules(const Controls &panel);
// Runs the handlers above on the three boxes' own signals, for as long as context lives, and installs the
// input rules. picture gives the size that the percentages and proportions refer to, at the moment of each
// change.
void connectBoxes(const Controls &panel, const QObject *context, const std::function<QSize()> &picture);

// Each box is announced by the label beside it, not by the frame around them.
void nameByLabels(const Controls &panel, QLabel *quickSizeLabel, QLabel *widthLabel, QLabel *heightLabel);

// The "Maintain aspect ratio" option, saved at the click (a grey box saves nothing).
void aspectRatioClicked(const QCheckBox *box);

// The Resize command on the file whose tags are edited: scales it to the two boxes' sizes, decoding within
// budget, and tells the user how it went, in boxes modal to parent. The preview, the boxes and the picture
// size are left for the caller as they are.
void resizePicture(const QString &tagFilePath, PictureBudget::Budget &budget, const QString &widthText,
                   const QString &heightText, QWidget *parent);
// Why a picture was not resized, as the user is told after a colon.
QString whyNotResized(ImageScale::Outcome outcome);

} // namespace ResizePanel
