// Tests of the thumbnail viewer as a user meets it: opened from the main window's View menu, a folder
// browsed, thumbnails clicked, a tag saved, the window closed.
#include "common/testfiles.h"
#include "controls/schemebutton/schemebutton.h"
#include "main/mainwindow.h"
#include "main/sharedstate.h"
#include "main/tagtextbox.h"
#include "main/windowfactories.h"
#include "platform/folderbrowser.h"
#include "platform/forms.h"
#include "platform/imagefile.h"
#include "platform/inifile.h"
#include "platform/msgbox.h"
#include "tools/thumbnailgrid.h"
#include "tools/thumbnailviewerwindow.h"
#include "tools/toolfactories.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

class TestThumbnailViewerWindow : public QObject
{
    Q_OBJECT
    QTemporaryDir *folder = nullptr;
    QStringList messages;
    ThumbnailViewerWindow *viewer = nullptr;

    QString picture(const QString &name, int width = 64, int height = 48)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        image.save(folder->filePath(name), "JPEG");
        return folder->filePath(name);
    }
    // The viewer opened as View > Thumbnails opens it.
    void openViewer()
    {
        auto *main = Forms::form<MainWindow>(QStringLiteral("MainWindow"));
        main->restoreSettings();
        main->show();
        main->findChild<QAction *>("thumbnailsAction")->trigger();
        viewer = qobject_cast<ThumbnailViewerWindow *>(Forms::loadedForm("ThumbnailViewerWindow"));
        QVERIFY(viewer && viewer->isVisible());
    }
    void browse(const QString &answer)
    {
        FolderBrowser::setResponder([answer](const QString &, const QString &) { return answer; });
        viewer->findChild<QAction *>("Browse")->trigger();
    }
    QString count() const { return viewer->findChild<QLabel *>("countLabel")->text(); }
    SchemeButton *saveButton() const { return viewer->findChild<SchemeButton *>("saveButton"); }

private slots:
    void initTestCase()
    {
        WindowFactories::registerMainLibrary();
        ToolFactories::registerToolLibrary();
        Forms::setEndHandler([] {});
    }
    void init()
    {
        folder = new QTemporaryDir;
        messages.clear();
        MsgBox::setResponder([this](const MsgBox::Call &call) {
            messages.append(QStringLiteral("%1 | %2 | %3").arg(call.prompt).arg(call.style).arg(call.title));
            return MsgBox::Ok;
        });
        QFile::remove(IniFile::defaultFilePath());
        openViewer();
    }
    void cleanup()
    {
        for (QWidget *window : Forms::loaded())
            delete window;
        delete folder;
        QFile::remove(IniFile::defaultFilePath());
        SharedState::tagFilePath = SharedState::tagCommentText = QString();
    }

    void opensEmptyAndKeepsItsSmallestSize()
    {
        QCOMPARE(viewer->windowTitle(), QString("Thumbnail Viewer"));
        QCOMPARE(count(), QString("Total Files: 0"));
        QVERIFY(!saveButton()->isEnabled());
        QVERIFY(viewer->findChild<QRadioButton *>("tagSelector1")->isChecked());

        viewer->resize(200, 500);
        QTRY_COMPARE(viewer->frameGeometry().width(), 346);
        QCOMPARE(viewer->height(), 500);
        viewer->resize(200, 200);
        QTRY_COMPARE(viewer->frameGeometry().size(), QSize(346, 378));
    }

    void rebuildShowsEachFileAndSelectsTheFirst()
    {
        const QStringList names = {"a.jpg", "b.jpg", "c.jpg", "d.jpeg", "e.jpe", "f.JPG", "g.jpg", "h.jpg"};
        for (const QString &name : names)
            picture(name);
        picture("c.jfif");
        QVERIFY(ImageFile::writeXpTag(folder->filePath("a.jpg"), ImageFile::XPComment, "first"));
        QList<int> percents;
        QStringList shown, counts;
        connect(viewer->findChild<ProgressPanel *>("progressPanel"), &ProgressPanel::updated, this,
                [&](int percent, const QString &text) {
                    percents.append(percent);
                    shown.append(text);
                    counts.append(count());
                });
        browse(folder->path());
        QCOMPARE(percents, QList<int>({12, 25, 38, 50, 62, 75, 88, 100}));
        QCOMPARE(shown, names);
        QCOMPARE(counts, QStringList(8, "Total Files: 8"));
        QCOMPARE(count(), QString("Total Files: 8"));
        QCOMPARE(viewer->grid()->count(), 8);
        QVERIFY(saveButton()->isEnabled());
        QCOMPARE(viewer->statusText(), folder->filePath("a.jpg"));
        QCOMPARE(viewer->tagText()->text(), QString("first"));
        QCOMPARE(SharedState::tagCommentText, QString("first"));

        // A cancelled picker changes nothing.
        browse(QString());
        QCOMPARE(count(), QString("Total Files: 8"));
        QCOMPARE(viewer->statusText(), folder->filePath("a.jpg"));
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
        for (const QString &name : {"a.jpg", "b.jpg", "c.jpg"})
            picture(name);
        QPointer<ThumbnailViewerWindow> window = viewer;
        int files = 0;
        connect(viewer->findChild<ProgressPanel *>("progressPanel"), &ProgressPanel::updated, this, [&] {
            ++files;
            if (wholeProgram)
                Forms::loadedForm("MainWindow")->close();
            else
                window->close();
            // A second Browse while the first runs is not taken.
            browse(folder->path());
        });
        browse(folder->path());
        QCOMPARE(files, 1);
        QTRY_VERIFY(window.isNull());
        QCOMPARE(Forms::count(), wholeProgram ? 0 : 2); // the main window and its hidden settings window
    }

    void countsWhatItListsThenWhatItMade_data()
    {
        QTest::addColumn<QStringList>("pictures");
        QTest::addColumn<QStringList>("others");
        QTest::addColumn<QString>("after");
        QTest::newRow("no JPEG file") << QStringList() << QStringList{"a.png"} << "Total Files: 0";
        QTest::newRow("one of three does not load")
            << QStringList{"a.jpg", "c.jpg"} << QStringList{"b.jpg"} << "Total Files: 2";
    }
    void countsWhatItListsThenWhatItMade()
    {
        QFETCH(QStringList, pictures);
        QFETCH(QStringList, others);
        QFETCH(QString, after);
        for (const QString &name : pictures)
            picture(name);
        for (const QString &name : others) {
            QFile file(folder->filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("no picture") > 0);
        }
        browse(folder->path());
        QCOMPARE(count(), after);
        QCOMPARE(saveButton()->isEnabled(), !pictures.isEmpty());
        // Edit answers only where the folder listed no file.
        viewer->findChild<QAction *>("Edit")->trigger();
        QCOMPARE(messages,
                 pictures.isEmpty() ? QStringList{"No image to edit. | 64 | Glossmark 1.0"} : QStringList());
    }

    void saveWritesTheChosenTagOfTheClickedPicture()
    {
        picture("a.jpg");
        const QString b = picture("b.jpg", 300, 200);
        browse(folder->path());
        const QByteArray before = TestFiles::contentOf(b);
        QTest::mouseClick(viewer->grid()->button(1), Qt::LeftButton);
        QCOMPARE(SharedState::tagFilePath, b);
        QTest::mouseClick(viewer->findChild<QRadioButton *>("tagSelector2"), Qt::LeftButton);
        QVERIFY(viewer->findChild<QRadioButton *>("tagSelector2")->isChecked());
        viewer->tagText()->setText("Harbour\r\nat dawn");
        emit saveButton()->Click();
        QVERIFY(ImageFile::changesOnlyTag(before, TestFiles::contentOf(b), ImageFile::XPTitle,
                                          "Harbour\r\nat dawn"));

        // The text never goes into a file another window chose meanwhile.
        SharedState::tagFilePath = folder->filePath("a.jpg");
        const QByteArray a = TestFiles::contentOf(SharedState::tagFilePath);
        emit saveButton()->Click();
        QCOMPARE(TestFiles::contentOf(SharedState::tagFilePath), a);
        QCOMPARE(messages.size(), 1);
        SharedState::tagFilePath = b;

        // A tag chosen without a click (the keyboard, an assistive tool) is read in before Save can write.
        viewer->findChild<QRadioButton *>("tagSelector1")->setChecked(true);
        QCOMPARE(viewer->tagText()->text(), QString());
        viewer->findChild<QRadioButton *>("tagSelector2")->setChecked(true);
        QCOMPARE(viewer->tagText()->text(), QString("Harbour\r\nat dawn"));

        // A save that fails says why and keeps the text.
        QFile::setPermissions(b, QFile::ReadOwner);
        viewer->tagText()->setText("Kept");
        emit saveButton()->Click();
        QCOMPARE(messages.size(), 2);
        QVERIFY(messages.last().contains("read-only"));
        QCOMPARE(viewer->tagText()->text(), QString("Kept"));
    }

    void closingWritesThePlacementAndExitLeavesTheMainWindow()
    {
        viewer->setGeometry(40, 50, 500, 400);
        // The outer frame, in twips.
        const QRect frame = viewer->frameGeometry();
        const QString position = QStringLiteral("%1, %2, %3, %4")
                                     .arg(frame.x() * 15)
                                     .arg(frame.y() * 15)
                                     .arg(frame.width() * 15)
                                     .arg(frame.height() * 15);
        viewer->findChild<QAction *>("Exit")->trigger();
        QTRY_VERIFY(!Forms::loadedForm("ThumbnailViewerWindow"));
        QVERIFY(Forms::loadedForm("MainWindow"));
        const QByteArray normal = TestFiles::contentOf(IniFile::defaultFilePath());
        QCOMPARE(QString(normal), "[Main]\nWindow Position=" + position + "\nMaximized=False\n");

        openViewer();
        viewer->showMaximized();
        QTRY_VERIFY(viewer->isMaximized());
        viewer->close();
        QTRY_VERIFY(!Forms::loadedForm("ThumbnailViewerWindow"));
        QByteArray maximized = normal;
        maximized.replace("Maximized=False", "Maximized=True");
        QCOMPARE(TestFiles::contentOf(IniFile::defaultFilePath()), maximized);
    }
};

QTEST_MAIN(TestThumbnailViewerWindow)
#include "tst_thumbnailviewerwindow.moc"
