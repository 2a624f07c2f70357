// MainWindow: the main window: its controls, start-up, editing controls and closing.
#include "main/mainwindow.h"

#include "controls/common/readablecaption.h"
#include "controls/schemebutton/schemebutton.h"
#include "main/checkboxvalue.h"
#include "main/closeallwindows.h"
#include "main/dialogcontrols.h"
#include "main/picturebox.h"
#include "main/proportionallayout.h"
#include "main/resizepanel.h"
#include "main/settingswindow.h"
#include "main/sharedstate.h"
#include "main/tagselector.h"
#include "main/tagtextbox.h"
#include "main/twipsgeometry.h"
#include "platform/appcontext.h"
#include "platform/bgr.h"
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
constexpr Place FileListFramePlace{120, 120, 4500, 5100};
constexpr Place FileListPlace{150, 330, 4200, 3930};
constexpr Place IncludeSubfoldersBoxPlace{150, 4350, 3000, 300};
constexpr Place FileCountLabelPlace{150, 4680, 3000, 300};
constexpr Place PreviewFramePlace{4740, 120, 5040, 5100};
constexpr Place PreviewBoxPlace{150, 330, 4740, 4020};
constexpr Place PreviousPictureButtonPlace{150, 4470, 2250, 480};
constexpr Place NextPictureButtonPlace{2640, 4470, 2250, 480};
constexpr Place TagSelectorFramePlace{9900, 120, 3480, 2250};
constexpr Place TagSelectorPlace{210, 360, 3000, 300}; // each further one 360 twips lower
constexpr int TagSelectorStep = 360;
constexpr Place NewSizeFramePlace{9900, 2490, 3480, 2730};
constexpr Place QuickSizeLabelPlace{180, 390, 1200, 300};
constexpr Place QuickSizeBoxPlace{1440, 360, 1200, 360};
constexpr Place WidthLabelPlace{180, 870, 1200, 300};
constexpr Place WidthBoxPlace{1440, 840, 1200, 360};
constexpr Place WidthUnitsLabelPlace{2730, 870, 660, 300};
constexpr Place HeightLabelPlace{180, 1350, 1200, 300};
constexpr Place HeightBoxPlace{1440, 1320, 1200, 360};
constexpr Place HeightUnitsLabelPlace{2730, 1350, 660, 300};
constexpr Place KeepAspectBoxPlace{180, 1800, 3150, 300};
constexpr Place ResizeButtonPlace{1440, 2190, 1500, 420};
constexpr Place EditFramePlace{120, 5340, 6000, 3840};
constexpr Place TagTextPlace{150, 330, 5700, 3360};
constexpr Place PropertiesFramePlace{6240, 5340, 7140, 3840};
constexpr Place DetailsViewPlace{150, 330, 6840, 3360};
constexpr int ColumnWidth = 1350; // the five columns fit the view before they are sized to their texts

// A stepping button's arrow, drawn in ink at scale times the pixels for a screen that shows that many for
// one, its edge blended toward ground; the ground left around it is then white, the see-through colour.
QImage arrowPicture(bool pointsLeft, int scale, QRgb ink, QRgb ground)
{
    QImage arrow(16 * scale, 16 * scale, QImage::Format_RGB32);
    arrow.fill(ground);
    arrow.setDevicePixelRatio(scale);
    {
        QPainter painter(&arrow);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(ink));
        const QPolygon left{{11, 3}, {4, 8}, {11, 13}};
        const QPolygon right{{5, 3}, {12, 8}, {5, 13}};
        painter.drawPolygon(pointsLeft ? left : right);
    }
    for (int y = 0; y < arrow.height(); ++y)
        for (int x = 0; x < arrow.width(); ++x)
            if (arrow.pixel(x, y) == ground) arrow.setPixel(x, y, qRgb(255, 255, 255));
    return arrow;
}

// The picture stepping buttons show only their arrow, white being the see-through colour of its picture;
// they stay disabled until the list has pictures to step through. The arrow is drawn in the colour a caption
// takes on the button face, so that it shows on a dark palette too; a white one is drawn a step darker, not
// to be seen through. Its edge blends toward white, or on a dark palette toward the button face, which would
// otherwise show light specks around it.
void setUpSteppingButton(AppContext &app, SchemeButton *button, bool pointsLeft)
{
    DialogControls::setUpSchemeButton(button, SchemeButtonType::Gradient, QString());
    button->setMaskColor(0xFFFFFF);
    const quint32 face = SysColors::get(&app, SysColors::ButtonFace);
    const quint32 text = SysColors::get(&app, SysColors::ButtonText);
    const bool dark = ReadableCaption::isDark(face, text);
    const QRgb caption = Bgr::toQRgb(ReadableCaption::over(face, text, dark));
    const QRgb ink = caption == qRgb(255, 255, 255) ? qRgb(254, 254, 254) : caption;
    const QRgb ground = dark ? Bgr::toQRgb(face) : qRgb(255, 255, 255);
    button->setPictureNormal(arrowPicture(pointsLeft, 1, ink, ground),
                             arrowPicture(pointsLeft, 2, ink, ground));
    button->setEnabled(false);
}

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
    return DialogControls::placed(widget, QString::fromLatin1(name), p.left, p.top, p.width, p.height);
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

MainWindow::MainWindow(AppContext &app, QWidget *parent) : QMainWindow(parent), m_app(app)
{
    setWindowTitle(QStringLiteral(" Glossmark 1.0"));
    createMenus();
    createToolbar();
    createControls();
    connectNewSizePanel();
    // The controls' proportions are those of the design size, which the window opens at (not the share of
    // the screen a new window would get) unless a larger font makes it larger than the screen.
    centralWidget()->resize(centralWidget()->sizeHint());
    m_layoutRecords.widthFactor(centralWidget());
    TwipsGeometry::openWithinScreen(m_app, this, sizeHint());
}

MainWindow::~MainWindow()
{
    Forms::disconnectFromWidgets(this);
}

void MainWindow::createControls()
{
    auto *client = new ClientArea(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);

    m_fileListFrame = groupBox(client, "fileListFrame", "Drag and Drop Files", FileListFramePlace);
    m_fileList = place(new QListWidget(m_fileListFrame), "fileList", FileListPlace);
    m_fileList->setAccessibleName(QStringLiteral("Files"));
    m_fileList->setUniformItemSizes(true);
    m_fileList->viewport()->setAcceptDrops(true);
    m_fileList->viewport()->installEventFilter(this);
    // Selection, not the current row: focusing the list moves its current row without selecting anything.
    connect(m_fileList, &QListWidget::itemSelectionChanged, this, &MainWindow::selectionChanged);
    connect(m_fileList, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        // A click on the entry that is already selected shows it again (after stepping, for instance).
        if (m_fileList->row(item) == m_rowAtPress && item->isSelected()) showSelectedFile();
    });
    m_includeSubfoldersBox = place(new QCheckBox(QStringLiteral("Include subfolders"), m_fileListFrame),
                                   "includeSubfoldersBox", IncludeSubfoldersBoxPlace);
    m_fileCountLabel = label(m_fileListFrame, "fileCountLabel", "Total Files: ", FileCountLabelPlace);

    m_previewFrame = groupBox(client, "previewFrame", "Preview", PreviewFramePlace);
    m_previewBox = place(new PictureBox(m_previewFrame), "previewBox", PreviewBoxPlace);
    connect(m_previewBox, &PictureBox::doubleClicked, this, &MainWindow::viewFullScreen);
    m_previousPictureButton =
        place(new SchemeButton(m_previewFrame), "previousPictureButton", PreviousPictureButtonPlace);
    setUpSteppingButton(m_app, m_previousPictureButton, true);
    m_previousPictureButton->setToolTipText(QStringLiteral("Previous picture"));
    connect(m_previousPictureButton, &SchemeButton::Click, this, &MainWindow::showPreviousPicture);
    m_nextPictureButton =
        place(new SchemeButton(m_previewFrame), "nextPictureButton", NextPictureButtonPlace);
    setUpSteppingButton(m_app, m_nextPictureButton, false);
    m_nextPictureButton->setToolTipText(QStringLiteral("Next picture"));
    connect(m_nextPictureButton, &SchemeButton::Click, this, &MainWindow::showNextPicture);

    m_tagSelectorFrame = groupBox(client, "tagSelectorFrame", "Options", TagSelectorFramePlace);
    m_tagSelector = new TagSelector(m_tagSelectorFrame, QStringLiteral("tagSelector"));
    int top = TagSelectorPlace.top;
    for (QRadioButton *option : m_tagSelector->options()) {
        TwipsGeometry::place(option, TagSelectorPlace.left, top, TagSelectorPlace.width,
                             TagSelectorPlace.height);
        top += TagSelectorStep;
    }
    m_tagSelector->choose(ImageFile::XPComment);
    // Choosing another tag, by a click, a key or an assistive tool, shows that tag of the file that Save
    // writes: after stepping the preview shows another file, and its tag must not end up in this one.
    connect(m_tagSelector, &TagSelector::chosen, this, &MainWindow::tagChosen);

    m_newSizeFrame = groupBox(client, "newSizeFrame", "New size", NewSizeFramePlace);
    m_quickSizeLabel = label(m_newSizeFrame, "quickSizeLabel", "Quick size", QuickSizeLabelPlace);
    m_quickSizeBox = place(new QComboBox(m_newSizeFrame), "quickSizeBox", QuickSizeBoxPlace);
    m_quickSizeBox->setEditable(true);
    for (const char *item : QuickSizes)
        m_quickSizeBox->addItem(QString::fromLatin1(item));
    m_widthLabel = label(m_newSizeFrame, "widthLabel", "Width", WidthLabelPlace);
    m_widthBox = place(new QLineEdit(m_newSizeFrame), "widthBox", WidthBoxPlace);
    m_widthUnitsLabel = label(m_newSizeFrame, "widthUnitsLabel", "pixels", WidthUnitsLabelPlace);
    m_heightLabel = label(m_newSizeFrame, "heightLabel", "Height", HeightLabelPlace);
    m_heightBox = place(new QLineEdit(m_newSizeFrame), "heightBox", HeightBoxPlace);
    m_heightUnitsLabel = label(m_newSizeFrame, "heightUnitsLabel", "pixels", HeightUnitsLabelPlace);
    m_keepAspectBox = place(new QCheckBox(QStringLiteral("Maintain aspect ratio"), m_newSizeFrame),
                            "keepAspectBox", KeepAspectBoxPlace);
    ResizePanel::nameByLabels(sizePanel(), m_quickSizeLabel, m_widthLabel, m_heightLabel);
    m_resizeButton = place(new SchemeButton(m_newSizeFrame), "resizeButton", ResizeButtonPlace);
    DialogControls::setUpSchemeButton(m_resizeButton, SchemeButtonType::LightPanel, QStringLiteral("Resize"));

    m_editFrame = groupBox(client, "editFrame", " Edit ", EditFramePlace);
    m_tagText = place(new TagTextBox(m_editFrame), "tagText", TagTextPlace);

    m_propertiesFrame = groupBox(client, "propertiesFrame", "Properties", PropertiesFramePlace);
    m_detailsView = place(new QTreeWidget(m_propertiesFrame), "detailsView", DetailsViewPlace);
    m_detailsView->setAccessibleName(QStringLiteral("File details"));
    m_detailsView->setRootIsDecorated(false);
    m_detailsView->setUniformRowHeights(true);
    m_detailsView->setColumnCount(0);
    m_detailsView->header()->setDefaultSectionSize(Numeric::twipsToPixelsX(ColumnWidth));
    m_detailsView->header()->setStretchLastSection(false);
}

QList<QObject *> MainWindow::editingControls() const
{
    QList<QObject *> controls{
        m_fullScreenAction, m_saveAction,  m_saveAsAction,    m_importAction, m_undoAction,  m_cutAction,
        m_copyAction,       m_pasteAction, m_selectAllAction, m_fontAction,   m_findAction,  m_findNextAction,
        m_replaceAction,    m_widthBox,    m_heightBox,       m_quickSizeBox, m_resizeButton};
    for (QRadioButton *option : m_tagSelector->options())
        controls.append(option);
    controls.append({m_tagText, m_previousPictureButton, m_nextPictureButton});
    return controls;
}

void MainWindow::setEditingControlsEnabled(bool enabled)
{
    for (QObject *control : editingControls()) {
        if (auto *action = qobject_cast<QAction *>(control))
            action->setEnabled(enabled);
        else if (auto *widget = qobject_cast<QWidget *>(control))
            widget->setEnabled(enabled);
    }
}

void MainWindow::restoreSettings(bool startFolderAfterShowing)
{
    if (m_loaded) return;
    m_loaded = true;
    m_fullScreenAction->setEnabled(false);
    m_lastRecentIndex = -1;
    loadRecentFiles();
    m_detailsView->setHeaderLabels({"File Name", "Width", "Height", "File Size", "Modified"});
    m_shared->setPreviewIndex(0);
    m_quickSizeBox->setCurrentIndex(QuickSize100);
    applyQuickSize();
    m_quickSizeBox->setEnabled(false);
    const QString program = Settings::ProgramName;
    CheckBoxValue::setValue(m_keepAspectBox, Settings::getSetting(program, "JPEG", "Resize"));
    if (auto *settings = m_app.windows.form<SettingsWindow>(Forms::Window::Settings))
        CheckBoxValue::setValue(settings->includeSubfoldersBox(),
                                Settings::getSetting(program, "settings", "subfolder"));
    if (!Settings::getSetting(program, "settings", "startpath").isEmpty()) {
        m_startFolderPending = startFolderAfterShowing;
        if (!m_startFolderPending) loadStartFolder();
    } else {
        setEditingControlsEnabled(false);
        showFileCount();
    }
}

// The question comes only where there is an edit to save and a listed file to save it into: a text the
// Clear window emptied after the list, or the text of a deleted file, has nowhere to go.
bool MainWindow::closeProgram()
{
    if (hasUnsavedText()) {
        // Ending at once: nothing else of this or any other window's closing runs. A save that failed has
        // said why; the window then stays open with the text.
        if (textMayBeReplaced()) m_app.windows.endNow();
        return false;
    }
    saveRecentFiles();
    SysColors::set(m_app, SysColors::CaptionText, 0xFFFFFF);
    SysColors::set(m_app, SysColors::MenuText, 0x000000);
    SysColors::set(m_app, SysColors::Menu, 0xFFFFFF);
    closeAllWindows(m_app.windows);
    return true;
}

void MainWindow::exitProgram()
{
    closeProgram();
}

void MainWindow::paintEvent(QPaintEvent *event)
{
    QMainWindow::paintEvent(event);
    if (!m_startFolderPending) return;
    m_startFolderPending = false;
    // Queued, so that the first picture of the window reaches the screen before a large folder is read.
    QMetaObject::invokeMethod(this, &MainWindow::loadStartFolder, Qt::QueuedConnection);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (closeProgram())
        event->accept();
    else
        event->ignore();
}
