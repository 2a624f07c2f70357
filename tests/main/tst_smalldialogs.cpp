// Tests of the Clear window against a stand-in main window, and of the about window's ways to close and link.
#include "main/form11.h"
#include "main/frmsplash.h"

#include "controls/styledbutton/styledbutton.h"
#include "platform/shell.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>

namespace {

// What the main window holds, and a log of what Clear did to it.
struct FakeMain
{
    QString tagText = "some text";
    int files = 3;
    bool refuseDeletion = false;
    // log records each callback in the order Clear calls it, and the test compares the whole list.
    QStringList log;

    // The lambdas follow Form11::MainWindow's member order: clear the text, delete the files (one
    // is left when refuseDeletion is set), count the files, set the no-file state, set a label,
    // and the current-path step.
    Form11::MainWindow callbacks()
    {
        return {
            [this] { tagText.clear(), log << "text"; },
            [this] { files = refuseDeletion ? 1 : 0, log << "files"; },
            [this] { return files; },
            [this] { log << "no-file state"; },
            [this](const QString &label) { log << label; },
            [this] { log << "current path"; },
        };
    }
};

} // namespace

class TestSmallDialogs : public QObject
{
    Q_OBJECT
private slots:
    // Resetting the handler after each function keeps a lambda that captures a finished test's
    // list from being called later.
    void cleanup() { Shell::setOpenHandler({}); }

    void clearDoesWhatItsBoxesSay_data()
    {
        QTest::addColumn<bool>("text");
        QTest::addColumn<bool>("list");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QStringList>("log");
        // Whatever is cleared, the label is rewritten with the file count that remains.
        QTest::newRow("defaults: the text only")
            << true << false << false << QStringList{"text", "Total Files: 3"};
        QTest::newRow("both") << true << true << false
                              << QStringList{"text", "files", "no-file state", "Total Files: 0",
                                             "current path"};
        QTest::newRow("list only") << false << true << false
                                   << QStringList{"files", "no-file state", "Total Files: 0", "current path"};
        // When a file is still counted after deletion, the no-file state and current-path steps
        // are skipped.
        QTest::newRow("refused deletion keeps the state")
            << false << true << true << QStringList{"files", "Total Files: 1"};
        QTest::newRow("nothing") << false << false << false << QStringList{"Total Files: 3"};
    }
    void clearDoesWhatItsBoxesSay()
    {
        QFETCH(bool, text);
        QFETCH(bool, list);
        QFETCH(bool, refused);
        QFETCH(QStringList, log);
        FakeMain main;
        main.refuseDeletion = refused;
        auto *clear = new Form11(main.callbacks());
        // The QPointer becomes null once the window is deleted, which WA_DeleteOnClose brings
        // about after a close.
        QPointer<Form11> alive = clear;
        clear->setAttribute(Qt::WA_DeleteOnClose);
        clear->show();
        auto *textBox = clear->findChild<QCheckBox *>("CheckBox1");
        auto *listBox = clear->findChild<QCheckBox *>("CheckBox2");
        QVERIFY(textBox->isChecked() && !listBox->isChecked());
        textBox->setChecked(text);
        listBox->setChecked(list);
        // Click runs the clear and closes the window; deletion is deferred to the event loop, so
        // QTRY_VERIFY waits for it.
        emit clear->findChild<StyledButton *>("StyledButton1")->Click();
        QCOMPARE(main.log, log);
        QTRY_VERIFY(alive.isNull());
    }

    void aboutShowsTheProductAndOpensTheMakersPage()
    {
        QStringList opened;
        // The handler records the address and reports failure, so no browser starts and the
        // failure path is exercised.
        Shell::setOpenHandler([&opened](const QString &url) {
            opened << url;
            return false;
        });
        frmSplash about;
        about.show();
        QVERIFY(about.windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(about.findChild<QLabel *>("lblCompanyProduct")->text(), "Glossmark");
        QCOMPARE(about.findChild<QLabel *>("lblVersion")->text(), "Version 1.0");
        QCOMPARE(about.findChild<QLabel *>("lblCompany")->text(), "Quorvale Inc.");
        auto *link = about.findChild<QLabel *>("lblWarning");
        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(opened, QStringList{frmSplash::WebAddress});
        QVERIFY(about.isVisible()); // a failed open is ignored and the window stays
    }

    void aboutClosesOnAnyKeyTheFrameOrClose_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("key on the window") << "key";
        QTest::newRow("key on the button") << "button key";
        QTest::newRow("frame") << "frame";
        QTest::newRow("close") << "close";
    }
    void aboutClosesOnAnyKeyTheFrameOrClose()
    {
        QFETCH(QString, how);
        frmSplash about;
        about.show();
        auto *close = about.findChild<StyledButton *>("StyledButton1");
        if (how == "key") QTest::keyClick(&about, Qt::Key_Q);
        if (how == "button key") QTest::keyClick(close, Qt::Key_Return);
        if (how == "frame")
            QTest::mouseClick(about.findChild<QWidget *>("Frame1"), Qt::LeftButton, {}, {3, 3});
        if (how == "close") emit close->Click();
        // Each way only hides this stack-held window, so visibility is the check rather than
        // deletion.
        QVERIFY(!about.isVisible());
    }
};

QTEST_MAIN(TestSmallDialogs)
#include "tst_smalldialogs.moc"
