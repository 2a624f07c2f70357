// Fixtures of the main window's tests.
#include "main_helpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <sys/stat.h>

namespace Fixtures {

QString writePicture(const QString &path, int width, int height, QColor color, const char *format)
{
    QDir().mkpath(QFileInfo(path).path());
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    image.save(path, format);
    return path;
}

QString writeText(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
    return path;
}

bool makeFifo(const QString &path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

QStringList entries(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

} // namespace Fixtures

#include "main/form1.h"
#include "main/mainwindows.h"
#include "main/modpublic.h"
#include "platform/commondialog.h"
#include "platform/folderbrowser.h"
#include "platform/forms.h"
#include "platform/settings.h"

#include <QApplication>
#include <QClipboard>

namespace MainWindowFixture {

void record(Record &record)
{
    record = Record();
    MsgBox::setResponder([&record](const MsgBox::Call &call) {
        record.messages.append(call);
        return record.answer;
    });
    Forms::setEndHandler([&record] { ++record.ends; });
}

Form1 *open()
{
    MainWindows::registerFactories();
    auto *form1 = Forms::form<Form1>(QStringLiteral("Form1"));
    form1->Form_Load();
    form1->show();
    return form1;
}

void reset()
{
    for (QWidget *window : Forms::loaded())
        delete window;
    QFile::remove(Settings::settingsFilePath(Settings::ProgramName));
    MsgBox::setResponder({});
    FolderBrowser::setResponder({});
    CommonDialog::setResponder({});
    QApplication::clipboard()->clear();
    using namespace modPublic;
    TagFilePath = PreviewFilePath = CurrentFilePath = TagCommentText = SavedTagText = QString();
    SelectedFolder = BrowsedFolder = CopyTargetFolder = QString();
    PictureWidth = PictureHeight = PreviewIndex = 0;
}

void setSetting(const QString &section, const QString &key, const QString &value)
{
    Settings::saveSetting(Settings::ProgramName, section, key, value);
}

} // namespace MainWindowFixture
