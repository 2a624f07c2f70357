// Tests of SearchResultsWindow, found from the main window's menu: the rebuild on returning to the window,
// which Esc holds back.
#include "common/testfiles.h"
#include "controls/schemebutton/schemebutton.h"
#include "core/imagefile.h"
#include "main/main_helpers.h"
#include "main/mainwindow.h"
#include "main/sharedstate.h"
#include "main/tagtextbox.h"
#include "platform/forms.h"
#include "tools/searchresultswindow.h"
#include "tools/thumbnailgrid.h"
#include "tools/toolfactories.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

using namespace MainWindowFixture;

class TestSearchResultsWindow : public QObject
{
    Q_OBJECT
    Record record_;
    QStringList photos_;
    MainWindow *main_ = nullptr;

    static bool activate(QWidget *window)
    {
        window->activateWindow();
        return QTest::qWaitForWindowActive(window);
    }

    // Options > Search Comments, then a search with the tag option as the window opens; the results window
    // once it shows both hits.
    SearchResultsWindow *search(const char *keywords)
    {
        QWidget *searchWindow = fromMenu(main_, "searchAction", Forms::Window::CommentSearch);
        control<QLineEdit>(searchWindow, "folderBox")->setText(path("photos"));
        control<QLineEdit>(searchWindow, "keywordsBox")->setText(keywords);
        QTest::mouseClick(control<SchemeButton>(searchWindow, "searchButton"), Qt::LeftButton);
        auto *results = qobject_cast<SearchResultsWindow *>(Forms::loadedForm(Forms::Window::SearchResults));
        const auto bothShown = [results] { return results->grid()->tag(1) == path("photos/c.jpg"); };
        return results && QTest::qWaitFor(bothShown) ? results : nullptr;
    }

private slots:
    void init()
    {
        record(record_);
        // Three photos, two of them with "sunset" in their comment.
        photos_ = pictures({"photos/a.jpg", "photos/b.jpg", "photos/c.jpg"});
        const char *comments[] = {"Sunset at the harbour", "night sky", "sunset, then a red SUNSET"};
        for (int i = 0; i < 3; ++i)
            QVERIFY(ImageFile::writeXpTag(photos_[i], ImageFile::XPComment, comments[i]));
        ToolFactories::registerToolLibrary();
        main_ = open();
    }
    void cleanup() { reset(); }

    // The results window chooses the tag the search compared, no option clicked, and shows the first hit's
    // text; where no tag is chosen, Save says so and writes nothing.
    void startsWithTheSearchedTagAndItsText()
    {
        SearchResultsWindow *results = search("sunset");
        QVERIFY(results);
        QVERIFY(control<QRadioButton>(results, "tagSelector1")->isChecked());
        QCOMPARE(results->tagText()->text(), QString("Sunset at the harbour"));
        results->close();
        QVERIFY(unloaded(Forms::Window::SearchResults));

        shared().searchField = 0;
        QWidget *unchosen = Forms::form(Forms::Window::SearchResults);
        unchosen->show();
        QVERIFY(QTest::qWaitForWindowExposed(unchosen));
        const QByteArray before = TestFiles::contentOf(photos_[0]) + TestFiles::contentOf(photos_[2]);
        QTest::mouseClick(control<SchemeButton>(unchosen, "saveButton"), Qt::LeftButton);
        QCOMPARE(said(record_),
                 QStringList{" Nothing was saved: choose the tag to write the text into. | Glossmark 1.0"});
        QCOMPARE(TestFiles::contentOf(photos_[0]) + TestFiles::contentOf(photos_[2]), before);
    }

    void rebuildsOnReturnUnlessEscWasPressed_data()
    {
        QTest::addColumn<int>("escape"); // 0 untouched, 1 pressed and released, 2 held down
        QTest::newRow("plain return: rebuilt") << 0;
        QTest::newRow("Esc pressed before") << 1;
        QTest::newRow("Esc held") << 2;
    }
    // With the second thumbnail selected; a rebuild selects the first again.
    void rebuildsOnReturnUnlessEscWasPressed()
    {
        QFETCH(int, escape);
        SearchResultsWindow *results = search("sunset");
        QVERIFY(results);
        QTest::mouseClick(results->grid()->button(1), Qt::LeftButton);

        QVERIFY(activate(main_));
        if (escape == 1) QTest::keyClick(main_, Qt::Key_Escape);
        if (escape == 2) QTest::keyPress(main_, Qt::Key_Escape);
        QVERIFY(activate(results));
        if (!escape) {
            QTRY_COMPARE(shared().tagFilePath, photos_[0]);
        } else {
            QCoreApplication::processEvents();
            QCOMPARE(shared().tagFilePath, photos_[2]);
        }
        QCOMPARE(results->selectedThumbnailIndex(), escape ? 1 : 0);
        if (escape == 2) QTest::keyRelease(main_, Qt::Key_Escape);
    }
};

QTEST_MAIN(TestSearchResultsWindow)
#include "tst_searchresultswindow.moc"
