// MainWindow: the main window: its controls, start-up, editing controls and closing.
#include "main/mainwindow.h"

#include "controls/common/propertybag.h"
#include "controls/schemebutton/schemebutton.h"
#include "main/checkboxvalue.h"
#include "main/closeallwindows.h"
#include "main/picturebox.h"
#include "main/settingswindow.h"
#include "main/sharedstate.h"
#include "main/tagtextbox.h"
#include "main/twipsgeometry.h"
#include "platform/forms.h"
#include "platform/msgbox.h"
#include "platform/settings.h"
#include "platform/syscolors.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPolygon>
#include <QRadioButton>
#include <QTreeWidget>

namespace {

// Design-time geometry, in twips, of the window's client area and its controls (each inside its frame).
constexpr int ClientWidth = 13500, ClientHeight = 9300;

struct Place
{
    int left, top, width, height;
};
constexpr Place GroupBox1Place{120, 120, 4500, 5100};
constexpr Place List1Place{150, 330, 4200, 3930};
constexpr Place CheckBox1Place{150, 4350, 3000, 300};
constexpr Place Label4Place{150, 4680, 3000, 300};
constexpr Place PreviewPlace{4740, 120, 5040, 5100};
constexpr Place Picture1Place{150, 330, 4740, 4020};
constexpr Place SchemeButton1Place{150, 4470, 2250, 480};
constexpr Place SchemeButton2Place{2640, 4470, 2250, 480};
constexpr Place GroupBox4Place{9900, 120, 3480, 2250};
constexpr Place RadioButton1Place{210, 360, 3000, 300}; // each further one 360 twips lower
constexpr int RadioButtonStep = 360;
constexpr Place fraSizePlace{9900, 2490, 3480, 2730};
constexpr Place lblQuickPlace{180, 390, 1200, 300};
constexpr Place cbQuickPlace{1440, 360, 1200, 360};
constexpr Place lblWidthPlace{180, 870, 1200, 300};
constexpr Place txtWidthPlace{1440, 840, 1200, 360};
constexpr Place lblUnitsWPlace{2730, 870, 660, 300};
constexpr Place lblHeightPlace{180, 1350, 1200, 300};
constexpr Place txtHeightPlace{1440, 1320, 1200, 360};
constexpr Place lblUnitsHPlace{2730, 1350, 660, 300};
constexpr Place chkAspectRatioPlace{180, 1800, 3150, 300};
constexpr Place SchemeButton3Place{1440, 2190, 1500, 420};
constexpr Place GroupBox2Place{120, 5340, 6000, 3840};
constexpr Place Text1Place{150, 330, 5700, 3360};
constexpr Place GroupBox5Place{6240, 5340, 7140, 3840};
constexpr Place ListView1Place{150, 330, 6840, 3360};
constexpr int ColumnWidth = 1350; // the five columns fit the view before they are sized to their texts

// The stored properties of the colour-scheme buttons: the stepping buttons show an arrow (white is drawn
// transparent) and are stored disabled; Resize is the panel's own button type.
QImage arrowPicture(bool pointsLeft)
{
    QImage arrow(16, 16, QImage::Format_RGB32);
    arrow.fill(Qt::white);
    QPainter painter(&arrow);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    const QPolygon left{{11, 3}, {4, 8}, {11, 13}};
    const QPolygon right{{5, 3}, {12, 8}, {5, 13}};
    painter.drawPolygon(pointsLeft ? left : right);
    return arrow;
}

PropertyBag steppingButtonBag(bool pointsLeft)
{
    return {{"BTYPE", 3},   {"TX", QString()},   {"ENAB", false},
            {"COLTYPE", 1}, {"MCOL", 0xFFFFFFu}, {"PICN", arrowPicture(pointsLeft)}};
}

const PropertyBag ResizeButtonBag{{"BTYPE", 4}, {"TX", QStringLiteral("Resize")}, {"COLTYPE", 1}};

const char *const SelectorCaptions[] = {"Comments", "Title", "Subject", "Author", "Keywords"};
const char *const QuickSizes[] = {"10%", "25%", "50%", "75%", "100%"};
constexpr int QuickSize100 = 4;

// The window opens at its design size and may then be made smaller as well as larger: the proportional
// layout moves the controls.
class ClientArea : public QWidget
{
public:
    using QWidget::QWidget;
    QSize sizeHint() const override
    {
        return {Numeric::twipsToPixelsX(ClientWidth), Numeric::twipsToPixelsY(ClientHeight)};
    }
};

template <typename W> W *place(W *widget, const char *name, const Place &p)
{
    widget->setObjectName(QString::fromLatin1(name));
    TwipsGeometry::place(widget, p.left, p.top, p.width, p.height);
    return widget;
}

QGroupBox *groupBox(QWidget *parent, const char *name, const char *caption, const Place &p)
{
    return place(new QGroupBox(QString::fromLatin1(caption), parent), name, p);
}

QLabel *label(QWidget *parent, const char *name, const char *caption, const Place &p)
{
    return place(new QLabel(QString::fromLatin1(caption), parent), name, p);
}

} // namespace

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral(" Glossmark 1.0"));
    createMenus();
    createToolbar();
    createControls();
    connectResizePanel();
    // The design size, not the share of the screen a new window would get.
    resize(sizeHint());
}

void MainWindow::createControls()
{
    auto *client = new ClientArea(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);

    GroupBox1 = groupBox(client, "GroupBox1", "Drag and Drop Files", GroupBox1Place);
    List1 = place(new QListWidget(GroupBox1), "List1", List1Place);
    List1->viewport()->setAcceptDrops(true);
    List1->viewport()->installEventFilter(this);
    // Selection, not the current row: focusing the list moves its current row without selecting anything.
    connect(List1, &QListWidget::itemSelectionChanged, this, &MainWindow::List1_Click);
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        // A click on the entry that is already selected shows it again (after stepping, for instance).
        if (List1->row(item) == rowAtPress_) List1_Click();
    });
    CheckBox1 =
        place(new QCheckBox(QStringLiteral("Include subfolders"), GroupBox1), "CheckBox1", CheckBox1Place);
    Label4 = label(GroupBox1, "Label4", "Total Files: ", Label4Place);

    Preview = groupBox(client, "Preview", "Preview", PreviewPlace);
    Picture1 = place(new PictureBox(Preview), "Picture1", Picture1Place);
    connect(Picture1, &PictureBox::doubleClicked, this, &MainWindow::mnuFullscreen_Click);
    SchemeButton1 = place(new SchemeButton(Preview), "SchemeButton1", SchemeButton1Place);
    SchemeButton1->readProperties(steppingButtonBag(true));
    SchemeButton1->setToolTipText(QStringLiteral("Previous picture"));
    connect(SchemeButton1, &SchemeButton::Click, this, &MainWindow::SchemeButton1_Click);
    SchemeButton2 = place(new SchemeButton(Preview), "SchemeButton2", SchemeButton2Place);
    SchemeButton2->readProperties(steppingButtonBag(false));
    SchemeButton2->setToolTipText(QStringLiteral("Next picture"));
    connect(SchemeButton2, &SchemeButton::Click, this, &MainWindow::SchemeButton2_Click);

    GroupBox4 = groupBox(client, "GroupBox4", "Options", GroupBox4Place);
    for (int i = 0; i < 5; ++i) {
        Place p = RadioButton1Place;
        p.top += i * RadioButtonStep;
        const QByteArray name = "RadioButton" + QByteArray::number(i + 1);
        RadioButton[i] =
            place(new QRadioButton(QString::fromLatin1(SelectorCaptions[i]), GroupBox4), name.constData(), p);
        // Choosing another tag shows that tag of the previewed file.
        connect(RadioButton[i], &QRadioButton::clicked, this, &MainWindow::ShowPreviewTag);
    }
    RadioButton[0]->setChecked(true);

    fraSize = groupBox(client, "fraSize", "New size", fraSizePlace);
    lblQuick = label(fraSize, "lblQuick", "Quick size", lblQuickPlace);
    cbQuick = place(new QComboBox(fraSize), "cbQuick", cbQuickPlace);
    cbQuick->setEditable(true);
    for (const char *item : QuickSizes)
        cbQuick->addItem(QString::fromLatin1(item));
    lblWidth = label(fraSize, "lblWidth", "Width", lblWidthPlace);
    txtWidth = place(new QLineEdit(fraSize), "txtWidth", txtWidthPlace);
    lblUnitsW = label(fraSize, "lblUnitsW", "pixels", lblUnitsWPlace);
    lblHeight = label(fraSize, "lblHeight", "Height", lblHeightPlace);
    txtHeight = place(new QLineEdit(fraSize), "txtHeight", txtHeightPlace);
    lblUnitsH = label(fraSize, "lblUnitsH", "pixels", lblUnitsHPlace);
    chkAspectRatio = place(new QCheckBox(QStringLiteral("Maintain aspect ratio"), fraSize), "chkAspectRatio",
                           chkAspectRatioPlace);
    SchemeButton3 = place(new SchemeButton(fraSize), "SchemeButton3", SchemeButton3Place);
    SchemeButton3->readProperties(ResizeButtonBag);

    GroupBox2 = groupBox(client, "GroupBox2", " Edit ", GroupBox2Place);
    Text1 = place(new TagTextBox(GroupBox2), "Text1", Text1Place);

    GroupBox5 = groupBox(client, "GroupBox5", "Properties", GroupBox5Place);
    ListView1 = place(new QTreeWidget(GroupBox5), "ListView1", ListView1Place);
    ListView1->setRootIsDecorated(false);
    ListView1->setUniformRowHeights(true);
    ListView1->setColumnCount(0);
    ListView1->header()->setDefaultSectionSize(Numeric::twipsToPixelsX(ColumnWidth));
    ListView1->header()->setStretchLastSection(false);
}

QList<QObject *> MainWindow::EditingControls() const
{
    return {mnuFullscreen,  mnuSave,        mnuSaveAs,      mnuImport,      mnuUndo,
            mnuCut,         mnuCopy,        mnuPaste,       mnuSelectall,   mnuFont,
            mnuFind,        mnuNext,        mnuReplace,     txtWidth,       txtHeight,
            cbQuick,        SchemeButton3,  RadioButton[0], RadioButton[1], RadioButton[2],
            RadioButton[3], RadioButton[4], Text1,          SchemeButton1,  SchemeButton2};
}

void MainWindow::setEditingControlsEnabled(bool enabled)
{
    for (QObject *control : EditingControls()) {
        if (auto *action = qobject_cast<QAction *>(control))
            action->setEnabled(enabled);
        else if (auto *widget = qobject_cast<QWidget *>(control))
            widget->setEnabled(enabled);
    }
}

void MainWindow::Form_Load()
{
    if (loaded_) return;
    loaded_ = true;
    mnuFullscreen->setEnabled(false);
    MruHighIndex = -1;
    LoadRecentFiles();
    ListView1->setHeaderLabels({"File Name", "Width", "Height", "File Size", "Modified"});
    SharedState::previewIndex = 0;
    cbQuick->setCurrentIndex(QuickSize100);
    cbQuick_Click();
    cbQuick->setEnabled(false);
    const QString program = Settings::ProgramName;
    CheckBoxValue::setValue(chkAspectRatio, Settings::getSetting(program, "JPEG", "Resize"));
    if (auto *form6 = Forms::form<SettingsWindow>(QStringLiteral("SettingsWindow")))
        CheckBoxValue::setValue(form6->CheckBox1, Settings::getSetting(program, "settings", "subfolder"));
    if (!Settings::getSetting(program, "settings", "startpath").isEmpty()) {
        LoadStartFolder();
    } else {
        setEditingControlsEnabled(false);
        showFileCount();
    }
}

void MainWindow::Form_Unload(bool &cancel)
{
    ReadSavedTagText();
    if (Text1->text() != SharedState::savedTagText) {
        switch (MsgBox::show(QStringLiteral("Do you want to save the changes?"),
                             MsgBox::YesNoCancel | MsgBox::Question, Settings::ApplicationTitle, this)) {
        case MsgBox::Yes:
            SaveSelectedTagOnClose();
            [[fallthrough]];
        case MsgBox::No:
            // Ending at once: nothing else of this or any other window's closing runs.
            cancel = true;
            Forms::endNow();
            return;
        default:
            cancel = true;
            return;
        }
    }
    SaveRecentFiles();
    SysColors::set(SysColors::CaptionText, 0xFFFFFF);
    SysColors::set(SysColors::MenuText, 0x000000);
    SysColors::set(SysColors::Menu, 0xFFFFFF);
    closeAllWindows();
}

void MainWindow::mnuexit_Click()
{
    bool cancel = false;
    Form_Unload(cancel);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    bool cancel = false;
    Form_Unload(cancel);
    if (cancel)
        event->ignore();
    else
        event->accept();
}
