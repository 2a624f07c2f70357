// Tests of SearchResultsWindow: a hit found from the main window's menu and its tag rewritten here, and the
// rebuild on returning to the window, which Esc holds back.
#include "common/testfiles.h"
#include "controls/schemebutton/schemebutton.h"
#include "main/main_helpers.h"
#include "main/mainwindow.h"
#include "main/sharedstate.h"
#include "main/tagtextbox.h"
#include "platform/forms.h"
#include "platform/imagefile.h"
#include "tools/searchresultswindow.h"
#include "tools/thumbnailgrid.h"
#include "tools/toolfactories.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

using namespace MainWindowFixture;

namespace {

bool activate(QWidget *window)
{
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

} // namespace

class TestSearchResultsWindow : public QObject
{
    Q_OBJECT
    Record record_;
    QStringList photos_;
    MainWindow *main_ = nullptr;

    // Options > Search Comments, then a search with "Comments" clicked; the results window once it shows
    // both hits.
    SearchResultsWindow *search(const char *keywords)
    {
        QWidget *searchWindow = fromMenu(main_, "searchAction", "CommentSearchWindow");
        control<QLineEdit>(searchWindow, "folderBox")->setText(path("photos"));
        control<QLineEdit>(searchWindow, "keywordsBox")->setText(keywords);
        QTest::mouseClick(control<QRadioButton>(searchWindow, "tagOption1"), Qt::LeftButton);
        QTest::mouseClick(control<SchemeButton>(searchWindow, "searchButton"), Qt::LeftButton);
        auto *results = qobject_cast<SearchResultsWindow *>(Forms::loadedForm("SearchResultsWindow"));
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

    void savesTheTagOfAHitFoundFromTheMenu()
    {
        SearchResultsWindow *results = search("SUNSET");
        QVERIFY(results);
        QCOMPARE(results->tagText()->text(), "Sunset at the harbour");

        QTest::mouseClick(results->grid()->button(1), Qt::LeftButton);
        QCOMPARE(SharedState::tagFilePath, photos_[2]);
        QCOMPARE(SharedState::tagCommentText, "sunset, then a red SUNSET");
        const QByteArray before = TestFiles::contentOf(photos_[2]);
        results->tagText()->setText("Abendrot über 東京");
        QTest::mouseClick(control<SchemeButton>(results, "saveButton"), Qt::LeftButton);
        QCOMPARE(TestFiles::contentOf(photos_[2]),
                 ImageFile::withXpTag(before, ImageFile::XPComment, "Abendrot über 東京"));
        QVERIFY(record_.messages.isEmpty());
    }

    void rebuildsOnReturnUnlessEscWasPressed_data()
    {
        QTest::addColumn<int>("escape"); // 0 untouched, 1 pressed and released, 2 held down
        QTest::addColumn<bool>("rebuilt");
        QTest::newRow("plain return") << 0 << true;
        QTest::newRow("Esc pressed before") << 1 << false;
        QTest::newRow("Esc held") << 2 << false;
    }
    // With the second thumbnail selected; a rebuild selects the first again.
    void rebuildsOnReturnUnlessEscWasPressed()
    {
        QFETCH(int, escape);
        QFETCH(bool, rebuilt);
        SearchResultsWindow *results = search("sunset");
        QVERIFY(results);
        QTest::mouseClick(results->grid()->button(1), Qt::LeftButton);

        QVERIFY(activate(main_));
        if (escape == 1) QTest::keyClick(main_, Qt::Key_Escape);
        if (escape == 2) QTest::keyPress(main_, Qt::Key_Escape);
        QVERIFY(activate(results));
        if (rebuilt) {
            QTRY_COMPARE(SharedState::tagFilePath, photos_[0]);
        } else {
            QCoreApplication::processEvents();
            QCOMPARE(SharedState::tagFilePath, photos_[2]);
        }
        QCOMPARE(results->selectedThumbnailIndex(), rebuilt ? 0 : 1);
        if (escape == 2) QTest::keyRelease(main_, Qt::Key_Escape);
    }
};

QTEST_MAIN(TestSearchResultsWindow)
#include "tst_searchresultswindow.moc"
