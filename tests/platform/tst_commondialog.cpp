// Tests of the shared common dialog: the real Qt dialogs it shows, the state carried between them, the seam.
#include "platform/commondialog.h"

#include "common/modaldialog.h"

#include <QColorDialog>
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

// The names the file dialog lists in the folder it shows, once its background listing has settled.
QStringList listedNames(QFileDialog *dialog, const QStringList &expected)
{
    auto *view = dialog->findChild<QListView *>("listView");
    auto *model = view ? qobject_cast<QFileSystemModel *>(view->model()) : nullptr;
    if (!model) return {"no file list"};
    QStringList names;
    (void)QTest::qWaitFor([&] {
        names.clear();
        const QModelIndex root = view->rootIndex();
        for (int row = 0; row < model->rowCount(root); ++row) {
            const QModelIndex index = model->index(row, 0, root);
            if (model->flags(index) & Qt::ItemIsEnabled) names.append(model->fileName(index));
        }
        names.sort();
        return names == expected;
    });
    return names;
}

// Types a name into the dialog's name box and presses its OK button, as a user does.
void typeName(QFileDialog *dialog, const QString &name)
{
    auto *edit = dialog->findChild<QLineEdit *>("fileNameEdit");
    QVERIFY(edit);
    edit->setText(name);
    static_cast<QDialog *>(dialog)->accept();
}

void touch(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

} // namespace

class TestCommonDialog : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { CommonDialog::setResponder({}); }

    void filtersKeepTheirDescriptions_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("nameFilters");
        QTest::newRow("description with groups of its own")
            << JpegFilter
            << QStringList{"JPEG Files (*.jpg)(*.jpe)(*.jpeg)(*.jfif) (*.jpg *.jpe *.jpeg *.jfif)"};
        QTest::newRow("two entries, blanks around patterns")
            << "Text Files|*.txt|All Files| *.* ; *" << QStringList{"Text Files (*.txt)", "All Files (* *)"};
        QTest::newRow("description without pattern dropped")
            << "Text Files|*.txt|Other" << QStringList{"Text Files (*.txt)"};
        QTest::newRow("none") << "" << QStringList{};
    }

    void filtersKeepTheirDescriptions()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, nameFilters);
        QCOMPARE(CommonDialog::nameFiltersFor(filter), nameFilters);
    }

    void openListsMatchingFilesWhateverTheirCase()
    {
        QTemporaryDir dir;
        for (const char *name : {"a.jpg", "B.JPG", "c.Jpeg", "d.JFIF", "e.txt", "f.jpg.txt", ".hidden.jpg"})
            touch(dir.filePath(name));
        QVERIFY(QDir(dir.path()).mkdir("sub"));
        QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("pipe.jpg")).constData(), 0600), 0);

        CommonDialog state;
        state.dialogTitle = "Open";
        state.initDir = dir.path() + "/";
        state.filter = JpegFilter;
        answerModalDialog<QFileDialog>([&](QFileDialog *dialog) {
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QString("Open"));
            QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
            QCOMPARE(dialog->directory().path(), dir.path());
            auto *types = dialog->findChild<QComboBox *>("fileTypeCombo");
            QVERIFY(types);
            QCOMPARE(types->currentText(), QString("JPEG Files (*.jpg)(*.jpe)(*.jpeg)(*.jfif)"));
            const QStringList expected{"B.JPG", "a.jpg", "c.Jpeg", "d.JFIF", "sub"};
            QCOMPARE(listedNames(dialog, expected), expected);
            typeName(dialog, "B.JPG");
        });
        QVERIFY(state.showOpen());
        QCOMPARE(state.fileName, dir.filePath("B.JPG"));
        QCOMPARE(state.fileTitle, QString("B.JPG"));
        QCOMPARE(state.filterIndex, 1);
    }

    void cancelLeavesTheStateAsItWas()
    {
        CommonDialog state;
        state.fileName = "/photos/a.jpg";
        state.fileTitle = "a.jpg";
        answerModalDialog<QFileDialog>([](QFileDialog *dialog) {
            QVERIFY(dialog);
            dialog->selectFile("other.jpg");
            dialog->reject();
        });
        QVERIFY(!state.showOpen());
        QCOMPARE(state.fileName, QString("/photos/a.jpg"));
        QCOMPARE(state.fileTitle, QString("a.jpg"));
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
        touch(dir.filePath("notes.txt"));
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
            QCOMPARE(dialog->directory().path(), dir.path());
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
        QTest::addColumn<quint32>("color");
        QTest::newRow("effects: colour offered") << 259 << quint32(0x0000FF);
        QTest::newRow("no effects: colour kept") << 0 << quint32(0x808000);
    }

    void fontStartsFromTheLastChoice()
    {
        QFETCH(int, flags);
        QFETCH(quint32, color);
        CommonDialog state;
        state.flags = flags;
        state.fontName = "DejaVu Sans";
        state.fontSize = 14;
        state.fontBold = true;
        state.color = 0x808000;
        answerModalDialog<QFontDialog>([&](QFontDialog *dialog) {
            QVERIFY(dialog);
            QCOMPARE(dialog->currentFont().family(), QString("DejaVu Sans"));
            QCOMPARE(dialog->currentFont().pointSizeF(), 14.0);
            QVERIFY(dialog->currentFont().bold());
            QFont font = dialog->currentFont();
            font.setUnderline(true);
            font.setStrikeOut(true);
            dialog->setCurrentFont(font);
            auto *colors = dialog->findChild<QComboBox *>("fontColor");
            QCOMPARE(colors != nullptr, flags != 0);
            if (colors) {
                QCOMPARE(colors->currentText(), QString("Teal"));
                colors->setCurrentIndex(colors->findText("Red"));
            }
            static_cast<QDialog *>(dialog)->accept();
        });
        QVERIFY(state.showFont());
        QCOMPARE(state.fontName, QString("DejaVu Sans"));
        QCOMPARE(state.fontSize, 14.0);
        QVERIFY(state.fontBold && !state.fontItalic && state.fontUnderline && state.fontStrikethru);
        QCOMPARE(state.color, color);
    }

    void colorIsKeptAsBgr()
    {
        CommonDialog state;
        state.color = 0x336699;
        answerModalDialog<QColorDialog>([](QColorDialog *dialog) {
            QVERIFY(dialog);
            QCOMPARE(dialog->currentColor(), QColor(0x99, 0x66, 0x33));
            dialog->setCurrentColor(QColor(1, 2, 3));
            static_cast<QDialog *>(dialog)->accept();
        });
        QVERIFY(state.showColor());
        QCOMPARE(state.color, quint32(0x030201));
    }

    void responderAnswersInsteadOfTheDialog()
    {
        QList<CommonDialog::Kind> kinds;
        CommonDialog::setResponder([&kinds](CommonDialog::Kind kind, CommonDialog &state) {
            kinds.append(kind);
            state.fileName = "/photos/2024/Été.jpg";
            return kind == CommonDialog::Kind::Open;
        });
        CommonDialog state;
        state.filter = JpegFilter;
        QVERIFY(state.showOpen());
        QCOMPARE(state.fileTitle, QString("Été.jpg"));
        QCOMPARE(state.filter, JpegFilter);

        state.fileName = "/photos/kept.jpg";
        QVERIFY(!state.showSave());
        QCOMPARE(state.fileName, QString("/photos/kept.jpg"));
        QCOMPARE(kinds, (QList<CommonDialog::Kind>{CommonDialog::Kind::Open, CommonDialog::Kind::Save}));
    }
};

QTEST_MAIN(TestCommonDialog)
#include "tst_commondialog.moc"
