// Tests of the folder tree control: its property bag and setters, paths over real folders, its themed
// border, and the tree it borrows from the folder-browse dialog inside a host of its own.
#include "controls/common/propertybag.h"
#include "controls/foldertree/foldertreeview.h"
#include "platform/syscolors.h"
#include "platform/visualstyles.h"

#include <QApplication>
#include <QDir>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QStringList BagKeys = QString("Appearance CheckBoxes Enabled FolderFlags FullRowSelect HasLines "
                                    "HasButtons HideSelection HotTracking Path Root Theme")
                                .split(' ');

// The control's events in the order they come.
void record(FolderTreeView *view, QStringList &log)
{
    QObject::connect(view, &FolderTreeView::Status, [&log](const QString &s) { log << "Status " + s; });
    QObject::connect(view, &FolderTreeView::PathChange,
                     [&log](const QString &p) { log << "PathChange " + p; });
}

} // namespace

class TestFolderTreeView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(QDir(dir.path()).mkpath("photos/2024"));
        QVERIFY(QDir(dir.path()).mkpath("photos/2025"));
        QFile file(dir.filePath("photos/note.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(QFile::link(dir.filePath("photos"), dir.filePath("linked")));
    }
    void init() { VisualStyles::setAvailable(true); }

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

        // A new instance has every choice off, though the bag's defaults have some on: those are stored.
        PropertyBag fresh;
        FolderTreeView().writeProperties(fresh);
        QCOMPARE(fresh.keys(), QString("Enabled HasButtons HideSelection HotTracking").split(' '));
        for (const QString &key : fresh.keys())
            QCOMPARE(fresh.readProperty(key), QVariant(false));
    }

    void qualifyPathOverRealFolders_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("folder");
        QTest::addColumn<QString>("qualified");
        QTest::newRow("folder") << dir.filePath("photos") << true << dir.filePath("photos/");
        QTest::newRow("linked folder") << dir.filePath("linked") << true << dir.filePath("linked/");
        QTest::newRow("file") << dir.filePath("photos/note.txt") << false << dir.filePath("photos/note.txt");
    }
    void qualifyPathOverRealFolders()
    {
        QFETCH(QString, path);
        QFETCH(bool, folder);
        QFETCH(QString, qualified);
        QCOMPARE(FolderTreeView::isFolder(path), folder);
        QCOMPARE(FolderTreeView::isFile(path), !folder);
        QCOMPARE(FolderTreeView::qualifyPath(path), qualified);
    }

    void themeLookAndBorder_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<int>("look");
        QTest::addColumn<quint32>("border");
        const quint32 blue = 0xB99D7F;
        QTest::newRow("0 blue") << 0 << "NormalColor" << 0 << blue;
        QTest::newRow("1") << 1 << "HomeStead" << 1 << 0u;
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

    // What the surface shows: the flat border in the theme's colour, or the 3D edge
    // where visual styles are off.
    void surfaceShowsTheLook()
    {
        FolderTreeView view;
        view.resize(60, 40);
        view.readProperties(PropertyBag{{"Theme", 3}});
        view.refresh();
        QCOMPARE(view.appearance(), 0);
        QCOMPARE(view.surface().pixel(0, 0), 0x69A18Bu);
        QCOMPARE(view.surface().pixel(1, 1), 0xFFFFFFu);
        VisualStyles::setAvailable(false);
        view.refresh();
        QCOMPARE(view.appearance(), 1);
        QCOMPARE(view.surface().pixel(0, 0), SysColors::get(SysColors::ButtonShadow));
    }

    // The control borrows the dialog's tree, reports the selection as a qualified path, swallows the right
    // button, follows Path, and gives the tree back once.
    void borrowsTheTreeAndGivesItBack()
    {
        QWidget host;
        host.resize(320, 400);
        auto *view = new FolderTreeView(&host);
        view->setGeometry(10, 10, 300, 380);
        view->readProperties(PropertyBag{{"Path", dir.filePath("photos")}, {"Theme", 2}});
        QStringList log;
        record(view, log);
        host.show();
        QTRY_VERIFY(view->tree());
        QCOMPARE(log,
                 QStringList({"PathChange " + dir.filePath("photos/"), "Status SystemTreeView Initalized"}));
        log.clear();
        QTreeView *tree = view->tree();
        QCOMPARE(tree->geometry(), QRect(1, 1, 298, 378));

        auto *model = qobject_cast<QFileSystemModel *>(tree->model());
        const auto current = [&] { return model->filePath(tree->currentIndex()); };
        const QModelIndex photos = model->index(dir.filePath("photos"));
        QCOMPARE(current(), dir.filePath("photos"));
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
        QCOMPARE(view->path(), dir.filePath("photos/2025/"));

        view->setPath(dir.filePath("photos/2024"));
        QCOMPARE(current(), dir.filePath("photos/2024"));
        QCOMPARE(log.last(), "PathChange " + dir.filePath("photos/2024/"));
        log.clear();

        view->closeUp();
        view->closeUp();
        QCOMPARE(log, QStringList({"Status SystemTreeView ShutDown"}));
        QVERIFY(!view->tree());
        QPointer<QTreeView> lent = tree;
        QTRY_VERIFY(!lent); // ends with its dialog
    }

    void hostClosingGivesTheTreeBack()
    {
        auto host = std::make_unique<QWidget>();
        auto *view = new FolderTreeView(host.get());
        view->resize(200, 200);
        view->readProperties(PropertyBag{});
        QStringList log;
        record(view, log);
        host->show();
        QTRY_VERIFY(view->tree());
        QVERIFY(host->close());
        QCOMPARE(log.last(), "Status SystemTreeView ShutDown");
        QVERIFY(!view->tree());
        // Nothing of the dialog keeps the program alive once the host has gone.
        host.reset();
        QTRY_COMPARE(QApplication::topLevelWidgets().size(), 0);
    }

private:
    QTemporaryDir dir;
};

QTEST_MAIN(TestFolderTreeView)
#include "tst_foldertreeview.moc"
