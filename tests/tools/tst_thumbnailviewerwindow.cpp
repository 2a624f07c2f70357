// Tests of the thumbnail viewer as a user meets it: opened from the main window's View menu, a folder
// browsed, a thumbnail clicked, a tag saved, the program closed or another folder browsed during a rebuild;
// and of its options window.
#include "common/testfiles.h"
#include "controls/schemebutton/schemebutton.h"
#include "controls/styledbutton/styledbutton.h"
#include "core/imagefile.h"
#include "core/picturebudget.h"
#include "core/tiff_helpers.h"
#include "main/main_helpers.h"
#include "main/mainwindow.h"
#include "main/picturebox.h"
#include "main/sharedstate.h"
#include "main/tagtextbox.h"
#include "platform/folderbrowser.h"
#include "platform/forms.h"
#include "platform/inifile.h"
#include "tools/thumbnailgrid.h"
#include "tools/thumbnailoptionswindow.h"
#include "tools/thumbnailviewerwindow.h"
#include "tools/toolfactories.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using namespace MainWindowFixture;
using TestFiles::contentOf;

class TestThumbnailViewerWindow : public QObject
{
    Q_OBJECT
    AppContext app_; // the application object that holds the windows and the seams the test sets
    Record record_;
    ThumbnailViewerWindow *viewer = nullptr;

    void browse(const QString &answer)
    {
        app_.folderBrowserResponder = [answer](const QString &, const QString &) { return answer; };
        control<QAction>(viewer, "Browse")->trigger();
    }
    QString count() const { return control<QLabel>(viewer, "countLabel")->text(); }
    QRadioButton *selector(int i) const
    {
        return control<QRadioButton>(viewer, qPrintable(QString("tagSelector%1").arg(i)));
    }

private slots:
    void initTestCase() { ToolFactories::registerToolLibrary(app_); }
    void init()
    {
        record(app_, record_);
        QFile::remove(IniFile::defaultFilePath());
        viewer = qobject_cast<ThumbnailViewerWindow *>(
            fromMenu(open(app_), "thumbnailsAction", Forms::Window::ThumbnailViewer));
    }
    void cleanup()
    {
        reset(app_);
        QFile::remove(IniFile::defaultFilePath());
    }

    // e.jpe is listed but no picture and c.jfif is not listed: the count shows the files listed while the
    // rebuild runs, then the thumbnails made; the first is selected, a click selects another to save. An
    // empty folder then shows no thumbnail, and its own path rather than a file's.
    void rebuildSelectsTheFirstAndSaveWritesTheClickedOne()
    {
        control<QAction>(viewer, "Edit")->trigger();
        QCOMPARE(said(record_), QStringList{"No image to edit. | Glossmark 1.0"});
        record_.messages.clear();
        const QStringList files =
            pictures({"a.jpg", "b.jpg", "c.jfif", "d.jpeg", "e.jpe", "f.JPG", "g.jpg", "h.jpg", "i.jpg"});
        Fixtures::writeText(path("e.jpe"));
        QVERIFY(ImageFile::writeXpTag(files[0], ImageFile::XPComment, "first"));
        QList<int> percents;
        QStringList counts;
        connect(control<ProgressPanel>(viewer, "progressPanel"), &ProgressPanel::updated, this,
                [&](int percent) {
                    percents.append(percent);
                    counts.append(count());
                });
        browse(path(""));
        QTRY_VERIFY(!viewer->isRebuilding());
        QCOMPARE(percents, QList<int>({12, 25, 38, 50, 62, 75, 88, 100}));
        QCOMPARE(counts, QStringList(8, "Total Files: 8"));
        QCOMPARE(count(), QString("Total Files: 7"));
        QCOMPARE(shared(app_).tagCommentText(), QString("first"));

        const QString &b = files[1];
        auto *save = control<SchemeButton>(viewer, "saveButton");
        const QByteArray before = contentOf(b);
        QTest::mouseClick(viewer->grid()->button(1), Qt::LeftButton);
        QTest::mouseClick(selector(2), Qt::LeftButton);
        // Typed, then Tab until Save has the focus, and Space: the text goes in without a tab, with the CR LF
        // line break of a new text.
        QVERIFY(activate(viewer));
        viewer->tagText()->setFocus();
        Fixtures::typeText(viewer->tagText(), "Harbour\nat dawn");
        QVERIFY(Fixtures::tabTo(save));
        QTest::keyClick(save, Qt::Key_Space);
        QVERIFY(ImageFile::changesOnlyTag(before, contentOf(b), ImageFile::XPTitle, "Harbour\r\nat dawn"));

        // A tag chosen without a click (the keyboard, an assistive tool) is read in before Save can write,
        // from the picture chosen here, whatever the main window selected since; Save writes there alone.
        MainWindow *main = app_.windows.form<MainWindow>(Forms::Window::Main);
        drop(main, {files[0]});
        ImageFile::writeXpTag(files[0], ImageFile::XPTitle, "the main window's");
        const QByteArray a = contentOf(files[0]);
        selector(1)->setChecked(true);
        QCOMPARE(viewer->tagText()->text(), QString());
        selector(2)->setChecked(true);
        QCOMPARE(viewer->tagText()->text(), QString("Harbour\r\nat dawn"));
        viewer->tagText()->setPlainText("VIEWER EDIT");
        emit save->Click();
        QCOMPARE(ImageFile::readXpTag(b, ImageFile::XPTitle).text, QString("VIEWER EDIT"));
        QCOMPARE(contentOf(files[0]), a);
        QVERIFY(record_.messages.isEmpty());
        // Save without an edit writes nothing, whatever bytes hold the text read: here no closing null.
        const QByteArray raw =
            TestTiff::cameraJpeg(true, {{ImageFile::XPTitle, TestTiff::Byte, QByteArray("g\0", 2), {}}});
        Fixtures::writeText(files[6], raw);
        QTest::mouseClick(viewer->grid()->button(4), Qt::LeftButton);
        QCOMPARE(viewer->tagText()->text(), QString("g"));
        emit save->Click();
        QCOMPARE(contentOf(files[6]), raw);
        QTest::mouseClick(viewer->grid()->button(1), Qt::LeftButton);

        // A save that fails says why and keeps the text.
        const QByteArray titled = contentOf(b);
        QFile::setPermissions(b, QFile::ReadOwner);
        viewer->tagText()->setText("Kept");
        emit save->Click();
        QCOMPARE(record_.messages.size(), 1);
        QVERIFY(record_.messages.last().prompt.contains("read-only"));
        QCOMPARE(viewer->tagText()->text(), QString("Kept"));
        QCOMPARE(contentOf(b), titled);

        // Another folder replaces the text kept only once the user gives it up: Cancel keeps all as it was.
        QVERIFY(QDir().mkpath(path("empty")));
        record_.answer = MsgBox::Cancel;
        browse(path("empty"));
        QCOMPARE(viewer->statusText(), b);
        record_.answer = MsgBox::No;
        browse(path("empty"));
        QCOMPARE(said(record_).last(), "Do you want to save the changes? | Glossmark 1.0");
        QTRY_VERIFY(!viewer->isRebuilding());
        QCOMPARE(count(), QString("Total Files: 0"));
        QVERIFY(!viewer->grid()->button(0)->isVisible());
        QCOMPARE(viewer->statusText(), path("empty") + "/");
    }

    // While the pictures cannot be decoded (the decode budget is held elsewhere), the window goes on handling
    // events between one file's progress and the next: the rebuild never blocks on a decode.
    void theWindowAnswersWhilePicturesDecode()
    {
        pictures({"a.jpg", "b.jpg", "c.jpg"});
        std::optional<PictureBudget::Reservation> elsewhere(std::in_place, PictureBudget::Bytes,
                                                            app_.pictureBudget);
        int eventsSinceProgress = 0;
        connect(control<ProgressPanel>(viewer, "progressPanel"), &ProgressPanel::updated, this,
                [&] { eventsSinceProgress = 0; });
        QTimer events;
        events.callOnTimeout([&] {
            if (++eventsSinceProgress >= 3 && app_.pictureBudget.waiting() > 0) elsewhere.reset();
        });
        events.start(0);
        browse(path(""));
        QTRY_VERIFY(!viewer->isRebuilding());
        QVERIFY(!elsewhere);
        QCOMPARE(count(), QString("Total Files: 3"));
    }

    // Closing the main window closes every window; the rebuild running in the viewer ends first.
    void closingDuringARebuildEndsItFirst()
    {
        pictures({"a.jpg", "b.jpg", "c.jpg"});
        QPointer<ThumbnailViewerWindow> window = viewer;
        int files = 0;
        connect(control<ProgressPanel>(viewer, "progressPanel"), &ProgressPanel::updated, this, [&] {
            ++files;
            app_.windows.loadedForm(Forms::Window::Main)->close();
            browse(path("")); // a Browse reached as the window closes builds nothing
        });
        browse(path(""));
        QTRY_VERIFY(window.isNull());
        QCOMPARE(files, 1);
        QCOMPARE(app_.windows.count(), 0);
    }

    // A Browse while a rebuild runs starts afresh on the folder chosen last, and the hourglass goes with it.
    void aBrowseDuringARebuildStartsAfresh()
    {
        pictures({"a.jpg", "b.jpg", "c.jpg", "later/d.jpg", "later/e.jpg"});
        QStringList shown;
        connect(control<ProgressPanel>(viewer, "progressPanel"), &ProgressPanel::updated, this,
                [&](int, const QString &name) {
                    shown.append(name);
                    if (shown.size() == 1) browse(path("later"));
                });
        browse(path(""));
        QTRY_VERIFY(!viewer->isRebuilding());
        QCOMPARE(shown, QStringList({"a.jpg", "d.jpg", "e.jpg"}));
        QCOMPARE(count(), QString("Total Files: 2"));
        QCOMPARE(viewer->grid()->tag(1), QString("e.jpg"));
        QVERIFY(!QApplication::overrideCursor());
    }

    // The options window shows the Comments text of the moment it opens and the picture it is given, and
    // OK closes it.
    void optionsShowTheStateOfTheMomentTheyOpen()
    {
        shared(app_).setTagCommentText("Beach\r\nat noon");
        QPointer options =
            qobject_cast<ThumbnailOptionsWindow *>(app_.windows.form(Forms::Window::ThumbnailOptions));
        QVERIFY(options);
        options->showPicture(pictures({"a.jpg"})[0]);
        options->show();
        shared(app_).setTagCommentText("read later");
        QCOMPARE(options->commentText()->text(), "Beach\r\nat noon");
        QVERIFY(options->pictureBox()->picture().has_value());
        emit control<StyledButton>(options, "okButton")->Click();
        QTRY_VERIFY(options.isNull());
    }
};

QTEST_MAIN(TestThumbnailViewerWindow)
#include "tst_thumbnailviewerwindow.moc"
