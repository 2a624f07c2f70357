// Tests of CommentSearchWindow, opened from the main window's menu: what a search that finds nothing says and
// keeps, and the Search Settings window it opens.
#include "controls/schemebutton/schemebutton.h"
#include "controls/styledbutton/styledbutton.h"
#include "core/imagefile.h"
#include "main/main_helpers.h"
#include "platform/forms.h"
#include "tools/commentsearchwindow.h"
#include "tools/toolfactories.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

using namespace MainWindowFixture;

class TestCommentSearchWindow : public QObject
{
    Q_OBJECT
    Record record_;

    static CommentSearchWindow *openSearch()
    {
        return qobject_cast<CommentSearchWindow *>(
            fromMenu(open(), "searchAction", Forms::Window::CommentSearch));
    }

private slots:
    void initTestCase() { ToolFactories::registerToolLibrary(); }
    void init() { record(record_); }
    void cleanup() { reset(); }

    void searchThatFindsNothingSaysWhy_data()
    {
        QTest::addColumn<QStringList>("typed"); // the folder and the keywords
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("keywordsAfter");
        QTest::addColumn<int>("hitsAfter");
        const QString noKeywords = " Please enter Search Keywords. | Keywords";
        const QString invalid = " Invalid Path. Please try again. | Error";
        const QString none = "No search results found. | Glossmark 1.0";
        QTest::newRow("no keywords") << QStringList{"photos", ""} << noKeywords << "" << 1;
        QTest::newRow("no such folder") << QStringList{"missing", "Sunset"} << invalid << "Sunset" << 0;
        QTest::newRow("no word matches") << QStringList{"photos", "Harbour"} << none << "harbour" << 0;
    }
    // Each search follows one that found a hit; only missing keywords keep that hit.
    void searchThatFindsNothingSaysWhy()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, message);
        QFETCH(QString, keywordsAfter);
        QFETCH(int, hitsAfter);
        const QString photo = pictures({"photos/beach.jpg"}).first();
        QVERIFY(ImageFile::writeXpTag(photo, ImageFile::XPComment, "sunset at the beach"));
        CommentSearchWindow *window = openSearch();
        auto *folderBox = control<QLineEdit>(window, "folderBox");
        auto *keywordsBox = control<QLineEdit>(window, "keywordsBox");
        folderBox->setText(path("photos"));
        keywordsBox->setText("beach");
        window->search();
        QCOMPARE(window->hits(), QStringList{photo});
        record_.messages.clear();

        folderBox->setText(path(typed[0]));
        keywordsBox->setText(typed[1]);
        QTest::mouseClick(control<SchemeButton>(window, "searchButton"), Qt::LeftButton);
        QCOMPARE(said(record_), QStringList{message});
        QCOMPARE(record_.messages.first().style, MsgBox::Information);
        QCOMPARE(keywordsBox->text(), keywordsAfter);
        QCOMPARE(window->hits().size(), hitsAfter);
    }

    // Files that cannot be read as pictures are skipped: the search goes on past them and says at the end
    // how many it could not read.
    void unreadableFilesAreSkippedAndCounted_data()
    {
        QTest::addColumn<QStringList>("unreadable");
        QTest::addColumn<QStringList>("hits");
        QTest::addColumn<QString>("said");
        QTest::newRow("one, between two hits")
            << QStringList{"b.jpg"} << QStringList{"a.jpg", "c.jpg"}
            << " One file could not be read as a picture and was not searched: \"@/b.jpg\". | Glossmark 1.0";
        QTest::newRow("all three, no hit")
            << QStringList{"a.jpg", "b.jpg", "c.jpg"} << QStringList()
            << "No search results found. | Glossmark 1.0\n 3 files could not be read as "
               "pictures and were not searched; the first is \"@/a.jpg\". | Glossmark 1.0";
    }
    void unreadableFilesAreSkippedAndCounted()
    {
        QFETCH(QStringList, unreadable);
        QFETCH(QStringList, hits);
        QFETCH(QString, said);
        const QString expected = said.replace("@", path("photos"));
        for (const QString &photo : pictures({"photos/a.jpg", "photos/b.jpg", "photos/c.jpg"}))
            QVERIFY(ImageFile::writeXpTag(photo, ImageFile::XPComment, "a beach"));
        for (const QString &name : unreadable)
            Fixtures::writeText(path("photos/" + name));
        CommentSearchWindow *window = openSearch();
        control<QLineEdit>(window, "folderBox")->setText(path("photos"));
        control<QLineEdit>(window, "keywordsBox")->setText("beach");
        QTest::mouseClick(control<SchemeButton>(window, "searchButton"), Qt::LeftButton);
        QCOMPARE(window->hits(),
                 paths(QStringList(hits).replaceInStrings(QRegularExpression("^"), "photos/")));
        QCOMPARE(MainWindowFixture::said(record_).join("\n"), expected);
        QWidget *results = Forms::loadedForm(Forms::Window::SearchResults);
        QCOMPARE(results && results->isVisible(), !hits.isEmpty());
    }

    // Search Settings lies within the window, and its OK closes the window it opens.
    void searchSettingsOpensFromTheWindow()
    {
        emit control<StyledButton>(openSearch(), "searchSettingsButton")->Click();
        QWidget *settings = Forms::loadedForm(Forms::Window::SearchSettings);
        QVERIFY(settings && settings->isVisible());
        emit control<StyledButton>(settings, "okButton")->Click();
        QVERIFY(unloaded(Forms::Window::SearchSettings));
    }
};

QTEST_MAIN(TestCommentSearchWindow)
#include "tst_commentsearchwindow.moc"
