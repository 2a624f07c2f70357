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
