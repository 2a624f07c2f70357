// Form6: the settings window.
#include "main/form6.h"

#include "main/checkboxvalue.h"
#include "main/twipsgeometry.h"
#include "platform/settings.h"

#include <QCheckBox>

namespace {

// Design-time state, in twips.
constexpr int FormWidth = 5400, FormHeight = 3000;
constexpr int CheckBoxLeft = 240, CheckBoxTop = 1800, CheckBoxWidth = 3000, CheckBoxHeight = 300;

} // namespace

Form6::Form6(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Settings"));
    // The design size is kept in twips and converted to pixels separately for each axis.
    resize(Numeric::twipsToPixelsX(FormWidth), Numeric::twipsToPixelsY(FormHeight));
    CheckBox1 = new QCheckBox(QStringLiteral("Include subfolders"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    TwipsGeometry::place(CheckBox1, CheckBoxLeft, CheckBoxTop, CheckBoxWidth, CheckBoxHeight);
    // Runs last because Form_Load writes into CheckBox1, which must already exist.
    Form_Load();
}

void Form6::Form_Load()
{
    // Restores the box from the stored "subfolder" value of the program's "settings" section;
    // CheckBoxValue::setValue decides how that stored text maps to the box's state.
    CheckBoxValue::setValue(CheckBox1, Settings::getSetting(Settings::ProgramName, QStringLiteral("settings"),
                                                            QStringLiteral("subfolder")));
}
