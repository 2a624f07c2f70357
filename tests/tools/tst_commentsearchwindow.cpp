// Tests of CommentSearchWindow: the messages of a search that finds nothing, the options stored the moment
// they change, and the way to the search settings.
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
    ToolFactories::registerToolLibrary();
    return qobject_cast<CommentSearchWindow *>(showForm("CommentSearchWindow"));
}

QString stored(const char *section, const char *key)
{
    return Settings::getSetting(Settings::ProgramName, section, key);
}

} // namespace

class TestCommentSearchWindow : public QObject
{
    Q_OBJECT
    Record record_;

private slots:
    void init() { record(record_); }
    void cleanup() { reset(); }

    void searchThatFindsNothingSaysWhy_data();
    void searchThatFindsNothingSaysWhy();
    void storesOptionsAsTheyChange();
    void opensTheSearchSettings();
};

void TestCommentSearchWindow::searchThatFindsNothingSaysWhy_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("keywords");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("keywordsAfter");
    QTest::addColumn<int>("hitsAfter");

    const QString none = "No search results found. | Glossmark 1.0";
    QTest::newRow("no keywords") << "photos"
                                 << ""
                                 << " Please enter Search Keywords. | Keywords"
                                 << "" << 1;
    QTest::newRow("no such folder") << "missing"
                                    << "Sunset"
                                    << " Invalid Path. Please try again. | Error"
                                    << "Sunset" << 0;
    QTest::newRow("empty folder path") << ""
                                       << "Sunset"
                                       << " Invalid Path. Please try again. | Error"
                                       << "Sunset" << 0;
    QTest::newRow("blanks only") << "photos"
                                 << "  " << none << "  " << 0;
    QTest::newRow("no word matches") << "photos"
                                     << "Harbour" << none << "harbour" << 0;
    QTest::newRow("no JPEG file examined") << "empty"
                                           << "Harbour" << none << "Harbour" << 0;
}

// Each search starts from one hit of an earlier search; only the missing keywords keep it.
void TestCommentSearchWindow::searchThatFindsNothingSaysWhy()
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

void TestCommentSearchWindow::storesOptionsAsTheyChange()
{
    CommentSearchWindow *window = openSearch();
    auto *folderBox = control<QLineEdit>(window, "folderBox");
    folderBox->setText("/first");
    QCOMPARE(stored("searchpath", "directory"), QString());
    QTest::mouseClick(control<QCheckBox>(window, "rememberFolderBox"), Qt::LeftButton);
    QCOMPARE(stored("searchpath", "directory"), "/first");
    folderBox->setText("/second");
    QCOMPARE(stored("searchpath", "directory"), "/second");
    QTest::mouseClick(control<QCheckBox>(window, "caseSensitiveBox"), Qt::LeftButton);
    QCOMPARE(stored("case", "sensitive"), "1");
    SharedState::searchField = 0;
    QTest::mouseClick(control<QRadioButton>(window, "tagOption2"), Qt::LeftButton);
    QCOMPARE(SharedState::searchField, 2);

    QVERIFY(Forms::unload(window));
    window = openSearch();
    QCOMPARE(control<QLineEdit>(window, "folderBox")->text(), "/second");
    QVERIFY(control<QCheckBox>(window, "rememberFolderBox")->isChecked());
    QVERIFY(control<QCheckBox>(window, "caseSensitiveBox")->isChecked());
    QVERIFY(control<QRadioButton>(window, "tagOption1")->isChecked());
    QCOMPARE(SharedState::searchField, 2);

    QTest::mouseClick(control<QCheckBox>(window, "rememberFolderBox"), Qt::LeftButton);
    QCOMPARE(stored("searchpath", "directory"), QString());
}

void TestCommentSearchWindow::opensTheSearchSettings()
{
    CommentSearchWindow *window = openSearch();
    auto *button = control<StyledButton>(window, "searchSettingsButton");
    QVERIFY(window->rect().contains(button->geometry()));
    emit button->Click();
    QWidget *settings = Forms::loadedForm("SearchSettingsWindow");
    QVERIFY(settings && settings->isVisible());
    QCOMPARE(settings->windowTitle(), "Search Settings");
    QVERIFY(control<QRadioButton>(settings, "anyWordOption")->isChecked());
    emit control<StyledButton>(settings, "okButton")->Click();
    QVERIFY(unloaded("SearchSettingsWindow"));
}

QTEST_MAIN(TestCommentSearchWindow)
#include "tst_commentsearchwindow.moc"
