// FolderBrowser: a modal folder-browse dialog: the caller's prompt over a tree of the file system's folders.
#include "platform/folderbrowser.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

namespace FolderBrowser {
namespace {

Responder &responder()
{
    static Responder r;
    return r;
}

// Start folders come with a trailing separator; the tree names folders without one, the root excepted.
QString withoutTrailingSlash(const QString &path)
{
    QString p = path;
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    return p;
}

class BrowseDialog : public QDialog
{
public:
    BrowseDialog(QWidget *parent, const QString &prompt, const QString &startFolder) : QDialog(parent)
    {
        setWindowTitle(QStringLiteral("Browse For Folder"));
        resize(340, 420);

        auto *label = new QLabel(prompt, this);
        label->setObjectName(QStringLiteral("prompt"));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);

        // Folders only, without hidden ones, as a file manager shows them by default.
        model.setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
        model.setReadOnly(true);
        model.setRootPath(QStringLiteral("/"));
        tree = new QTreeView(this);
        tree->setObjectName(QStringLiteral("folderTree"));
        tree->setModel(&model);
        for (int column = 1; column < model.columnCount(); ++column)
            tree->hideColumn(column);
        tree->header()->hide();

        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        ok = buttons->button(QDialogButtonBox::Ok);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

        auto *layout = new QVBoxLayout(this);
        layout->addWidget(label);
        layout->addWidget(tree, 1);
        layout->addWidget(buttons);

        const QString start = withoutTrailingSlash(startFolder);
        if (!start.isEmpty() && QFileInfo(start).isDir()) startIndex = model.index(start);
        if (startIndex.isValid()) {
            tree->setCurrentIndex(startIndex);
            for (QModelIndex i = startIndex.parent(); i.isValid(); i = i.parent())
                tree->expand(i);
        }
        connect(tree->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this](const QModelIndex &current) {
                    ok->setEnabled(current.isValid());
                    if (current != startIndex) stopFollowing();
                });
        ok->setEnabled(tree->currentIndex().isValid());

        // The folders around the start folder arrive and get sorted in the background, pushing it out of
        // sight: keep it in view until the user takes over the tree.
        scrollTimer.setSingleShot(true);
        scrollTimer.setInterval(0);
        connect(&scrollTimer, &QTimer::timeout, this, [this] {
            if (startIndex.isValid()) tree->scrollTo(startIndex, QAbstractItemView::PositionAtCenter);
        });
        const auto follow = [this] {
            if (startIndex.isValid()) scrollTimer.start();
        };
        connect(&model, &QFileSystemModel::rowsInserted, this, follow);
        connect(&model, &QFileSystemModel::layoutChanged, this, follow);
        connect(&model, &QFileSystemModel::directoryLoaded, this, follow);
        for (QObject *part : {static_cast<QObject *>(tree), static_cast<QObject *>(tree->viewport()),
                              static_cast<QObject *>(tree->verticalScrollBar())})
            part->installEventFilter(this);
    }

    // The tree goes before the model it shows, while this dialog's members still exist for its signals.
    ~BrowseDialog() override { delete tree; }

    QString chosenFolder() const { return model.filePath(tree->currentIndex()); }

protected:
    void showEvent(QShowEvent *event) override
    {
        QDialog::showEvent(event);
        scrollTimer.start();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::Wheel:
        case QEvent::KeyPress:
            stopFollowing();
            break;
        default:
            break;
        }
        return QDialog::eventFilter(watched, event);
    }

private:
    void stopFollowing()
    {
        startIndex = QPersistentModelIndex();
        scrollTimer.stop();
    }

    QFileSystemModel model;
    QTreeView *tree = nullptr;
    QPushButton *ok = nullptr;
    QPersistentModelIndex startIndex;
    QTimer scrollTimer;
};

} // namespace

QString browse(QWidget *parent, const QString &prompt, const QString &startFolder)
{
    if (responder()) return responder()(prompt, startFolder);
    BrowseDialog dialog(parent, prompt, startFolder);
    return dialog.exec() == QDialog::Accepted ? dialog.chosenFolder() : QString();
}

void setResponder(Responder r)
{
    responder() = std::move(r);
}

} // namespace FolderBrowser
