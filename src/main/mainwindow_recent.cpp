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

const QString MruSection = QStringLiteral("MRUFiles");
constexpr int MruCapacity = 4;

QString mruKey(int index)
{
    return QString::number(index);
}

} // namespace

// The store is read up to the first missing key, so a gap hides everything stored after it.
void MainWindow::LoadRecentFiles()
{
    QStringList stored;
    for (int i = 0;; ++i) {
        const QString path = Settings::getSetting(Settings::ApplicationTitle, MruSection, mruKey(i));
        if (path.isEmpty()) break;
        stored.append(path);
    }
    for (qsizetype i = stored.size() - 1; i >= 0; --i)
        AddToRecentFiles(stored[i]);
}

// Keys above the list's end are left as they are: an entry stored earlier stays in the store.
void MainWindow::SaveRecentFiles()
{
    for (int i = 0; i <= MruHighIndex; ++i)
        Settings::saveSetting(Settings::ApplicationTitle, MruSection, mruKey(i), mnuMRU[i]->text());
}

void MainWindow::AddToRecentFiles(const QString &path)
{
    const int index = FindRecentFile(path);
    if (index == -1)
        InsertRecentFile(path);
    else
        MoveRecentFileToTop(path, index);
}

int MainWindow::FindRecentFile(const QString &path) const
{
    for (int i = 0; i <= MruHighIndex; ++i)
        if (mnuMRU[i]->text().compare(path, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

void MainWindow::InsertRecentFile(const QString &path)
{
    if (MruHighIndex < MruCapacity - 1) {
        ++MruHighIndex;
        // Entry 0 is the menu's own; the others are made as the list grows and stay for the run.
        if (MruHighIndex > 0) {
            QAction *entry = mnurecent->addAction(QString());
            entry->setObjectName(QStringLiteral("mnuMRU"));
            mnuMRU.append(entry);
        }
        QAction *entry = mnuMRU[MruHighIndex];
        entry->setProperty("Index", MruHighIndex);
        connect(entry, &QAction::triggered, this, [this, index = MruHighIndex] { mnuMRU_Click(index); });
        entry->setVisible(true);
        mnuspace->setVisible(true);
        mnurecent->setEnabled(true);
    }
    for (int i = MruHighIndex; i >= 1; --i)
        mnuMRU[i]->setText(mnuMRU[i - 1]->text());
    mnuMRU[0]->setText(path);
}

// The path replaces the matching caption in its own letter case.
void MainWindow::MoveRecentFileToTop(const QString &path, int index)
{
    for (int i = index; i >= 1; --i)
        mnuMRU[i]->setText(mnuMRU[i - 1]->text());
    mnuMRU[0]->setText(path);
}

// The file goes into the list again even when it is already there; the menu's order stays.
void MainWindow::mnuMRU_Click(int index)
{
    const QString path = mnuMRU.value(index) ? mnuMRU[index]->text() : QString();
    if (!QFileInfo(path).isFile()) {
        MsgBox::show(QStringLiteral(" Invalid file."), MsgBox::OkOnly | MsgBox::Information,
                     QStringLiteral("File not found"), this);
        return;
    }
    if (!addFiles({path})) return;
    const int count = List1->count();
    showFileCount();
    Label4->setVisible(true);
    selectEntry(count - 1);
    setEditingControlsEnabled(count >= 1);
    AutoSizeColumns(ListView1);
}
