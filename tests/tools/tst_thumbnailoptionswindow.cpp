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

    void showsTheStateOfTheMomentItOpens_data()
    {
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("picture");
        QTest::newRow("nothing read yet") << QString() << QString() << false;
        QTest::newRow("a comment and its picture") << QString("Beach\r\nat noon") << QString("a.jpg") << true;
        QTest::newRow("a file that is no picture") << QString("x") << QString("text.jpg") << false;
    }
    void showsTheStateOfTheMomentItOpens()
    {
        QFETCH(QString, comment);
        QFETCH(QString, file);
        QFETCH(bool, picture);
        QTemporaryDir dir;
        Fixtures::writePicture(dir.filePath("a.jpg"), 400, 300);
        Fixtures::writeText(dir.filePath("text.jpg"));
        SharedState::tagCommentText = comment;
        SharedState::tagFilePath = file.isEmpty() ? QString() : dir.filePath(file);

        QPointer<QWidget> window = Forms::form("ThumbnailOptionsWindow");
        auto *options = qobject_cast<ThumbnailOptionsWindow *>(window);
        QVERIFY(options);
        options->show();
        SharedState::tagCommentText = "read later";
        QCOMPARE(options->commentText()->text(), comment);
        QCOMPARE(options->pictureBox()->picture().has_value(), picture);
        auto *ok = options->findChild<StyledButton *>("okButton");
        QVERIFY(ok);
        emit ok->Click();
        QTRY_VERIFY(window.isNull());
    }
};

QTEST_MAIN(TestThumbnailOptionsWindow)
#include "tst_thumbnailoptionswindow.moc"
