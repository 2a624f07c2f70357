// SettingsWindow: the settings window. The option is stored at its click, the start folder only by OK.
#include "main/settingswindow.h"

#include "controls/schemebutton/schemebutton.h"
#include "main/checkboxvalue.h"
#include "main/dialogcontrols.h"
#include "main/folderpickers.h"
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

} // namespace

SettingsWindow::SettingsWindow(QWidget *parent) : QWidget(parent, Qt::Dialog)
{
    setWindowTitle(QStringLiteral("Settings"));
    TwipsGeometry::setFixedSize(this, FormWidth, FormHeight);

    m_startupFolderFrame = placed(new QGroupBox(QStringLiteral("Startup folder"), this),
                                  QStringLiteral("startupFolderFrame"), 120, 120, 5160, 1260);
    m_startupFolderBox =
        placed(new QLineEdit(m_startupFolderFrame), QStringLiteral("startupFolderBox"), 180, 540, 3720, 330);
    m_browseButton = addButton(m_startupFolderFrame, QStringLiteral("browseButton"), QStringLiteral("Browse"),
                               3990, 510, 1035, 375);
    m_includeSubfoldersBox = placed(new QCheckBox(QStringLiteral("Include subfolders"), this),
                                    QStringLiteral("includeSubfoldersBox"), 240, 1560, 3000, 300);
    m_okButton = placed(new SchemeButton(this), QStringLiteral("okButton"), 2580, 2280, 1275, 450);
    setUpSchemeButton(m_okButton, SchemeButtonType::Gradient, QStringLiteral("OK"));
    // OK keeps a Value of True, which shows nothing on a button that is no toggle.
    m_okButton->setValue(true);
    m_cancelButton = placed(new SchemeButton(this), QStringLiteral("cancelButton"), 3960, 2280, 1275, 450);
    setUpSchemeButton(m_cancelButton, SchemeButtonType::Gradient, QStringLiteral("Cancel"));

    // Stored at once, so Cancel does not take the choice back.
    connect(m_includeSubfoldersBox, &QCheckBox::clicked, this,
            [this] { CheckBoxValue::store(m_includeSubfoldersBox, Section, SubfolderKey); });
    connect(m_browseButton, &StyledButton::Click, this, &SettingsWindow::browseForStartupFolder);
    connect(m_okButton, &SchemeButton::Click, this, &SettingsWindow::storeStartupFolder);
    connect(m_cancelButton, &SchemeButton::Click, this, &QWidget::close);
    restoreSettings();
}

void SettingsWindow::restoreSettings()
{
    CheckBoxValue::setValue(m_includeSubfoldersBox,
                            Settings::getSetting(Settings::ProgramName, Section, SubfolderKey));
    m_startupFolderBox->setText(Settings::getSetting(Settings::ProgramName, Section, StartPathKey));
}

void SettingsWindow::browseForStartupFolder()
{
    if (const std::optional<QString> folder = FolderPickers::browseForStartupFolder(this))
        m_startupFolderBox->setText(*folder);
}

// Whatever the box holds is stored, also "" or a folder that does not exist.
void SettingsWindow::storeStartupFolder()
{
    Settings::saveSetting(Settings::ProgramName, Section, StartPathKey, m_startupFolderBox->text());
    close();
}
