// CommentSearchWindow: the "Search Comments" window: folder, keywords, case and subfolder options and the tag
// to search; each search hands its hits on through the shared state, to the search results window.
#pragma once

#include "main/sharedstate.h"

#include <QWidget>

class AppContext;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class SchemeButton;
class StyledButton;
class TagSelector;

class CommentSearchWindow : public QWidget
{
    Q_OBJECT
public:
    CommentSearchWindow(AppContext &app, std::shared_ptr<SharedState> shared, QWidget *parent = nullptr);

    // "Search": the search of the folder box for the keywords, then the results or a message.
    void search();

private:
    void restoreSettings();
    void browseForFolder();
    void storeRememberedFolder();
    void storeFolderWhileRemembered();

    QGroupBox *m_searchPathFrame = nullptr;
    QLineEdit *m_folderBox = nullptr;
    SchemeButton *m_browseButton = nullptr;
    QCheckBox *m_rememberFolderBox = nullptr;
    QGroupBox *m_keywordsFrame = nullptr;
    QLineEdit *m_keywordsBox = nullptr;
    QCheckBox *m_caseSensitiveBox = nullptr;
    QCheckBox *m_includeSubfoldersBox = nullptr;
    QGroupBox *m_tagFrame = nullptr;
    TagSelector *m_tagSelector = nullptr;
    SchemeButton *m_searchButton = nullptr;
    StyledButton *m_searchSettingsButton = nullptr;

    AppContext &m_app; // its registry opens the settings and the results
    std::shared_ptr<SharedState> m_shared;
};
