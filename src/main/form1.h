// Form1: the main window: file list, details view, preview, tag selector and the tag text box.
#pragma once

#include "platform/commondialog.h"
#include "platform/picture.h"

#include <QList>
#include <QMainWindow>
#include <array>
#include <optional>

class PictureBox;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QRadioButton;
class QToolBar;
class QTreeWidget;
class SchemeButton;
class TagTextBox;

class Form1 : public QMainWindow
{
    Q_OBJECT
public:
    explicit Form1(QWidget *parent = nullptr);

    // Start-up and closing.
    void Form_Load();
    void Form_Unload(bool &cancel);
    void mnuexit_Click();

    // The editing controls: enabled exactly while the file list has entries, switched together.
    QList<QObject *> EditingControls() const;
    void setEditingControlsEnabled(bool enabled);

    // The file list and its details view.
    void AddFileToList(const QString &path);
    void AutoSizeColumns(QTreeWidget *view);
    void RemoveCurrentFromList();
    void ClearFileList();
    int GetRClickedItem(QWidget *myList, float x, float y) const;
    bool GetPastedFileData(QStringList &theFiles) const;
    void List1_MouseDown(Qt::MouseButton button, float x, float y);
    void showFileCount();
    // Selecting an entry in code acts like a click on it.
    void selectEntry(int index);
    // The selected entry's position (-1 when none) and path ("" when none).
    int ListIndex() const;
    QString selectedPath() const;

    // Ways into the file list.
    void mnuOpen_Click();
    void AddFolder();
    void LoadStartFolder();
    void List1_OLEDragDrop(const QStringList &files);
    void pastefile_Click();

    // Selection, preview and picture stepping.
    void List1_Click();
    void SchemeButton1_Click();
    void SchemeButton2_Click();
    void mnuFullscreen_Click();

    // Reading and writing the chosen tag.
    int chosenTag() const;
    void ShowSelectedTag();
    void ShowPreviewTag();
    void ReadSavedTagText();
    void SaveSelectedTag();
    void SaveSelectedTagOnClose() { SaveSelectedTag(); }
    void mnuSave_Click() { SaveSelectedTag(); }
    void mnuImport_Click();

    // The file types of the Open and Import dialogs.
    static inline const QString JpegDialogFilter =
        QStringLiteral("JPEG Files (*.jpg)(*.jpe)(*.jpeg)(*.jfif)|*.jpg;*.jpe;*.jpeg;*.jfif");

    // The recent-file list of the File menu.
    int MruHighIndex = -1;
    void LoadRecentFiles();
    void SaveRecentFiles();
    void AddToRecentFiles(const QString &path);

    // The resize panel's quick size.
    void cbQuick_Click();

    // Controls, by their design-time names.
    QGroupBox *GroupBox1 = nullptr; // "Drag and Drop Files"
    QListWidget *List1 = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QLabel *Label4 = nullptr;
    QGroupBox *Preview = nullptr;
    PictureBox *Picture1 = nullptr;
    SchemeButton *SchemeButton1 = nullptr; // "Previous picture"
    SchemeButton *SchemeButton2 = nullptr; // "Next picture"
    QGroupBox *GroupBox4 = nullptr;        // "Options": the tag selector
    std::array<QRadioButton *, 5> RadioButton{};
    QGroupBox *fraSize = nullptr; // "New size"
    QLabel *lblQuick = nullptr;
    QComboBox *cbQuick = nullptr;
    QLabel *lblWidth = nullptr;
    QLineEdit *txtWidth = nullptr;
    QLabel *lblUnitsW = nullptr;
    QLabel *lblHeight = nullptr;
    QLineEdit *txtHeight = nullptr;
    QLabel *lblUnitsH = nullptr;
    QCheckBox *chkAspectRatio = nullptr;
    SchemeButton *SchemeButton3 = nullptr; // "Resize"
    QGroupBox *GroupBox2 = nullptr;        // " Edit "
    TagTextBox *Text1 = nullptr;
    QGroupBox *GroupBox5 = nullptr; // "Properties"
    QTreeWidget *ListView1 = nullptr;
    QToolBar *Tb_Main = nullptr;
    CommonDialog CommonDialog1;
    // The picture of the previewed file at its own size; every fit into the preview is made from it.
    std::optional<Picture> Image1;

    // Menus.
    QMenu *mnuFile = nullptr;
    QAction *mnuOpen = nullptr, *mnuSave = nullptr, *mnuSaveAs = nullptr, *mnuImport = nullptr;
    QAction *mnuspace = nullptr;
    QMenu *mnurecent = nullptr;
    QList<QAction *> mnuMRU;
    QAction *mnuexit = nullptr;
    QMenu *mnuEdit = nullptr;
    QAction *mnuUndo = nullptr, *mnuCut = nullptr, *mnuCopy = nullptr, *mnuPaste = nullptr,
            *mnuSelectall = nullptr, *mnuFont = nullptr, *mnuFind = nullptr, *mnuNext = nullptr,
            *mnuReplace = nullptr;
    QMenu *mnuview = nullptr;
    QAction *mnuFullscreen = nullptr;
    QMenu *menu = nullptr; // the file list's popup
    QAction *pastefile = nullptr;
    QAction *tbFolder = nullptr, *tbOpen = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void createMenus();
    void createToolbar();
    bool addFiles(const QStringList &paths);
    void showNoFiles();
    void loadIntoImage1(const QString &path);
    void fitImage1IntoPreview();
    void showPictureSize();
    void stepPreview(int index);
    void readTagIntoText1(const QString &path);
    bool list1DropEvent(QEvent *event);

    bool loaded_ = false;
    int rowAtPress_ = -1;
};
