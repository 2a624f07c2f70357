// Tests of the folder tree control: its property bag, paths over real folders, its theme border, and the
// tree it borrows from the folder-browse dialog.
#include "controls/common/propertybag.h"
#include "controls/foldertree/foldertreeview.h"
#include "controls/foldertree/treecheckboxes.h"
#include "platform/appcontext.h"
#include "platform/visualstyles.h"

#include <QAccessible>
#include <QDir>
#include <QFileSystemModel>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QStringList BagKeys = QString("Appearance CheckBoxes Enabled FolderFlags FullRowSelect HasLines "
                                    "HasButtons HideSelection HotTracking Path Root Theme")
                                .split(' ');

// The control restored from the bag in the host, which is given app and then shows; its events go to the log
// in the order they come.
FolderTreeView *show(AppContext &app, QWidget &host, const PropertyBag &bag, QStringList *log = nullptr)
{
    app.adopt(&host);
    host.resize(320, 400);
    auto *view = new FolderTreeView(&host);
    view->setGeometry(10, 10, 300, 380);
    view->readProperties(bag);
    if (log) {
        QObject::connect(view, &FolderTreeView::Status, [log](const QString &s) { *log << "Status " + s; });
        QObject::connect(view, &FolderTreeView::PathChange,
                         [log](const QString &p) { *log << "PathChange " + p; });
    }
    host.show();
    return view;
}

} // namespace

class TestFolderTreeView : public QObject
{
    Q_OBJECT
    AppContext app_; // the application object the test switches visual styles on
private slots:
    void initTestCase()
    {
        QVERIFY(QDir(dir.path()).mkpath("photos/2024"));
        QVERIFY(QDir(dir.path()).mkpath("photos/2025/raw"));
        QFile file(dir.filePath("photos/note.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(QFile::link(dir.filePath("photos"), dir.filePath("linked")));
    }
    void init() { app_.visualStyles = true; }

    void bagRoundTripKeepsValuesAndKeyOrder()
    {
        const QVariantList values = {
            0, true, false, 0x41, true, true, false, false, false, dir.filePath("photos/"), 7, 3};
        PropertyBag stored;
        for (qsizetype i = BagKeys.size() - 1; i >= 0; --i) // the bag's order is not the control's
            stored.writeProperty(BagKeys[i], values[i]);
        FolderTreeView view;
        view.readProperties(stored);
        PropertyBag written;
        view.writeProperties(written);
        QCOMPARE(written.keys(), BagKeys);
        for (qsizetype i = 0; i < BagKeys.size(); ++i)
            QCOMPARE(written.readProperty(BagKeys[i]), values[i]);
    }

    void qualifiesPathsOverRealFolders()
    {
        QCOMPARE(FolderTreeView::qualifyPath(dir.filePath("photos")), dir.filePath("photos/"));
        QCOMPARE(FolderTreeView::qualifyPath(dir.filePath("linked")), dir.filePath("linked/"));
        QCOMPARE(FolderTreeView::qualifyPath(dir.filePath("photos/note.txt")),
                 dir.filePath("photos/note.txt"));
        QVERIFY(FolderTreeView::isFile(dir.filePath("photos/note.txt")));
    }

    void themeLookAndBorder_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<int>("look");
        QTest::addColumn<quint32>("border");
        const quint32 blue = 0xB99D7F;
        QTest::newRow("0 blue") << 0 << "NormalColor" << 0 << blue;
        QTest::newRow("4 no style") << 4 << "None" << 1 << blue;
        QTest::newRow("5 host's own") << 5 << "NormalColor" << -1 << 0u;
    }
    void themeLookAndBorder()
    {
        QFETCH(int, theme);
        QFETCH(QString, scheme);
        QFETCH(int, look);
        QFETCH(quint32, border);
        QCOMPARE(FolderTreeView::themeAppearance(theme, scheme), look);
        QCOMPARE(FolderTreeView::themeBorderColor(theme, scheme, true), border);
        QCOMPARE(FolderTreeView::themeBorderColor(theme, scheme, false), 0xC0C0C0u);
    }

    // The control borrows the dialog's tree, reports the selection as a qualified path, swallows the right
    // button, and gives the tree back once.
    void borrowsTheTreeAndGivesItBack()
    {
        QStringList log; // outlives the host, whose end still reports to it
        QWidget host;
        FolderTreeView *view = show(app_, host, {{"Path", dir.filePath("photos")}, {"Theme", 2}}, &log);
        QTRY_VERIFY(view->tree());
        QCOMPARE(log,
                 QStringList({"PathChange " + dir.filePath("photos/"), "Status SystemTreeView Initalized"}));
        log.clear();
        QTreeView *tree = view->tree();
        auto *model = qobject_cast<QFileSystemModel *>(tree->model());
        // Screen readers meet the control and its tree by name, the folders' names and nothing of the columns
        // the tree does not show.
        QCOMPARE(QAccessible::queryAccessibleInterface(view)->text(QAccessible::Name), "Folder tree");
        QCOMPARE(QAccessible::queryAccessibleInterface(tree)->text(QAccessible::Name), "Folders");
        QCOMPARE(QAccessible::queryAccessibleInterface(tree)->tableInterface()->columnCount(), 1);
        const auto current = [&] { return model->filePath(tree->currentIndex()); };
        const QModelIndex photos = model->index(dir.filePath("photos"));
        tree->expand(photos);
        QTRY_COMPARE(model->rowCount(photos), 2);
        const QModelIndex y2024 = model->index(dir.filePath("photos/2024"));
        const QModelIndex y2025 = model->index(dir.filePath("photos/2025"));
        tree->scrollTo(y2025);
        QTRY_VERIFY(!tree->visualRect(y2025).isEmpty());

        QTest::mouseClick(tree->viewport(), Qt::RightButton, {}, tree->visualRect(y2024).center());
        QCOMPARE(current(), dir.filePath("photos"));
        QCOMPARE(log, QStringList());
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(y2025).center());
        QCOMPARE(log, QStringList({"PathChange " + dir.filePath("photos/2025/")}));
        log.clear();
        view->closeUp();
        view->closeUp();
        QCOMPARE(log, QStringList({"Status SystemTreeView ShutDown"}));
        QVERIFY(!view->tree());
        QPointer<QTreeView> lent = tree;
        QTRY_VERIFY(!lent); // ends with its dialog
    }

    // Check boxes that a click or Space ticks, no button on a folder without folders, and Root's folder
    // alone at the top.
    void theBorrowedTreeShowsTheChoices()
    {
        QWidget host;
        FolderTreeView *view = show(app_, host,
                                    {{"Path", dir.filePath("photos/2024")},
                                     {"CheckBoxes", true},
                                     {"Root", FolderTreeView::itemList(app_, dir.filePath("photos"))}});
        QTRY_VERIFY(view->tree());
        QTreeView *tree = view->tree();
        auto *model = qobject_cast<QFileSystemModel *>(tree->model());
        const QPersistentModelIndex photos = model->index(dir.filePath("photos")); // its row moves as sorted
        QCOMPARE(tree->rootIndex(), photos.parent());
        QTRY_VERIFY(model->rowCount(photos.parent()) == 2); // photos and linked
        for (int row = 0; row < 2; ++row) {
            const QModelIndex folder = model->index(row, 0, photos.parent());
            QCOMPARE(tree->isRowHidden(row, photos.parent()), folder.data().toString() != "photos");
        }

        const QPersistentModelIndex y2024 = model->index(dir.filePath("photos/2024"));
        const QPersistentModelIndex y2025 = model->index(dir.filePath("photos/2025"));
        QTRY_VERIFY(tree->isExpanded(photos) && !tree->visualRect(y2025).isEmpty());
        // The button's place left of each folder: empty beside 2024 once its listing is in, not beside 2025.
        const auto buttonShown = [tree](const QModelIndex &index) {
            const QRect item = tree->visualRect(index);
            const QImage shot = tree->viewport()->grab().toImage();
            const QRect place(item.left() - tree->indentation(), item.top(), tree->indentation(),
                              item.height());
            for (int y = place.top(); y <= place.bottom(); ++y)
                for (int x = place.left(); x <= place.right(); ++x)
                    if (shot.pixel(x, y) != shot.pixel(place.topLeft())) return true;
            return false;
        };
        QTRY_VERIFY(!buttonShown(y2024) && buttonShown(y2025));

        auto *boxes = dynamic_cast<TreeCheckBoxes *>(tree->itemDelegate());
        QVERIFY(boxes && boxes->isShown());
        QStyleOptionViewItem item;
        item.initFrom(tree);
        item.rect = tree->visualRect(y2025);
        item.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay |
                        QStyleOptionViewItem::HasDecoration;
        const QPoint box =
            tree->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &item, tree).center();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, box);
        QVERIFY(boxes->isChecked(y2025));
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, box);
        QVERIFY(boxes->isChecked(y2025)); // off at the first release, on again at the second
        tree->setCurrentIndex(y2024);
        QTest::keyClick(tree, Qt::Key_Space);
        QVERIFY(boxes->isChecked(y2024));
        view->closeUp();
    }

private:
    QTemporaryDir dir;
};

QTEST_MAIN(TestFolderTreeView)
#include "tst_foldertreeview.moc"
