// Tests of the dialogs the platform shows: the message box seam and the real box behind it, and the shared
// common dialog, the real Qt file dialog it shows and what it gives back.
#include "platform/appcontext.h"
#include "platform/commondialog.h"
#include "platform/msgbox.h"

#include "common/modaldialog.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

const QString JpegFilter = "JPEG Files (*.jpg)(*.jpe)(*.jpeg)(*.jfif)|*.jpg;*.jpe;*.jpeg;*.jfif";

} // namespace

class TestDialogs : public QObject
{
    Q_OBJECT
    AppContext app_; // the application object the test answers the message boxes on
    QWidget window_; // the window the boxes are opened from, given app_
private slots:
    void initTestCase() { app_.adopt(&window_); }

    // A responder sees prompt, style and the default title; without one the real box answers, and closing it
    // counts as Cancel.
    void answersThroughTheResponderOrTheBox()
    {
        QList<MsgBox::Call> calls;
        app_.messageBoxResponder = [&calls](const MsgBox::Call &c) {
            calls.append(c);
            return MsgBox::No;
        };
        QCOMPARE(MsgBox::show(" File not found.", MsgBox::YesNoCancel | MsgBox::Question, {}, &window_),
                 MsgBox::No);
        app_.messageBoxResponder = nullptr;
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls[0].prompt, QString(" File not found."));
        QCOMPARE(calls[0].style, MsgBox::YesNoCancel | MsgBox::Question);
        QCOMPARE(calls[0].title, QString("Glossmark 1.0"));

        QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
        QCOMPARE(MsgBox::show("Question?", MsgBox::YesNoCancel, {}, &window_), MsgBox::Cancel);
    }

    // A window that goes away while one of its dialogs is open takes the dialog along; the call returns as
    // cancelled instead of freeing the dialog a second time.
    void dialogsGoWithTheirWindow()
    {
        const auto windowGoingAway = [] {
            auto *window = new QWidget;
            QTimer::singleShot(0, [window] { delete window; });
            return window;
        };
        QCOMPARE(MsgBox::show("Question?", MsgBox::YesNoCancel, QString(), windowGoingAway()), MsgBox::Cancel);
        CommonDialog state;
        QVERIFY(!state.showOpen(windowGoingAway()));
        QVERIFY(!state.showFont(windowGoingAway()));
        QVERIFY(!state.showColor(windowGoingAway()));
    }

    void openListsMatchingFilesWhateverTheirCase()
    {
        QTemporaryDir dir;
        for (const char *name : {"a.jpg", "B.JPG", "c.Jpeg", "d.JFIF", "e.txt", "f.jpg.txt"})
            QVERIFY(QFile(dir.filePath(name)).open(QIODevice::WriteOnly));

        CommonDialog state;
        state.initDir = dir.path() + "/";
        state.filter = JpegFilter;
        answerModalDialog<QFileDialog>([&](QFileDialog *dialog) {
            QVERIFY(dialog);
            QCOMPARE(dialog->directory().path(), dir.path());
            QCOMPARE(dialog->findChild<QComboBox *>("fileTypeCombo")->currentText(),
                     QString("JPEG Files (*.jpg)(*.jpe)(*.jpeg)(*.jfif)"));
            const QStringList expected{"B.JPG", "a.jpg", "c.Jpeg", "d.JFIF"};
            auto *view = dialog->findChild<QListView *>("listView");
            auto *model = qobject_cast<QFileSystemModel *>(view->model());
            QTRY_COMPARE(model->rowCount(view->rootIndex()), expected.size()); // listed in the background
            QStringList names;
            for (int row = 0; row < expected.size(); ++row)
                names.append(model->fileName(model->index(row, 0, view->rootIndex())));
            names.sort();
            QCOMPARE(names, expected);
            dialog->findChild<QLineEdit *>("fileNameEdit")->setText("B.JPG"); // as a user types it
            static_cast<QDialog *>(dialog)->accept();
        });
        QVERIFY(state.showOpen(&window_));
        QCOMPARE(state.fileName, dir.filePath("B.JPG"));
        QCOMPARE(state.fileTitle, QString("B.JPG"));
        QCOMPARE(state.filterIndex, 1);
    }
};

QTEST_MAIN(TestDialogs)
#include "tst_commondialog.moc"
