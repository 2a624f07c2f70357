// Tests of the thumbnail viewer as a user meets it: opened from the main window's View menu, a folder
// browsed, thumbnails clicked, a tag saved, the window closed.
#include "common/testfiles.h"
#include "controls/schemebutton/schemebutton.h"
#include "main/main_helpers.h"
#include "main/sharedstate.h"
#include "main/tagtextbox.h"
#include "platform/folderbrowser.h"
#include "platform/forms.h"
#include "platform/imagefile.h"
#include "platform/inifile.h"
#include "platform/shell.h"
#include "tools/thumbnailgrid.h"
#include "tools/thumbnailviewerwindow.h"
#include "tools/toolfactories.h"

#include <QAction>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

using namespace MainWindowFixture;
using TestFiles::contentOf;

class TestThumbnailViewerWindow : public QObject
{
    Q_OBJECT
    Record record_;
    ThumbnailViewerWindow *viewer = nullptr;

    void openViewer()
    {
        viewer = qobject_cast<ThumbnailViewerWindow *>(
            fromMenu(open(), "thumbnailsAction", "ThumbnailViewerWindow"));
    }
    void browse(const QString &answer)
    {
        FolderBrowser::setResponder([answer](const QString &, const QString &) { return answer; });
        control<QAction>(viewer, "Browse")->trigger();
    }
    QString count() const { return control<QLabel>(viewer, "countLabel")->text(); }
    SchemeButton *saveButton() const { return control<SchemeButton>(viewer, "saveButton"); }
    QRadioButton *selector(int i) const
    {
        return control<QRadioButton>(viewer, qPrintable(QString("tagSelector%1").arg(i)));
    }

private slots:
    void initTestCase() { ToolFactories::registerToolLibrary(); }
    void init()
    {
        record(record_);
        QFile::remove(IniFile::defaultFilePath());
        openViewer();
    }
    void cleanup()
    {
        reset();
        QFile::remove(IniFile::defaultFilePath());
    }

    void opensEmptyAndKeepsItsSmallestSize()
    {
        QCOMPARE(count(), QString("Total Files: 0"));
        QVERIFY(!saveButton()->isEnabled());
        QVERIFY(selector(1)->isChecked());
        control<QAction>(viewer, "Edit")->trigger();
        QCOMPARE(said(record_), QStringList{"No image to edit. | Glossmark 1.0"});
        viewer->resize(200, 500);
        QTRY_COMPARE(viewer->frameGeometry().width(), 346);
        QCOMPARE(viewer->height(), 500);
        viewer->resize(200, 200);
        QTRY_COMPARE(viewer->frameGeometry().size(), QSize(346, 378));
    }

    // e.jpe is listed but no picture: the count shows the files listed while the rebuild runs, then the
    // thumbnails made.
    void rebuildShowsEachFileAndSelectsTheFirst()
    {
        const QStringList names = {"a.jpg", "b.jpg", "c.jpg", "d.jpeg", "e.jpe", "f.JPG", "g.jpg", "h.jpg"};
        pictures(names + QStringList{"c.jfif"});
        Fixtures::writeText(path("e.jpe"));
        QVERIFY(ImageFile::writeXpTag(path("a.jpg"), ImageFile::XPComment, "first"));
        QList<int> percents;
        QStringList shown, counts;
        connect(control<ProgressPanel>(viewer, "progressPanel"), &ProgressPanel::updated, this,
                [&](int percent, const QString &text) {
                    percents.append(percent);
                    shown.append(text);
                    counts.append(count());
                });
        browse(path(""));
        QCOMPARE(percents, QList<int>({12, 25, 38, 50, 62, 75, 88, 100}));
        QCOMPARE(shown, names);
        QCOMPARE(counts, QStringList(8, "Total Files: 8"));
        QCOMPARE(count(), QString("Total Files: 7"));
        QCOMPARE(viewer->grid()->count(), 7);
        QVERIFY(saveButton()->isEnabled());
        QCOMPARE(viewer->statusText(), path("a.jpg"));
        QCOMPARE(viewer->tagText()->text(), QString("first"));
        QCOMPARE(SharedState::tagCommentText, QString("first"));

        QStringList opened;
        Shell::setOpenHandler([&opened](const QString &file) {
            opened.append(file);
            return true;
        });
        control<QAction>(viewer, "Edit")->trigger();
        Shell::setOpenHandler({});
        QCOMPARE(opened, QStringList{path("a.jpg")});

        // A cancelled picker changes nothing.
        browse(QString());
        QCOMPARE(count(), QString("Total Files: 7"));
        QCOMPARE(viewer->statusText(), path("a.jpg"));
        QVERIFY(record_.messages.isEmpty());
    }

    void closingDuringARebuildEndsItFirst_data()
    {
        QTest::addColumn<bool>("wholeProgram");
        QTest::newRow("the viewer") << false;
        QTest::newRow("the main window, and with it every window") << true;
    }
    void closingDuringARebuildEndsItFirst()
    {
        QFETCH(bool, wholeProgram);
        pictures({"a.jpg", "b.jpg", "c.jpg"});
        QPointer<ThumbnailViewerWindow> window = viewer;
        int files = 0;
        connect(control<ProgressPanel>(viewer, "progressPanel"), &ProgressPanel::updated, this, [&] {
            ++files;
            (wholeProgram ? Forms::loadedForm("MainWindow") : window.data())->close();
            // A second Browse while the first runs is not taken.
            browse(path(""));
        });
        browse(path(""));
        QCOMPARE(files, 1);
        QTRY_VERIFY(window.isNull());
        QCOMPARE(Forms::count(), wholeProgram ? 0 : 2); // the main window and its hidden settings window
    }

    void saveWritesTheChosenTagOfTheClickedPicture()
    {
        const QStringList files = pictures({"a.jpg", "b.jpg"});
        const QString &b = files[1];
        browse(path(""));
        const QByteArray before = contentOf(b);
        QTest::mouseClick(viewer->grid()->button(1), Qt::LeftButton);
        QCOMPARE(SharedState::tagFilePath, b);
        QTest::mouseClick(selector(2), Qt::LeftButton);
        QVERIFY(selector(2)->isChecked());
        viewer->tagText()->setText("Harbour\r\nat dawn");
        emit saveButton()->Click();
        QVERIFY(ImageFile::changesOnlyTag(before, contentOf(b), ImageFile::XPTitle, "Harbour\r\nat dawn"));

        // The text never goes into a file another window chose meanwhile.
        SharedState::tagFilePath = files[0];
        const QByteArray a = contentOf(files[0]);
        emit saveButton()->Click();
        QCOMPARE(contentOf(files[0]), a);
        QCOMPARE(record_.messages.size(), 1);
        SharedState::tagFilePath = b;

        // A tag chosen without a click (the keyboard, an assistive tool) is read in before Save can write.
        selector(1)->setChecked(true);
        QCOMPARE(viewer->tagText()->text(), QString());
        selector(2)->setChecked(true);
        QCOMPARE(viewer->tagText()->text(), QString("Harbour\r\nat dawn"));

        // A save that fails says why and keeps the text.
        const QByteArray titled = contentOf(b);
        QFile::setPermissions(b, QFile::ReadOwner);
        viewer->tagText()->setText("Kept");
        emit saveButton()->Click();
        QCOMPARE(record_.messages.size(), 2);
        QVERIFY(record_.messages.last().prompt.contains("read-only"));
        QCOMPARE(viewer->tagText()->text(), QString("Kept"));
        QCOMPARE(contentOf(b), titled);
    }

    // Closed in its normal state the viewer writes where it stood, in twips; maximised, only that it was.
    void closingWritesThePlacementAndExitLeavesTheMainWindow()
    {
        viewer->setGeometry(40, 50, 500, 400);
        const QRect f = viewer->frameGeometry();
        const QString position = QStringLiteral("%1, %2, %3, %4")
                                     .arg(f.x() * 15)
                                     .arg(f.y() * 15)
                                     .arg(f.width() * 15)
                                     .arg(f.height() * 15);
        control<QAction>(viewer, "Exit")->trigger();
        QTRY_VERIFY(!Forms::loadedForm("ThumbnailViewerWindow"));
        QVERIFY(Forms::loadedForm("MainWindow"));
        const QByteArray normal = contentOf(IniFile::defaultFilePath());
        QCOMPARE(QString(normal), "[Main]\nWindow Position=" + position + "\nMaximized=False\n");

        openViewer();
        viewer->showMaximized();
        QTRY_VERIFY(viewer->isMaximized());
        viewer->close();
        QTRY_VERIFY(!Forms::loadedForm("ThumbnailViewerWindow"));
        QCOMPARE(contentOf(IniFile::defaultFilePath()), QByteArray(normal).replace("False", "True"));
    }
};

QTEST_MAIN(TestThumbnailViewerWindow)
#include "tst_thumbnailviewerwindow.moc"
