// MainWindow: the recent-file list of the File menu, kept under the application title in the settings store.
#include "main/mainwindow.h"
#include "platform/msgbox.h"
#include "platform/settings.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>

namespace {

const QString RecentFilesSection = QStringLiteral("MRUFiles");
constexpr int RecentFilesCapacity = 4;

QString recentFileKey(int index)
{
    return QString::number(index);
}

} // namespace

// The store is read up to the first missing key, so a gap hides everything stored after it.
void MainWindow::loadRecentFiles()
{
    QStringList stored;
    for (int i = 0;; ++i) {
        const QString path =
            Settings::getSetting(Settings::ApplicationTitle, RecentFilesSection, recentFileKey(i));
        if (path.isEmpty()) break;
        stored.append(path);
    }
    for (qsizetype i = stored.size() - 1; i >= 0; --i)
        addToRecentFiles(stored[i]);
}

// Keys above the list's end are left as they are: an entry stored earlier stays in the store.
void MainWindow::saveRecentFiles()
{
    for (int i = 0; i <= m_lastRecentIndex; ++i)
        Settings::saveSetting(Settings::ApplicationTitle, RecentFilesSection, recentFileKey(i),
                              m_recentFileActions[i]->text());
}

void MainWindow::addToRecentFiles(const QString &path)
{
    const int index = findRecentFile(path);
    if (index == -1)
        insertRecentFile(path);
    else
        moveRecentFileToTop(path, index);
}

int MainWindow::findRecentFile(const QString &path) const
{
    for (int i = 0; i <= m_lastRecentIndex; ++i)
        if (m_recentFileActions[i]->text().compare(path, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

void MainWindow::insertRecentFile(const QString &path)
{
    if (m_lastRecentIndex < RecentFilesCapacity - 1) {
        ++m_lastRecentIndex;
        // Entry 0 is the menu's own; the others are made as the list grows and stay for the run.
        if (m_lastRecentIndex > 0) {
            QAction *entry = m_recentFilesMenu->addAction(QString());
            entry->setObjectName(QStringLiteral("recentFileAction"));
            m_recentFileActions.append(entry);
        }
        QAction *entry = m_recentFileActions[m_lastRecentIndex];
        entry->setProperty("Index", m_lastRecentIndex);
        connect(entry, &QAction::triggered, this,
                [this, index = m_lastRecentIndex] { openRecentFile(index); });
        entry->setVisible(true);
        m_recentFilesSeparator->setVisible(true);
        m_recentFilesMenu->setEnabled(true);
    }
    // A full list lets its oldest entry go.
    moveRecentFileToTop(path, m_lastRecentIndex);
}

// The entries above index move down one over it and the path goes on top; moved from the matching entry,
// the path replaces that caption in its own letter case.
void MainWindow::moveRecentFileToTop(const QString &path, int index)
{
    for (int i = index; i >= 1; --i)
        m_recentFileActions[i]->setText(m_recentFileActions[i - 1]->text());
    m_recentFileActions[0]->setText(path);
}

// The file goes into the list again even when it is already there; the menu's order stays.
void MainWindow::openRecentFile(int index)
{
    const QString path = m_recentFileActions.value(index) ? m_recentFileActions[index]->text() : QString();
    if (!QFileInfo(path).isFile()) {
        MsgBox::show(QStringLiteral(" Invalid file."), MsgBox::OkOnly | MsgBox::Information,
                     QStringLiteral("File not found"), this);
        return;
    }
    if (!addFiles({path})) return;
    const int count = m_fileList->count();
    showFileCount();
    m_fileCountLabel->setVisible(true);
    selectFile(count - 1);
    setEditingControlsEnabled(count >= 1);
    sizeColumnsToContents(m_detailsView);
}
