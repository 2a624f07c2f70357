// Tests of the options window: what it shows of the shared state when it opens, and OK.
#include "controls/styledbutton/styledbutton.h"
#include "main/main_helpers.h"
#include "main/picturebox.h"
#include "main/sharedstate.h"
#include "main/tagtextbox.h"
#include "platform/forms.h"
#include "tools/thumbnailoptionswindow.h"
#include "tools/toolfactories.h"

#include <QTemporaryDir>
#include <QTest>

class TestThumbnailOptionsWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { ToolFactories::registerToolLibrary(); }

    void showsTheStateOfTheMomentItOpens()
    {
        QTemporaryDir dir;
        MainWindowFixture::open();
        MainWindowFixture::shared().tagCommentText = "Beach\r\nat noon";
        MainWindowFixture::shared().tagFilePath = Fixtures::writePicture(dir.filePath("a.jpg"), 400, 300);
        // QPointer is cleared when the window is deleted, so the check after OK can see it being
        // destroyed.
        QPointer options =
            qobject_cast<ThumbnailOptionsWindow *>(Forms::form(Forms::Window::ThumbnailOptions));
        QVERIFY(options);
        options->show();
        // Changed only after show: the comparison below proves the window kept the text it held
        // when it opened rather than reading the shared state again.
        MainWindowFixture::shared().tagCommentText = "read later";
        QCOMPARE(options->commentText()->text(), "Beach\r\nat noon");
        QVERIFY(options->pictureBox()->picture().has_value());
        emit MainWindowFixture::control<StyledButton>(options, "okButton")->Click();
        // QTRY_VERIFY keeps processing events until the window is gone, so a deletion deferred to
        // the event loop still counts.
        QTRY_VERIFY(options.isNull());
    }
};

QTEST_MAIN(TestThumbnailOptionsWindow)
#include "tst_thumbnailoptionswindow.moc"
