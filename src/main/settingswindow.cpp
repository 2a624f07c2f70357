// SettingsWindow: the settings window. The option is stored at its click, the start folder only by OK.
#include "main/settingswindow.h"

#include "controls/common/propertybag.h"
#include "controls/schemebutton/schemebutton.h"
#include "main/checkboxvalue.h"
#include "main/dialogcontrols.h"
#include "main/folderpickers.h"
#include "main/sharedstate.h"
#include "platform/settings.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>

using namespace DialogControls;

namespace {

// Design-time state, in twips.
constexpr int FormWidth = 5400, FormHeight = 3000;

const QString Section = QStringLiteral("settings");
const QString StartPathKey = QStringLiteral("startpath"), SubfolderKey = QStringLiteral("subfolder");

// OK and Cancel are stored as push buttons of the system colour scheme; OK also keeps a Value of True,
// which shows nothing on a button that is no toggle.
PropertyBag schemeButtonBag(const QString &caption, bool value)
{
    PropertyBag bag{{"BTYPE", 3}, {"TX", caption}, {"COLTYPE", 1}, {"MCOL", 0xC0C0C0u}};
    if (value) bag.writeProperty("VALUE", true);
    return bag;
}

} // namespace

SettingsWindow::SettingsWindow(QWidget *parent) : QWidget(parent, Qt::Dialog)
{
    setWindowTitle(QStringLiteral("Settings"));
    TwipsGeometry::setFixedSize(this, FormWidth, FormHeight);

    GroupBox1 = placed(new QGroupBox(QStringLiteral("Startup folder"), this), QStringLiteral("GroupBox1"),
                       120, 120, 5160, 1260);
    FlatEdit1 = placed(new QLineEdit(GroupBox1), QStringLiteral("FlatEdit1"), 180, 540, 3720, 330);
    StyledButton1 =
        addButton(GroupBox1, QStringLiteral("StyledButton1"), QStringLiteral("Browse"), 3990, 510, 1035, 375);
    CheckBox1 = placed(new QCheckBox(QStringLiteral("Include subfolders"), this), QStringLiteral("CheckBox1"),
                       240, 1560, 3000, 300);
    SchemeButton1 = placed(new SchemeButton(this), QStringLiteral("SchemeButton1"), 2580, 2280, 1275, 450);
    SchemeButton1->readProperties(schemeButtonBag(QStringLiteral("OK"), true));
    SchemeButton2 = placed(new SchemeButton(this), QStringLiteral("SchemeButton2"), 3960, 2280, 1275, 450);
    SchemeButton2->readProperties(schemeButtonBag(QStringLiteral("Cancel"), false));

    connect(CheckBox1, &QCheckBox::clicked, this, &SettingsWindow::CheckBox1_Click);
    connect(StyledButton1, &StyledButton::Click, this, &SettingsWindow::StyledButton1_Click);
    connect(SchemeButton1, &SchemeButton::Click, this, &SettingsWindow::SchemeButton1_Click);
    connect(SchemeButton2, &SchemeButton::Click, this, &SettingsWindow::SchemeButton2_Click);
    Form_Load();
}

void SettingsWindow::Form_Load()
{
    CheckBoxValue::setValue(CheckBox1, Settings::getSetting(Settings::ProgramName, Section, SubfolderKey));
    FlatEdit1->setText(Settings::getSetting(Settings::ProgramName, Section, StartPathKey));
}

// Stored at once, so Cancel does not take the choice back.
void SettingsWindow::CheckBox1_Click()
{
    const int value = CheckBoxValue::value(CheckBox1);
    if (value == 0 || value == 1)
        Settings::saveSetting(Settings::ProgramName, Section, SubfolderKey, QString::number(value));
}

void SettingsWindow::StyledButton1_Click()
{
    FolderPickers::browseForStartupFolder();
    if (!SharedState::selectedFolder.isEmpty()) FlatEdit1->setText(SharedState::selectedFolder);
}

// Whatever the box holds is stored, also "" or a folder that does not exist.
void SettingsWindow::SchemeButton1_Click()
{
    Settings::saveSetting(Settings::ProgramName, Section, StartPathKey, FlatEdit1->text());
    close();
}

void SettingsWindow::SchemeButton2_Click()
{
    close();
}
