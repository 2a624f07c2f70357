// Tests of the shared common dialog: the real Qt dialogs it shows and what they give back.
#include "platform/commondialog.h"

#include "common/modaldialog.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QLineEdit>
#include <QListView>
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

} // namespace

class TestCommonDialog : public QObject
{
    Q_OBJECT
private slots:
    void openListsMatchingFilesWhateverTheirCase()
    {
        QTemporaryDir dir;
        for (const char *name : {"a.jpg", "B.JPG", "c.Jpeg", "d.JFIF", "e.txt", "f.jpg.txt", ".hidden.jpg"})
            QVERIFY(QFile(dir.filePath(name)).open(QIODevice::WriteOnly));
        QVERIFY(QDir(dir.path()).mkdir("sub"));
        QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("pipe.jpg")).constData(), 0600), 0);

        CommonDialog state;
        state.initDir = dir.path() + "/";
        state.filter = JpegFilter;
        answerModalDialog<QFileDialog>([&](QFileDialog *dialog) {
            QVERIFY(dialog);
            QCOMPARE(dialog->directory().path(), dir.path());
            QCOMPARE(dialog->findChild<QComboBox *>("fileTypeCombo")->currentText(),
                     QString("JPEG Files (*.jpg)(*.jpe)(*.jpeg)(*.jfif)"));
            const QStringList expected{"B.JPG", "a.jpg", "c.Jpeg", "d.JFIF", "sub"};
            QCOMPARE(listedNames(dialog, expected), expected);
            dialog->findChild<QLineEdit *>("fileNameEdit")->setText("B.JPG"); // as a user types it
            static_cast<QDialog *>(dialog)->accept();
        });
        QVERIFY(state.showOpen());
        QCOMPARE(state.fileName, dir.filePath("B.JPG"));
        QCOMPARE(state.fileTitle, QString("B.JPG"));
        QCOMPARE(state.filterIndex, 1);
    }

    // DejaVu Sans names its upright style "Book": the dialog must still open on it, not on an oblique style.
    void fontStartsFromTheLastChoice()
    {
        CommonDialog state;
        state.flags = 0x100; // with underline, strikeout and colour
        state.fontName = "DejaVu Sans";
        state.fontSize = 14;
        state.color = 0x808000;
        answerModalDialog<QFontDialog>([&](QFontDialog *dialog) {
            QVERIFY(dialog);
            QFont font = dialog->currentFont();
            QCOMPARE(font.family(), QString("DejaVu Sans"));
            QCOMPARE(font.pointSizeF(), 14.0);
            QVERIFY(!font.bold() && !font.italic());
            font.setUnderline(true);
            font.setStrikeOut(true);
            dialog->setCurrentFont(font);
            auto *colors = dialog->findChild<QComboBox *>("fontColor");
            QVERIFY(colors);
            QCOMPARE(colors->currentText(), QString("Teal"));
            colors->setCurrentIndex(colors->findText("Red"));
            dialog->accept();
        });
        QVERIFY(state.showFont());
        QCOMPARE(state.fontName, QString("DejaVu Sans"));
        QCOMPARE(state.fontSize, 14.0);
        QVERIFY(!state.fontBold && !state.fontItalic && state.fontUnderline && state.fontStrikethru);
        QCOMPARE(state.color, quint32(0x0000FF));
    }
};

QTEST_MAIN(TestCommonDialog)
#include "tst_commondialog.moc"
