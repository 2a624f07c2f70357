// Tests of CommentSearchWindow and the SearchResultsWindow it opens, found from the main window's menu: what
// a search that finds nothing says and keeps, files it cannot read, the results' tag, and their rebuild on
// returning to the window, which Esc holds back.
#include "common/testfiles.h"
#include "controls/schemebutton/schemebutton.h"
#include "controls/styledbutton/styledbutton.h"
#include "core/fixtures.h"
#include "core/imagefile.h"
#include "main/main_helpers.h"
#include "main/mainwindow.h"
#include "main/sharedstate.h"
#include "main/tagtextbox.h"
#include "tools/commentsearchwindow.h"
#include "tools/searchresultswindow.h"
#include "tools/thumbnailgrid.h"
#include "tools/toolfactories.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

using namespace MainWindowFixture;

// Eats the activations of the search results window, as a window manager does that gives the focus to a
// message box shown right after that window; for as long as it lives.
class ActivationSwallower : public QObject
{
public:
    ActivationSwallower() { qApp->installEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        return event->type() == QEvent::WindowActivate && qobject_cast<SearchResultsWindow *>(watched);
    }
};

class TestCommentSearchWindow : public QObject
{
    Q_OBJECT
    AppContext app_; // the application object that holds the windows and the seams the test sets
    Record record_;
    QStringList photos_;
    MainWindow *main_ = nullptr;

    // Options > Search Comments, then a search with the tag option as the window opens.
    CommentSearchWindow *search(const QString &folder, const QString &keywords)
    {
        auto *window = qobject_cast<CommentSearchWindow *>(
            fromMenu(main_, "searchAction", Forms::Window::CommentSearch));
        control<QLineEdit>(window, "folderBox")->setText(path(folder));
        control<QLineEdit>(window, "keywordsBox")->setText(keywords);
        QTest::mouseClick(control<SchemeButton>(window, "searchButton"), Qt::LeftButton);
        return window;
    }
    // The results window of a search for "sunset", once it shows both hits.
    SearchResultsWindow *sunsetResults()
    {
        search("photos", "sunset");
        auto *results = app_.windows.loadedForm<SearchResultsWindow>(Forms::Window::SearchResults);
        const auto bothShown = [results] { return results->grid()->tag(1) == path("photos/c.jpg"); };
        return results && QTest::qWaitFor(bothShown) ? results : nullptr;
    }

private slots:
    void init()
    {
        record(app_, record_);
        // Three photos, two of them with "sunset" in their comment.
        photos_ = pictures({"photos/a.jpg", "photos/b.jpg", "photos/c.jpg"});
        const char *comments[] = {"Sunset at the harbour", "night sky", "sunset, then a red SUNSET"};
        for (int i = 0; i < 3; ++i)
            QVERIFY(ImageFile::writeXpTag(photos_[i], ImageFile::XPComment, comments[i]));
        ToolFactories::registerToolLibrary(app_);
        main_ = open(app_);
    }
    void cleanup() { reset(app_); }

    // Each search follows one for "sunset"; only missing keywords keep its hits. Files that cannot be read
    // as pictures are skipped: the search goes on past them and says at the end how many it could not read.
    void searchSaysWhatItFoundNothingIn_data()
    {
        QTest::addColumn<QStringList>("unreadable");
        QTest::addColumn<QStringList>("typed"); // the folder and the keywords
        QTest::addColumn<QString>("said");      // "@" stands for the photos' folder
        QTest::addColumn<QString>("keywordsAfter");
        QTest::addColumn<QStringList>("hits");
        const QString none = "No search results found. | Glossmark 1.0";
        const QStringList both{"a.jpg", "c.jpg"}, sunset{"photos", "sunset"};
        QTest::newRow("no keywords") << QStringList() << QStringList{"photos", ""}
                                     << " Please enter Search Keywords. | Keywords"
                                     << "" << both;
        QTest::newRow("no such folder")
            << QStringList() << QStringList{"missing", "Sunset"} << " Invalid Path. Please try again. | Error"
            << "Sunset" << QStringList();
        QTest::newRow("no word matches")
            << QStringList() << QStringList{"photos", "Dawn"} << none << "dawn" << QStringList();
        QTest::newRow("one unreadable, between two hits")
            << QStringList{"b.jpg"} << sunset
            << " One file could not be read as a picture and was not searched: \"@/b.jpg\". | Glossmark 1.0"
            << "sunset" << both;
        QTest::newRow("all three unreadable")
            << QStringList{"a.jpg", "b.jpg", "c.jpg"} << sunset
            << none + "\n 3 files could not be read as pictures and were not searched; the first is "
                      "\"@/a.jpg\". | Glossmark 1.0"
            << "sunset" << QStringList();
    }
    void searchSaysWhatItFoundNothingIn()
    {
        QFETCH(QStringList, unreadable);
        QFETCH(QStringList, typed);
        QFETCH(QString, said);
        QFETCH(QString, keywordsAfter);
        QFETCH(QStringList, hits);
        for (const QString &name : unreadable)
            Fixtures::writeText(path("photos/" + name));
        search("photos", "sunset");
        record_.messages.clear();
        CommentSearchWindow *window = search(typed[0], typed[1]);
        QCOMPARE(MainWindowFixture::said(record_).join("\n"), said.replace("@", path("photos")));
        QCOMPARE(record_.messages.first().style, MsgBox::Information);
        QCOMPARE(control<QLineEdit>(window, "keywordsBox")->text(), keywordsAfter);
        QCOMPARE(shared(app_).searchHits().paths,
                 paths(hits.replaceInStrings(QRegularExpression("^"), "photos/")));
    }

    // Search Settings opens from the window, and its OK closes the window it opens.
    void searchSettingsOpensFromTheWindow()
    {
        QWidget *window = fromMenu(main_, "searchAction", Forms::Window::CommentSearch);
        emit control<StyledButton>(window, "searchSettingsButton")->Click();
        QWidget *settings = app_.windows.loadedForm(Forms::Window::SearchSettings);
        QVERIFY(settings && settings->isVisible());
        emit control<StyledButton>(settings, "okButton")->Click();
        QVERIFY(unloaded(app_, Forms::Window::SearchSettings));
    }

    // The results window chooses the tag the search compared, no option clicked, shows the first hit's text,
    // and saves what is typed there; where no tag is chosen, Save says so and writes nothing.
    void resultsStartWithTheSearchedTagAndItsText()
    {
        SearchResultsWindow *results = sunsetResults();
        QVERIFY(results);
        QVERIFY(control<QRadioButton>(results, "tagSelector1")->isChecked());
        // Typed at the end, then Tab until Save has the focus, and Space: the text goes in without a tab.
        auto *save = control<SchemeButton>(results, "saveButton");
        QVERIFY(activate(results));
        results->tagText()->setFocus();
        QTest::keyClick(results->tagText(), Qt::Key_End, Qt::ControlModifier);
        Fixtures::typeText(results->tagText(), " at dawn");
        QVERIFY(Fixtures::tabTo(save));
        QTest::keyClick(save, Qt::Key_Space);
        QCOMPARE(ImageFile::readXpTag(photos_[0], ImageFile::XPComment).text,
                 "Sunset at the harbour at dawn");
        results->close();
        QVERIFY(unloaded(app_, Forms::Window::SearchResults));

        shared(app_).setSearchHits({});
        QWidget *unchosen = app_.windows.form(Forms::Window::SearchResults);
        unchosen->show();
        QVERIFY(QTest::qWaitForWindowExposed(unchosen));
        const QByteArray before = TestFiles::contentOf(photos_[0]) + TestFiles::contentOf(photos_[2]);
        QTest::mouseClick(control<SchemeButton>(unchosen, "saveButton"), Qt::LeftButton);
        QCOMPARE(said(record_),
                 QStringList{" Nothing was saved: choose the tag to write the text into. | Glossmark 1.0"});
        QCOMPARE(TestFiles::contentOf(photos_[0]) + TestFiles::contentOf(photos_[2]), before);
    }

    // A search that found nothing empties the results window however its message is dismissed (Return,
    // which activates the window again, Esc, which holds that rebuild back, or an assistive tool, with no
    // activation at all), also where a file was skipped: no thumbnail and no path, and Save writes the text
    // typed then into none of the files shown before.
    void anEmptySearchEmptiesTheResults_data()
    {
        QTest::addColumn<QString>("dismissal");
        QTest::newRow("Return") << "Return";
        QTest::newRow("Esc") << "Esc";
        QTest::newRow("no activation") << "";
        QTest::newRow("Return, a file skipped too") << "skipped";
    }
    void anEmptySearchEmptiesTheResults()
    {
        QFETCH(QString, dismissal);
        SearchResultsWindow *results = sunsetResults();
        QVERIFY(results);
        if (dismissal == "skipped") Fixtures::writeText(path("photos/d.jpg"));
        search("photos", "nowhere");
        if (!dismissal.isEmpty()) QVERIFY(activate(main_));
        if (dismissal == "Esc") QTest::keyClick(main_, Qt::Key_Escape);
        if (!dismissal.isEmpty()) QVERIFY(activate(results));
        QTRY_COMPARE(control<QLabel>(results, "countLabel")->text(), QString("Total Files: 0"));
        QVERIFY(!results->grid()->button(0)->isVisible());
        QCOMPARE(results->statusText(), QString());
        QCOMPARE(results->tagText()->text(), QString());
        const QByteArray before = TestFiles::contentOf(photos_[0]) + TestFiles::contentOf(photos_[2]);
        record_.messages.clear();
        results->tagText()->setText("typed after the empty search");
        QTest::mouseClick(control<SchemeButton>(results, "saveButton"), Qt::LeftButton);
        QCOMPARE(said(record_), QStringList{" Nothing was saved: no picture is chosen. | Glossmark 1.0"});
        QCOMPARE(TestFiles::contentOf(photos_[0]) + TestFiles::contentOf(photos_[2]), before);
        QCOMPARE(results->tagText()->text(), QString("typed after the empty search"));
    }

    // The main window and the results window each read and save the tag of the picture they show, whatever
    // the other one chose since: a tag chosen again reads that picture, and Save writes into it alone.
    void eachWindowSavesIntoThePictureItShows()
    {
        drop(main_, {photos_[1]});
        SearchResultsWindow *results = sunsetResults();
        QVERIFY(results);
        const QByteArray a = TestFiles::contentOf(photos_[0]);
        QVERIFY(activate(main_));
        for (const char *option : {"tagSelector2", "tagSelector1"})
            Fixtures::clickOption(control<QRadioButton>(main_, option));
        QCOMPARE(main_->tagText()->text(), QString("night sky"));
        main_->tagText()->setPlainText("night sky, main window");
        control<QAction>(main_, "saveAction")->trigger();
        QCOMPARE(ImageFile::readXpTag(photos_[1], ImageFile::XPComment).text, "night sky, main window");
        QCOMPARE(TestFiles::contentOf(photos_[0]), a);

        QVERIFY(ImageFile::writeXpTag(photos_[2], ImageFile::XPTitle, "the main window's"));
        drop(main_, {photos_[2]});
        const QByteArray c = TestFiles::contentOf(photos_[2]);
        Fixtures::clickOption(control<QRadioButton>(results, "tagSelector2"));
        QCOMPARE(results->tagText()->text(), QString());
        results->tagText()->setPlainText("RESULTS EDIT");
        QTest::mouseClick(control<SchemeButton>(results, "saveButton"), Qt::LeftButton);
        QCOMPARE(ImageFile::readXpTag(photos_[0], ImageFile::XPTitle).text, "RESULTS EDIT");
        QCOMPARE(TestFiles::contentOf(photos_[2]), c);
        QVERIFY(record_.messages.isEmpty());
    }

    // A hit whose picture cannot be read (its header declares 17000 x 17000 pixels, more than the decoder
    // takes) makes no thumbnail: the window names it, once, not again at the rebuild that coming back to it brings.
    void aHitThatCannotBeShownIsNamedOnce()
    {
        QByteArray content = TestFiles::contentOf(photos_[2]);
        const qsizetype frame = content.indexOf("\xFF\xC0");
        QVERIFY(frame > 0);
        writeFixture(photos_[2], content.replace(frame + 5, 4, QByteArray("\x42\x68\x42\x68", 4)));
        search("photos", "sunset");
        auto *results = app_.windows.loadedForm<SearchResultsWindow>(Forms::Window::SearchResults);
        QVERIFY(results);
        QTRY_COMPARE(control<QLabel>(results, "countLabel")->text(), QString("Total Files: 1"));
        QVERIFY(activate(main_));
        QVERIFY(activate(results));
        QCoreApplication::processEvents();
        QTRY_VERIFY(!results->isRebuilding());
        QCOMPARE(said(record_), QStringList{" One hit is not shown because its picture could not be read: \"" +
                                            photos_[2] + "\". | Glossmark 1.0"});
    }

    void resultsShowTheHitsOfASearchThatEndsWithAMessage_data()
    {
        QTest::addColumn<bool>("openBefore"); // the window shows an earlier search's hits
        QTest::newRow("first search") << false;
        QTest::newRow("window already open") << true;
    }
    // A modal box at the search's end takes the focus that showing the results window asked for: under a
    // window manager the results window is then never activated. Once the box is answered, the window shows
    // this search's hits all the same, and Save writes into the first of them.
    void resultsShowTheHitsOfASearchThatEndsWithAMessage()
    {
        QFETCH(bool, openBefore);
        if (openBefore) QVERIFY(sunsetResults());
        Fixtures::writeText(path("photos/d.jpg"));
        ActivationSwallower swallower;
        search("photos", "night");
        QCOMPARE(record_.messages.size(), qsizetype(1));
        auto *results = app_.windows.loadedForm<SearchResultsWindow>(Forms::Window::SearchResults);
        QVERIFY(results);
        QTRY_COMPARE(control<QLabel>(results, "countLabel")->text(), QString("Total Files: 1"));
        QCOMPARE(results->grid()->tag(0), photos_[1]);
        QCOMPARE(results->statusText(), photos_[1]);
        const QByteArray others = TestFiles::contentOf(photos_[0]) + TestFiles::contentOf(photos_[2]);
        QTest::keyClick(results->tagText(), Qt::Key_End);
        QTest::keyClicks(results->tagText(), " and stars");
        QTest::mouseClick(control<SchemeButton>(results, "saveButton"), Qt::LeftButton);
        QCOMPARE(ImageFile::readXpTag(photos_[1], ImageFile::XPComment).text, QString("night sky and stars"));
        QCOMPARE(TestFiles::contentOf(photos_[0]) + TestFiles::contentOf(photos_[2]), others);
    }

    void resultsRebuildOnReturnUnlessEscWasPressed_data()
    {
        QTest::addColumn<int>("escape"); // 0 untouched, 1 pressed and released, 2 held down
        QTest::newRow("plain return: rebuilt") << 0;
        QTest::newRow("Esc pressed before") << 1;
        QTest::newRow("Esc held") << 2;
    }
    // With the second thumbnail selected; a rebuild selects the first again.
    void resultsRebuildOnReturnUnlessEscWasPressed()
    {
        QFETCH(int, escape);
        SearchResultsWindow *results = sunsetResults();
        QVERIFY(results);
        QTest::mouseClick(results->grid()->button(1), Qt::LeftButton);

        QVERIFY(activate(main_));
        if (escape == 1) QTest::keyClick(main_, Qt::Key_Escape);
        if (escape == 2) QTest::keyPress(main_, Qt::Key_Escape);
        QVERIFY(activate(results));
        if (!escape) {
            QTRY_COMPARE(results->chosenFile(), photos_[0]);
        } else {
            QCoreApplication::processEvents();
            QCOMPARE(results->chosenFile(), photos_[2]);
        }
        QCOMPARE(results->selectedThumbnailIndex(), escape ? 1 : 0);
        if (escape == 2) QTest::keyRelease(main_, Qt::Key_Escape);
    }

    // An edit in the results window stays, its hit chosen, where a rebuild still holds that hit; a search
    // that leaves it out, Refresh then, a click on another hit or another tag's choice (by a click, a key
    // or an assistive tool) asks first: Yes saves it into its hit and tag, No gives it up, Cancel keeps it
    // with its hit and tag, which the options show while asked.
    void anEditIsKeptOrAskedAbout_data()
    {
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<MsgBox::Result>("answer");
        QTest::newRow("return to the window: kept") << "return" << MsgBox::Ok;
        QTest::newRow("a search without it, Yes") << "search" << MsgBox::Yes;
        QTest::newRow("a search without it, Cancel, Refresh, No") << "refresh" << MsgBox::Cancel;
        QTest::newRow("another hit, Cancel") << "click" << MsgBox::Cancel;
        QTest::newRow("another hit, No") << "click" << MsgBox::No;
        QTest::newRow("another tag, Cancel") << "tag" << MsgBox::Cancel;
        QTest::newRow("another tag by key, Yes") << "key" << MsgBox::Yes;
        QTest::newRow("another tag by an assistive tool, No") << "tool" << MsgBox::No;
    }
    void anEditIsKeptOrAskedAbout()
    {
        QFETCH(QString, gesture);
        QFETCH(MsgBox::Result, answer);
        SearchResultsWindow *results = sunsetResults();
        QVERIFY(results);
        QTest::mouseClick(results->grid()->button(1), Qt::LeftButton);
        const QString edit = "sunset, then a red SUNSET, edited";
        results->tagText()->setPlainText(edit);
        record_.answer = answer;
        auto *comments = control<QRadioButton>(results, "tagSelector1");
        QStringList commentsWhenAsked;
        app_.messageBoxResponder = [&](const MsgBox::Call &call) {
            commentsWhenAsked << QString::number(comments->isChecked());
            record_.messages.append(call);
            return record_.answer;
        };
        if (gesture == "return") {
            QVERIFY(activate(main_));
            QVERIFY(activate(results));
            QTRY_VERIFY(results->grid()->canvas()->isVisible());
            QTRY_VERIFY(!results->isRebuilding());
        }
        if (gesture == "search" || gesture == "refresh") search("photos", "night");
        if (gesture == "refresh") {
            // Coming back to the window asks nothing and keeps the edit.
            QVERIFY(activate(main_));
            QVERIFY(activate(results));
            QCOMPARE(results->chosenFile(), photos_[2]);
            record_.answer = MsgBox::No;
            control<QAction>(results, "Refresh")->trigger();
        }
        if (gesture == "click") QTest::mouseClick(results->grid()->button(0), Qt::LeftButton);
        auto *title = control<QRadioButton>(results, "tagSelector2");
        if (gesture == "tag") Fixtures::clickOption(title);
        if (gesture == "key") {
            comments->setFocus();
            QTest::keyClick(comments, Qt::Key_Down);
        }
        if (gesture == "tool")
            QAccessible::queryAccessibleInterface(title)->actionInterface()->doAction(
                QAccessibleActionInterface::toggleAction());
        const bool aTag = gesture == "tag" || gesture == "key" || gesture == "tool";
        const bool kept = gesture == "return" || ((gesture == "click" || aTag) && answer == MsgBox::Cancel);
        const int asked = gesture == "return" ? 0 : gesture == "refresh" ? 2 : 1;
        QCOMPARE(said(record_), QStringList(asked, "Do you want to save the changes? | Glossmark 1.0"));
        QCOMPARE(commentsWhenAsked, QStringList(asked, "1"));
        QCOMPARE(comments->isChecked(), !aTag || kept);
        QTRY_COMPARE(results->chosenFile(), kept || aTag         ? photos_[2]
                                            : gesture == "click" ? photos_[0]
                                                                 : photos_[1]);
        QCOMPARE(results->grid()->button(results->selectedThumbnailIndex())->isChecked(), true);
        QCOMPARE(results->tagText()->text() == edit, kept);
        QCOMPARE(ImageFile::readXpTag(photos_[2], ImageFile::XPComment).text == edit, answer == MsgBox::Yes);
    }
};

QTEST_MAIN(TestCommentSearchWindow)
#include "tst_commentsearchwindow.moc"
