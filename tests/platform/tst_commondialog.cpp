// Tests of the dialogs the platform shows: the message box seam and the real box behind it, and the shared
// common dialog, the real Qt file dialog it shows and what it gives back.
#include "platform/appcontext.h"
#include "platform/commondialog.h"
#include "platform/msgbox.h"

#include "common/modaldialog.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

const QString JpegFilter = "JPEG Files (*.jpg)(*.jpe)(*.jpeg)(*.jfif)|*.jpg;*.jpe;*.jpeg;*.jfif";

} // namespace

Q_DECLARE_METATYPE(MsgBox::Style)
Q_DECLARE_METATYPE(MsgBox::Result)

class TestDialogs : public QObject
{
    Q_OBJECT
    AppContext app_; // the application object of the window the dialogs are opened from
    QWidget window_; // the window the boxes are opened from, given app_
private slots:
    void initTestCase() { app_.adopt(&window_); }

    // Without a responder the real box shows the title (the application's where none is given), the text,
    // the icon and the buttons asked for, Return on the default one, and answers the button pressed by its
    // caption; closing it ("" pressed) counts as Cancel.
    void theRealBoxAnswersTheButtonPressed_data()
    {
        QTest::addColumn<MsgBox::Style>("style");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QMessageBox::Icon>("icon");
        QTest::addColumn<QString>("shownTitle");
        QTest::addColumn<QMessageBox::StandardButtons>("buttons");
        QTest::addColumn<QMessageBox::StandardButton>("defaultButton");
        QTest::addColumn<QString>("press");
        QTest::addColumn<MsgBox::Result>("answer");
        using B = QMessageBox;
        QTest::newRow("question, Yes pressed")
            << (MsgBox::YesNoCancel | MsgBox::Question | MsgBox::DefaultButton2) << "" << B::Question
            << "Glossmark 1.0" << (B::Yes | B::No | B::Cancel) << B::No << "Yes" << MsgBox::Yes;
        QTest::newRow("warning, No pressed")
            << (MsgBox::YesNo | MsgBox::Exclamation) << "Save As" << B::Warning << "Save As"
            << (B::Yes | B::No) << B::Yes << "No" << MsgBox::No;
        QTest::newRow("information, closed")
            << (MsgBox::YesNoCancel | MsgBox::Information) << "" << B::Information << "Glossmark 1.0"
            << (B::Yes | B::No | B::Cancel) << B::Yes << "" << MsgBox::Cancel;
    }
    void theRealBoxAnswersTheButtonPressed()
    {
        QFETCH(MsgBox::Style, style);
        QFETCH(QString, title);
        QFETCH(QString, press);
        answerModalDialog<QMessageBox>([&press](QMessageBox *box) {
            QVERIFY(box);
            QTEST(box->windowTitle(), "shownTitle");
            QCOMPARE(box->text(), QString(" File not found."));
            QTEST(box->icon(), "icon");
            QTEST(box->standardButtons(), "buttons");
            QTEST(box->standardButton(box->defaultButton()), "defaultButton");
            if (press.isEmpty()) box->close();
            for (QAbstractButton *button : box->buttons())
                if (button->text().remove('&') == press) QTest::mouseClick(button, Qt::LeftButton);
        });
        QTEST(MsgBox::show(" File not found.", style, title, &window_), "answer");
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
        QCOMPARE(MsgBox::show("Question?", MsgBox::YesNoCancel, QString(), windowGoingAway()),
                 MsgBox::Cancel);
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
