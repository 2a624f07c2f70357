// Tests of the text box commands: clipboard, case changes, font and Save As on real files.
#include "common/testfiles.h"
#include "main/textcommands.h"

#include "platform/commondialog.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

using namespace TestFiles;

namespace {

void select(QPlainTextEdit &box, int start, int length)
{
    QTextCursor cursor = box.textCursor();
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    box.setTextCursor(cursor);
}

} // namespace

class TestTextCommands : public QObject
{
    Q_OBJECT

    QPlainTextEdit m_box;

private slots:
    void init()
    {
        m_box.setPlainText("abcdef");
        QApplication::clipboard()->clear();
        CommonDialog::setResponder({});
    }

    void cutTakesTheSelectionAndKeepsAPicture()
    {
        auto *held = new QMimeData;
        held->setImageData(QImage(4, 3, QImage::Format_RGB32));
        held->setData("application/x-glossmark-test", "kept");
        held->setText("old text");
        QApplication::clipboard()->setMimeData(held);
        select(m_box, 3, 3);

        TextCommands::cut(&m_box);
        QCOMPARE(m_box.toPlainText(), QString("abc"));
        const QMimeData *now = QApplication::clipboard()->mimeData();
        QCOMPARE(now->text(), QString("def"));
        QCOMPARE(qvariant_cast<QImage>(now->imageData()).size(), QSize(4, 3));
        QCOMPARE(now->data("application/x-glossmark-test"), QByteArray("kept"));
    }

    void copyLeavesOnlyTheText()
    {
        auto *held = new QMimeData;
        held->setImageData(QImage(4, 3, QImage::Format_RGB32));
        QApplication::clipboard()->setMimeData(held);
        m_box.setPlainText("one\ntwo");
        select(m_box, 2, 3);

        TextCommands::copy(&m_box);
        QCOMPARE(QApplication::clipboard()->text(), QString("e\r\nt"));
        QVERIFY(!QApplication::clipboard()->mimeData()->hasImage());
        QCOMPARE(m_box.toPlainText(), QString("one\ntwo"));

        select(m_box, 1, 0);
        TextCommands::copy(&m_box);
        QVERIFY(QApplication::clipboard()->mimeData()->hasText());
        QCOMPARE(QApplication::clipboard()->text(), QString());
    }

    void pasteReplacesTheSelection_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("result");
        QTest::newRow("at the caret") << 2 << 0 << "XY"
                                      << "abXYcdef";
        QTest::newRow("over a selection") << 1 << 4 << "XY"
                                          << "aXYf";
        QTest::newRow("CR LF becomes one line break") << 6 << 0 << "\r\nnext"
                                                      << "abcdef\nnext";
        QTest::newRow("no text removes the selection") << 1 << 4 << QString() << "af";
    }

    void pasteReplacesTheSelection()
    {
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, clipboard);
        QFETCH(QString, result);
        if (!clipboard.isNull()) QApplication::clipboard()->setText(clipboard);
        select(m_box, start, length);
        TextCommands::paste(&m_box);
        QCOMPARE(m_box.toPlainText(), result);
    }

    void selectAllCoversTheWholeText()
    {
        m_box.setPlainText("one\ntwo");
        TextCommands::selectAll(&m_box);
        QCOMPARE(TextCommands::selectedText(&m_box), QString("one\r\ntwo"));
    }

    void caseChangesKeepEveryLength_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("lower");
        QTest::newRow("ASCII") << "Mixed Case 1"
                               << "MIXED CASE 1"
                               << "mixed case 1";
        QTest::newRow("sharp s stays one unit") << "Straße"
                                                << "STRAßE"
                                                << "straße";
        QTest::newRow("accents and Greek") << "été Σσ"
                                           << "ÉTÉ ΣΣ"
                                           << "été σσ";
        QTest::newRow("emoji untouched") << "a😀b"
                                         << "A😀B"
                                         << "a😀b";
    }

    void caseChangesKeepEveryLength()
    {
        QFETCH(QString, text);
        QFETCH(QString, upper);
        QFETCH(QString, lower);
        QCOMPARE(TextCommands::toUpperPerUnit(text), upper);
        QCOMPARE(TextCommands::toLowerPerUnit(text), lower);
    }

    void caseChangesActOnTheSelectionOnly()
    {
        m_box.setPlainText("abc\ndef");
        select(m_box, 2, 3);
        TextCommands::upperCase(&m_box);
        QCOMPARE(m_box.toPlainText(), QString("abC\nDef"));
        select(m_box, 0, 0);
        TextCommands::lowerCase(&m_box);
        QCOMPARE(m_box.toPlainText(), QString("abC\nDef"));
        select(m_box, 0, 7);
        TextCommands::lowerCase(&m_box);
        QCOMPARE(m_box.toPlainText(), QString("abc\ndef"));
        TextCommands::undo(&m_box);
        QCOMPARE(m_box.toPlainText(), QString("abC\nDef"));
    }

    void fontTakesTheDialogsChoice()
    {
        CommonDialog dialog;
        dialog.fontName = "DejaVu Serif";
        dialog.fontSize = 10;
        int shown = 0;
        CommonDialog::setResponder([&](CommonDialog::Kind kind, CommonDialog &state) {
            ++shown;
            if (kind != CommonDialog::Kind::Font || state.flags != 259 || !state.cancelError) return false;
            // The dialog starts from what it held, not from the box's font.
            if (state.fontName != "DejaVu Serif") return false;
            state.fontSize = 15;
            state.fontBold = state.fontItalic = state.fontUnderline = state.fontStrikethru = true;
            state.color = 0x0000FF; // red
            return true;
        });
        QVERIFY(TextCommands::chooseFont(dialog, &m_box));
        const QFont font = m_box.font();
        QCOMPARE(font.family(), QString("DejaVu Serif"));
        QCOMPARE(font.pointSizeF(), 15.0);
        QVERIFY(font.bold() && font.italic() && font.underline() && font.strikeOut());
        QCOMPARE(m_box.palette().color(QPalette::Text), QColor(Qt::red));

        CommonDialog::setResponder([&](CommonDialog::Kind, CommonDialog &state) {
            state.fontSize = 30;
            return false;
        });
        QVERIFY(!TextCommands::chooseFont(dialog, &m_box));
        QCOMPARE(m_box.font(), font);
        QCOMPARE(shown, 1);
    }

    void saveAsNamesTheFileTxt_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::newRow("picture extension") << "/d/photo.jpg"
                                           << "/d/photo.txt";
        QTest::newRow("no extension") << "/d/notes"
                                      << "/d/notes.txt";
        QTest::newRow("last extension only") << "/d/a.b.JPEG"
                                             << "/d/a.b.txt";
        QTest::newRow("dot in the folder") << "/d.v1/notes"
                                           << "/d.v1/notes.txt";
        QTest::newRow("already txt") << "/d/x.txt"
                                     << "/d/x.txt";
    }

    void saveAsNamesTheFileTxt()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        QCOMPARE(TextCommands::textFilePath(chosen), written);
    }

    void saveAsWritesTheTextWithCrLf()
    {
        QTemporaryDir dir;
        QFile older(dir.filePath("photo.txt"));
        QVERIFY(older.open(QIODevice::WriteOnly));
        older.write("an older and much longer text");
        older.close();
        CommonDialog dialog;
        dialog.dialogTitle = "Open";
        CommonDialog::setResponder([&](CommonDialog::Kind kind, CommonDialog &state) {
            if (kind != CommonDialog::Kind::Save || state.filter != "Text Files|*.txt") return false;
            state.fileName = dir.filePath("photo.jpg");
            return true;
        });

        QVERIFY(TextCommands::saveTextAs(dialog, "Zeile 1\r\nÄ 😀", nullptr));
        QCOMPARE(contentOf(dir.filePath("photo.txt")), QString("Zeile 1\r\nÄ 😀\r\n").toUtf8());
        QCOMPARE(dialog.dialogTitle, QString("Open"));
        QVERIFY(!QFile::exists(dir.filePath("photo.jpg")));

        CommonDialog::setResponder([&](CommonDialog::Kind, CommonDialog &state) {
            state.fileName = dir.filePath("other.txt");
            return false;
        });
        QVERIFY(!TextCommands::saveTextAs(dialog, "x", nullptr));
        QVERIFY(!QFile::exists(dir.filePath("other.txt")));
    }
};

QTEST_MAIN(TestTextCommands)
#include "tst_textcommands.moc"
