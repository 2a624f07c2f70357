// Tests of the shared common dialog: the real Qt dialogs it shows, the state carried between them, the seam.
#include "platform/commondialog.h"

#include "common/modaldialog.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {

const QString JpegFilter = "JPEG Files (*.jpg)(*.jpe)(*.jpeg)(*.jfif)|*.jpg;*.jpe;*.jpeg;*.jfif";

// The names the file dialog lists, once its background listing has settled on the expected ones.
QStringList listedNames(QFileDialog *dialog, const QStringList &expected)
{
    auto *view = dialog->findChild<QListView *>("listView");
    auto *model = qobject_cast<QFileSystemModel *>(view->model());
    QStringList names;
    (void)QTest::qWaitFor([&] {
        names.clear();
        for (int row = 0; row < model->rowCount(view->rootIndex()); ++row)
            names.append(model->fileName(model->index(row, 0, view->rootIndex())));
        names.sort();
        return names == expected;
    });
    return names;
}

// Types a name into the dialog's name box and presses OK, as a user does.
void typeName(QFileDialog *dialog, const QString &name)
{
    dialog->findChild<QLineEdit *>("fileNameEdit")->setText(name);
    static_cast<QDialog *>(dialog)->accept();
}

} // namespace

class TestCommonDialog : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { CommonDialog::setResponder({}); }

    void filtersKeepTheirDescriptions()
    {
        QCOMPARE(CommonDialog::nameFiltersFor(JpegFilter),
                 QStringList{"JPEG Files (*.jpg)(*.jpe)(*.jpeg)(*.jfif) (*.jpg *.jpe *.jpeg *.jfif)"});
        QCOMPARE(CommonDialog::nameFiltersFor("Text|*.txt|All| *.* ; *|Other"),
                 QStringList({"Text (*.txt)", "All (* *)"}));
    }

    void openListsMatchingFilesWhateverTheirCase()
    {
        QTemporaryDir dir;
        for (const char *name : {"a.jpg", "B.JPG", "c.Jpeg", "d.JFIF", "e.txt", "f.jpg.txt", ".hidden.jpg"})
            QVERIFY(QFile(dir.filePath(name)).open(QIODevice::WriteOnly));
        QVERIFY(QDir(dir.path()).mkdir("sub"));
        QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("pipe.jpg")).constData(), 0600), 0);

        CommonDialog state;
        state.dialogTitle = "Open";
        state.initDir = dir.path() + "/";
        state.filter = JpegFilter;
        answerModalDialog<QFileDialog>([&](QFileDialog *dialog) {
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QString("Open"));
            QCOMPARE(dialog->directory().path(), dir.path());
            QCOMPARE(dialog->findChild<QComboBox *>("fileTypeCombo")->currentText(),
                     QString("JPEG Files (*.jpg)(*.jpe)(*.jpeg)(*.jfif)"));
            const QStringList expected{"B.JPG", "a.jpg", "c.Jpeg", "d.JFIF", "sub"};
            QCOMPARE(listedNames(dialog, expected), expected);
            typeName(dialog, "B.JPG");
        });
        QVERIFY(state.showOpen());
        QCOMPARE(state.fileName, dir.filePath("B.JPG"));
        QCOMPARE(state.fileTitle, QString("B.JPG"));
        QCOMPARE(state.filterIndex, 1);
    }

    // Save As sets only the filter: title, folder and proposed name come from the dialog shown before, and so
    // do the flags, which decide whether replacing a file is asked about.
    void saveCarriesOverTheLastDialog_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("asked");
        QTest::newRow("after Open: no question") << 0 << false;
        QTest::newRow("after Font: asks first") << 259 << true;
    }

    void saveCarriesOverTheLastDialog()
    {
        QFETCH(int, flags);
        QFETCH(bool, asked);
        QTemporaryDir dir;
        QVERIFY(QFile(dir.filePath("notes.txt")).open(QIODevice::WriteOnly));
        CommonDialog state;
        state.dialogTitle = "Import Comments from JPEG file";
        state.fileName = dir.filePath("photo.jpg");
        state.flags = flags;
        state.filter = "Text Files|*.txt";
        bool questioned = false;
        answerModalDialog<QFileDialog>([&](QFileDialog *dialog) {
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QString("Import Comments from JPEG file"));
            QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
            QCOMPARE(dialog->selectedFiles(), QStringList{dir.filePath("photo.jpg")});
            QTimer::singleShot(0, [&questioned] {
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                    questioned = true;
                    box->button(QMessageBox::Yes)->click();
                }
            });
            typeName(dialog, "notes.txt");
        });
        QVERIFY(state.showSave());
        QCOMPARE(questioned, asked);
        QCOMPARE(state.fileName, dir.filePath("notes.txt"));
    }

    void fontStartsFromTheLastChoice_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<quint32>("color");
        QTest::newRow("effects: colour offered") << 259 << true << quint32(0x0000FF);
        QTest::newRow("no effects, upright: colour kept") << 0 << false << quint32(0x808000);
    }

    void fontStartsFromTheLastChoice()
    {
        QFETCH(int, flags);
        QFETCH(bool, bold);
        QFETCH(quint32, color);
        CommonDialog state;
        state.flags = flags;
        state.fontName = "DejaVu Sans";
        state.fontSize = 14;
        state.fontBold = bold;
        state.color = 0x808000;
        answerModalDialog<QFontDialog>([&](QFontDialog *dialog) {
            QVERIFY(dialog);
            QFont font = dialog->currentFont();
            QCOMPARE(font.family(), QString("DejaVu Sans"));
            QCOMPARE(font.pointSizeF(), 14.0);
            QCOMPARE(font.bold(), bold);
            QVERIFY(!font.italic());
            font.setUnderline(true);
            font.setStrikeOut(true);
            dialog->setCurrentFont(font);
            auto *colors = dialog->findChild<QComboBox *>("fontColor");
            QCOMPARE(colors != nullptr, flags != 0);
            if (colors) {
                QCOMPARE(colors->currentText(), QString("Teal"));
                colors->setCurrentIndex(colors->findText("Red"));
            }
            dialog->accept();
        });
        QVERIFY(state.showFont());
        QCOMPARE(state.fontName, QString("DejaVu Sans"));
        QCOMPARE(state.fontSize, 14.0);
        QCOMPARE(state.fontBold, bold);
        QVERIFY(!state.fontItalic && state.fontUnderline && state.fontStrikethru);
        QCOMPARE(state.color, color);
    }

    void responderAnswersAndACancelChangesNothing()
    {
        CommonDialog::setResponder([](CommonDialog::Kind kind, CommonDialog &state) {
            state.fileName = "/photos/2024/Été.jpg";
            return kind == CommonDialog::Kind::Open;
        });
        CommonDialog state;
        QVERIFY(state.showOpen());
        QCOMPARE(state.fileTitle, QString("Été.jpg"));
        state.fileName = "/photos/kept.jpg";
        QVERIFY(!state.showSave());
        QCOMPARE(state.fileName, QString("/photos/kept.jpg"));
    }
};

QTEST_MAIN(TestCommonDialog)
#include "tst_commondialog.moc"
