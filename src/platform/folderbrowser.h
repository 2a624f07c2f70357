// FolderBrowser: the folder-browse dialog with a prompt and a preselected start folder.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace FolderBrowser {

// The chosen folder's full path, or "" when cancelled.
QString browse(QWidget *parent, const QString &prompt, const QString &startFolder);

// Tests answer the dialog: the responder gets the prompt and start folder and returns the choice.
using Responder = std::function<QString(const QString &prompt, const QString &startFolder)>;
void setResponder(Responder responder);

} // namespace FolderBrowser
