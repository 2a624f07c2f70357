// A window that places the folder tree control, to look at it: no window of the program places one. With
// "--dialog" it opens the folder-browse dialog as the copy command does; "--lines" and "--3d" change the
// look.
#include "controls/common/propertybag.h"
#include "controls/foldertree/foldertreeview.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTextStream>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.contains("--dialog")) {
        QTextStream(stdout) << FolderBrowser::browse(nullptr, "Make a copy of the file.",
                                                     QDir::homePath() + "/",
                                                     FolderBrowser::ReturnOnlyFileSystemFolders |
                                                         FolderBrowser::NewFolderButton)
                            << '\n';
        return 0;
    }

    QWidget host;
    host.setWindowTitle("Folder Tree View");
    host.resize(340, 470);
    auto *view = new FolderTreeView(&host);
    view->setGeometry(10, 10, 320, 400);
    view->readProperties(PropertyBag{{"Path", QDir::homePath()},
                                     {"HasLines", args.contains("--lines")},
                                     {"Theme", args.contains("--3d") ? 1 : 0}});
    auto *events = new QLabel(&host);
    events->setGeometry(10, 415, 320, 50);
    events->setWordWrap(true);
    QObject::connect(view, &FolderTreeView::Status, events, &QLabel::setText);
    QObject::connect(view, &FolderTreeView::PathChange, events,
                     [events](const QString &path) { events->setText("PathChange " + path); });
    host.show();
    return app.exec();
}
