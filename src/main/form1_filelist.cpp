// Form1: the file list, its details view and the start folder.
#include "main/checkboxvalue.h"
#include "main/filedetails.h"
#include "main/form1.h"
#include "main/form6.h"
#include "main/modpublic.h"
#include "main/module6.h"
#include "main/picturebox.h"
#include "platform/forms.h"
#include "platform/settings.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace {

bool folderExists(const QString &path)
{
    return QFileInfo(path).isDir();
}

// A folder as the check box says to read it: 0 the folder alone, 1 with its subfolders, grey not at all.
// folder already carries its trailing "/" when read alone.
QStringList jpegFilesOfFolder(int subfolders, const QString &folder, const QString &folderForScan)
{
    if (subfolders == 0) return Module6::JpegFilesOfFolder(folder);
    if (subfolders == 1) return Module6::JpegFilesUnder(folderForScan);
    return {};
}

} // namespace

// Appends the entry and its details row on top of the view. Callers have applied the name test where
// they should; nothing here checks for duplicates.
void Form1::AddFileToList(const QString &path)
{
    {
        const QSignalBlocker blocker(List1);
        List1->addItem(path);
    }
    const std::optional<FileDetails::DetailsRow> row = FileDetails::detailsRow(path);
    if (!row) return;
    auto *item = new QTreeWidgetItem(QStringList{row->name, QString::number(row->width),
                                                 QString::number(row->height), row->sizeText, row->modified});
    ListView1->insertTopLevelItem(0, item);
}

// Ends a way in at the first file that vanished before its row was made, keeping what was added before.
bool Form1::addFiles(const QStringList &paths)
{
    for (const QString &path : paths) {
        const int rowsBefore = ListView1->topLevelItemCount();
        AddFileToList(path);
        if (ListView1->topLevelItemCount() == rowsBefore) return false;
    }
    return true;
}

void Form1::AutoSizeColumns(QTreeWidget *view)
{
    for (int column = 0; column < view->columnCount(); ++column)
        view->resizeColumnToContents(column);
}

void Form1::RemoveCurrentFromList()
{
    for (int i = 0; i < List1->count(); ++i) {
        if (List1->item(i)->text().compare(modPublic::CurrentFilePath, Qt::CaseInsensitive) != 0) continue;
        const QSignalBlocker blocker(List1);
        const bool wasSelected = ListIndex() == i;
        delete List1->takeItem(i);
        if (wasSelected) List1->setCurrentRow(-1);
        return;
    }
}

void Form1::ClearFileList()
{
    ListView1->clear();
    {
        const QSignalBlocker blocker(List1);
        List1->clear();
    }
    Picture1->setPicture(std::nullopt);
}

void Form1::showFileCount()
{
    Label4->setText(QStringLiteral("Total Files: %1").arg(List1->count()));
}

void Form1::selectEntry(int index)
{
    {
        const QSignalBlocker blocker(List1);
        List1->setCurrentRow(index);
    }
    List1_Click();
}

int Form1::ListIndex() const
{
    const QList<QListWidgetItem *> selected = List1->selectedItems();
    return selected.isEmpty() ? -1 : List1->row(selected.first());
}

QString Form1::selectedPath() const
{
    const int index = ListIndex();
    return index < 0 ? QString() : List1->item(index)->text();
}

void Form1::showNoFiles()
{
    setEditingControlsEnabled(false);
    showFileCount();
}

void Form1::LoadStartFolder()
{
    const QString start = Settings::getSetting(Settings::ProgramName, "settings", "startpath");
    {
        const QSignalBlocker blocker(List1);
        List1->clear();
    }
    if (!folderExists(start)) return showNoFiles();
    auto *form6 = Forms::form<Form6>(QStringLiteral("Form6"));
    if (!form6) return;
    // The separator is always added, as the list has always shown it.
    const QString folder = start + QLatin1Char('/');
    if (!addFiles(jpegFilesOfFolder(CheckBoxValue::value(form6->CheckBox1), folder, start))) return;
    if (List1->count() == 0) {
        Picture1->setPicture(std::nullopt);
        return showNoFiles();
    }
    setEditingControlsEnabled(true);
    showFileCount();
    Label4->setVisible(true);
    selectEntry(0);
    AutoSizeColumns(ListView1);
}

