// Tests of CommentSearchWindow, opened from the main window's menu: what a search that finds nothing says and
// keeps, and the options stored the moment they change.
#include "controls/schemebutton/schemebutton.h"
#include "controls/styledbutton/styledbutton.h"
#include "main/main_helpers.h"
#include "main/sharedstate.h"
#include "platform/forms.h"
#include "platform/imagefile.h"
#include "platform/settings.h"
#include "tools/commentsearchwindow.h"
#include "tools/toolfactories.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

using namespace MainWindowFixture;

namespace {

CommentSearchWindow *openSearch()
{
    return qobject_cast<CommentSearchWindow *>(fromMenu(open(), "searchAction", "CommentSearchWindow"));
}

QString stored(const char *section, const char *key)
{
    return Settings::getSetting(Settings::ProgramName, section, key);
}

void row(const char *name, const QString &folder, const QString &keywords, const QString &message,
         const QString &keywordsAfter, int hitsAfter)
{
    QTest::newRow(name) << folder << keywords << message << keywordsAfter << hitsAfter;
}

} // namespace

class TestCommentSearchWindow : public QObject
{
    Q_OBJECT
    Record record_;

private slots:
    void initTestCase() { ToolFactories::registerToolLibrary(); }
    void init() { record(record_); }
    void cleanup() { reset(); }

    void searchThatFindsNothingSaysWhy_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("keywords");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("keywordsAfter");
        QTest::addColumn<int>("hitsAfter");
        const QString none = "No search results found. | Glossmark 1.0";
        const QString invalid = " Invalid Path. Please try again. | Error";
        row("no keywords", "photos", "", " Please enter Search Keywords. | Keywords", "", 1);
        row("no such folder", "missing", "Sunset", invalid, "Sunset", 0);
        row("empty folder box", "", "Sunset", invalid, "Sunset", 0);
        row("blanks only", "photos", "  ", none, "  ", 0);
        row("no word matches", "photos", "Harbour", none, "harbour", 0);
        row("no JPEG file examined", "empty", "Harbour", none, "Harbour", 0);
    }
    // Each search follows one that found a hit; only missing keywords keep that hit.
    void searchThatFindsNothingSaysWhy()
    {
        QFETCH(QString, folder);
        QFETCH(QString, keywords);
        QFETCH(QString, message);
        QFETCH(QString, keywordsAfter);
        QFETCH(int, hitsAfter);
        const QString photo = pictures({"photos/beach.jpg"}).first();
        QVERIFY(ImageFile::writeXpTag(photo, ImageFile::XPComment, "sunset at the beach"));
        QDir().mkpath(path("empty"));
        CommentSearchWindow *window = openSearch();
        auto *folderBox = control<QLineEdit>(window, "folderBox");
        auto *keywordsBox = control<QLineEdit>(window, "keywordsBox");
        folderBox->setText(path("photos"));
        keywordsBox->setText("beach");
        window->search();
        QCOMPARE(window->hits(), QStringList{photo});
        record_.messages.clear();

        folderBox->setText(folder.isEmpty() ? folder : path(folder));
        keywordsBox->setText(keywords);
        QTest::mouseClick(control<SchemeButton>(window, "searchButton"), Qt::LeftButton);
        QCOMPARE(said(record_), QStringList{message});
        QCOMPARE(record_.messages.first().style, MsgBox::Information);
        QCOMPARE(keywordsBox->text(), keywordsAfter);
        QCOMPARE(window->hits().size(), hitsAfter);
    }

    void storesOptionsAsTheyChange()
    {
        CommentSearchWindow *window = openSearch();
        auto *folderBox = control<QLineEdit>(window, "folderBox");
        folderBox->setText("/first");
        QCOMPARE(stored("searchpath", "directory"), QString());
        QTest::mouseClick(control<QCheckBox>(window, "rememberFolderBox"), Qt::LeftButton);
        folderBox->setText("/second");
        QCOMPARE(stored("searchpath", "directory"), "/second");
        QTest::mouseClick(control<QCheckBox>(window, "caseSensitiveBox"), Qt::LeftButton);
        QCOMPARE(stored("case", "sensitive"), "1");
        SharedState::searchField = 0;
        QTest::mouseClick(control<QRadioButton>(window, "tagOption2"), Qt::LeftButton);

        QVERIFY(Forms::unload(window));
        window = openSearch();
        QCOMPARE(control<QLineEdit>(window, "folderBox")->text(), "/second");
        QVERIFY(control<QCheckBox>(window, "rememberFolderBox")->isChecked());
        QVERIFY(control<QCheckBox>(window, "caseSensitiveBox")->isChecked());
        QVERIFY(control<QRadioButton>(window, "tagOption1")->isChecked());
        QCOMPARE(SharedState::searchField, 2);
        QTest::mouseClick(control<QCheckBox>(window, "rememberFolderBox"), Qt::LeftButton);
        QCOMPARE(stored("searchpath", "directory"), QString());

        // Search Settings lies within the window, and its OK closes the window it opens.
        emit control<StyledButton>(window, "searchSettingsButton")->Click();
        QWidget *settings = Forms::loadedForm("SearchSettingsWindow");
        QVERIFY(settings && settings->isVisible());
        emit control<StyledButton>(settings, "okButton")->Click();
        QVERIFY(unloaded("SearchSettingsWindow"));
    }
};

QTEST_MAIN(TestCommentSearchWindow)
#include "tst_commentsearchwindow.moc"
