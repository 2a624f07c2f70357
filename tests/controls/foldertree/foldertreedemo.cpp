// A window that places the folder tree control, to look at it: no window of the program places one. With
// "--dialog" it opens the folder-browse dialog as the copy command does.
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
    // Any "Key=value" argument is a stored property: "HasButtons=0", "Theme=1", "Path=/tmp".
    PropertyBag bag{{"Path", QDir::homePath()}};
    for (const QString &arg : args.mid(1)) {
        const qsizetype equals = arg.indexOf('=');
        if (equals > 0) bag.writeProperty(arg.left(equals), arg.mid(equals + 1));
    }
    view->readProperties(bag);
    auto *events = new QLabel(&host);
    events->setGeometry(10, 415, 320, 50);
    events->setWordWrap(true);
    QObject::connect(view, &FolderTreeView::Status, events, &QLabel::setText);
    QObject::connect(view, &FolderTreeView::PathChange, events,
                     [events](const QString &path) { events->setText("PathChange " + path); });
    host.show();
    return app.exec();
}
