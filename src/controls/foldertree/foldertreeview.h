// FolderTreeView: the folder-browse dialog's tree shown inside a host window, reporting the selected folder.
#pragma once

#include "controls/common/gdisurface.h"
#include "controls/foldertree/treestylebits.h"
#include "platform/folderbrowser.h"

#include <QFileSystemModel>
#include <QHash>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QPushButton>
#include <QTreeView>
#include <QWidget>
#include <memory>

class AppContext;
class PropertyBag;
class QAbstractItemDelegate;
class TreeCheckBoxes;
class WindowSubclasser;

class FolderTreeView : public QWidget
{
    Q_OBJECT
    // Hosts set the stored properties by their bag names.
    Q_PROPERTY(int Appearance READ appearance WRITE setAppearance)
    Q_PROPERTY(bool CheckBoxes READ checkBoxes WRITE setCheckBoxes)
    Q_PROPERTY(bool Enabled READ treeEnabled WRITE setTreeEnabled)
    Q_PROPERTY(int FolderFlags READ folderFlags WRITE setFolderFlags)
    Q_PROPERTY(bool FullRowSelect READ fullRowSelect WRITE setFullRowSelect)
    Q_PROPERTY(bool HasButtons READ hasButtons WRITE setHasButtons)
    Q_PROPERTY(bool HasLines READ hasLines WRITE setHasLines)
    Q_PROPERTY(bool HideSelection READ hideSelection WRITE setHideSelection)
    Q_PROPERTY(bool HotTracking READ hotTracking WRITE setHotTracking)
    Q_PROPERTY(QString Path READ path WRITE setPath)
    Q_PROPERTY(int Root READ root WRITE setRoot)
    Q_PROPERTY(int Theme READ theme WRITE setTheme)

public:
    // A new instance: 3D, theme 0, the default dialog flags, and every other choice off (so disabled).
    explicit FolderTreeView(QWidget *parent = nullptr);
    ~FolderTreeView() override;

    // Restores the stored properties and starts hosting: the tree is borrowed when the control is shown.
    void readProperties(const PropertyBag &bag);
    void writeProperties(PropertyBag &bag) const;

    // 0 flat, 1 3D; Refresh may change it to suit the theme.
    int appearance() const { return m_appearance; }
    void setAppearance(int appearance);
    bool checkBoxes() const { return m_styles.checkBoxes; }
    void setCheckBoxes(bool on) { setChoice(m_styles.checkBoxes, on, "CheckBoxes"); }
    // Stored as "Enabled": whether the tree takes input. The control itself stays enabled.
    bool treeEnabled() const { return m_treeEnabled; }
    void setTreeEnabled(bool on) { setChoice(m_treeEnabled, on, "Enabled"); }
    // The dialog flags, seen the next time the dialog opens; 0 opens it with 5.
    int folderFlags() const { return m_folderFlags; }
    void setFolderFlags(int flags);
    bool fullRowSelect() const { return m_styles.fullRowSelect; }
    void setFullRowSelect(bool on) { setChoice(m_styles.fullRowSelect, on, "FullRowSelect"); }
    bool hasButtons() const { return m_styles.hasButtons; }
    void setHasButtons(bool on) { setChoice(m_styles.hasButtons, on, "HasButtons"); }
    bool hasLines() const { return m_styles.hasLines; }
    void setHasLines(bool on) { setChoice(m_styles.hasLines, on, "HasLines"); }
    bool hideSelection() const { return m_styles.hideSelection; }
    void setHideSelection(bool on) { setChoice(m_styles.hideSelection, on, "HideSelection"); }
    bool hotTracking() const { return m_styles.hotTracking; }
    void setHotTracking(bool on) { setChoice(m_styles.hotTracking, on, "HotTracking"); }
    // The current folder, with a trailing "/" for a folder; setting it moves the open tree's selection.
    QString path() const;
    void setPath(const QString &path);
    // The tree's top folder, as an item list (itemList); 0, or a number that names no folder, is the top of
    // the file system. Setting it opens the tree again.
    int root() const { return m_root; }
    void setRoot(int root);
    // An item list for a folder, as the shell hands one out: a number that stands for the folder while the
    // program runs (app keeps them; a tree without an AppContext sees every one as the top). The top of the
    // file system is 0.
    static int itemList(AppContext &app, const QString &folder);
    QString folderOfItemList(int itemList) const;
    // 0 to 5: which look and flat border colour the visual style gives (themeAppearance, themeBorderColor).
    int theme() const { return m_theme; }
    void setTheme(int theme) { setChoice(m_theme, theme, "Theme"); }

    // Redraws the border and lays out and styles the borrowed tree.
    void refresh();
    // Gives the tree back and opens the dialog again.
    void reset();
    // Gives the tree back and ends the dialog; nothing when no tree is borrowed.
    void closeUp();

    static bool isFolder(const QString &path);
    static bool isFile(const QString &path) { return !isFolder(path); }
    // A folder's path with a trailing "/"; any other path as it is.
    static QString qualifyPath(const QString &path);
    static QString version(bool withDateTime = false);

    // The colour-scheme name of the visual style: "NormalColor" while visual styles are on, else "None".
    QString themeName() const;
    // The Appearance Refresh gives under theme and scheme name: 1 3D, 0 flat, -1 the host's own.
    static int themeAppearance(int theme, const QString &schemeName);
    // The flat border's colour (0x00BBGGRR) under theme and scheme name; grey for a disabled control.
    static quint32 themeBorderColor(int theme, const QString &schemeName, bool enabled);

    // The borrowed tree, or null.
    QTreeView *tree() const { return m_tree; }
    const GdiSurface &surface() const { return m_surface; }

signals:
    // "SystemTreeView Initalized" once the tree is borrowed, "SystemTreeView ShutDown" once given back.
    void Status(const QString &status);
    // The selected folder, as path() gives it; "" for a selection that is no folder.
    void PathChange(const QString &path);
    // A property changed and should be stored with the host, under its bag key.
    void propertyChanged(const QString &key);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    template <typename T> void setChoice(T &field, T value, const char *key)
    {
        field = value;
        refresh();
        emit propertyChanged(QString::fromLatin1(key));
    }
    void showBrowseDialog();
    void adoptTree();
    void followSelection(const QString &path);
    void onSubclassedEvent(bool before, bool &handled, QWidget *window, QEvent *event);
    void applyTreeStyles();
    void applyRoot();
    void showTopAlone();
    QFileSystemModel *folderModel() const;
    bool isChildless(const QModelIndex &index) const;

    bool m_settingAppearance = false;
    int m_appearance = 1;
    bool m_treeEnabled = false;
    int m_folderFlags = 0;
    TreeStyleChoices m_styles;
    QString m_path;
    int m_root = 0;
    int m_theme = 0;
    bool m_active = false;

    QPointer<FolderBrowseDialog> m_dialog;
    QPointer<QTreeView> m_tree;
    QPointer<QPushButton> m_cancel;
    QPointer<QWidget> m_host;
    std::unique_ptr<WindowSubclasser> m_subclasser;
    TreeStyleBits *m_treeStyle = nullptr;
    TreeCheckBoxes *m_checkBoxes = nullptr;
    QPointer<QAbstractItemDelegate> m_lentDelegate;
    // Whether a folder holds no folders, as last looked at; forgotten when the tree's folders change.
    mutable QHash<QString, bool> m_childless;
    QPersistentModelIndex m_top;
    QList<QMetaObject::Connection> m_modelConnections;
    GdiSurface m_surface;
};
