// Tests of the resize panel's arithmetic, its key filters and what the Resize command reports.
#include "main/resizepanel.h"

#include "platform/msgbox.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString writeJpeg(const QString &path, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return image.save(path, "jpeg") ? path : QString();
}

struct ResizeCase
{
    QString kind, width, message, title;
    QSize stored;
};

} // namespace

Q_DECLARE_METATYPE(ResizeCase)

class TestResizePanel : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { MsgBox::setResponder({}); }

    void leadingNumberReadsThePrefix_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("percent sign") << "75%" << 75.0;
        QTest::newRow("leading blanks") << "   50" << 50.0;
        QTest::newRow("fraction") << "12.5x" << 12.5;
        QTest::newRow("negative") << "-5%" << -5.0;
        QTest::newRow("exponent") << "1e2%" << 100.0;
        QTest::newRow("letter first") << "abc" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
    }
    void leadingNumberReadsThePrefix()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(ResizePanel::leadingNumber(text), value);
    }

    void quickSizeRoundsHalfToEvenInSinglePrecision_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("side");
        QTest::addColumn<QString>("pixels");
        QTest::newRow("half of 333 is even 166") << "50%" << 333 << "166";
        QTest::newRow("half of 1000") << "50%" << 1000 << "500";
        QTest::newRow("three quarters of 333") << "75%" << 333 << "250";
        QTest::newRow("a quarter of 333") << "25%" << 333 << "83";
        // 0.1 in single precision lies just above a tenth, so these halves round up.
        QTest::newRow("a tenth of 5") << "10%" << 5 << "1";
        QTest::newRow("a tenth of 25") << "10%" << 25 << "3";
        QTest::newRow("whole") << "100%" << 4321 << "4321";
    }
    void quickSizeRoundsHalfToEvenInSinglePrecision()
    {
        QFETCH(QString, item);
        QFETCH(int, side);
        QFETCH(QString, pixels);
        QCOMPARE(ResizePanel::scaledPixels(*ResizePanel::pickedPercentage(item), side), pixels);
        QCOMPARE(ResizePanel::scaledPixels(ResizePanel::typedPercentage(item), side), pixels);
    }

    void coupledSizeFollowsTheProportions_data()
    {
        QTest::addColumn<QString>("changed");
        QTest::addColumn<int>("changedSide");
        QTest::addColumn<int>("otherSide");
        QTest::addColumn<QString>("other"); // "-" for: the other box keeps its text
        QTest::newRow("width to height") << "500" << 1000 << 333 << "166";
        QTest::newRow("height to width") << "166" << 333 << 1000 << "498";
        QTest::newRow("negative") << "-5" << 1000 << 333 << "-2";
        QTest::newRow("empty") << "" << 1000 << 333 << "-";
        QTest::newRow("not a number") << "12a" << 1000 << 333 << "-";
        QTest::newRow("no picture") << "500" << 0 << 0 << "-";
        QTest::newRow("beyond 16 bits") << "40000" << 1 << 1 << "-";
        QTest::newRow("at the 16-bit edge") << "32767" << 1 << 1 << "32767";
    }
    void coupledSizeFollowsTheProportions()
    {
        QFETCH(QString, changed);
        QFETCH(int, changedSide);
        QFETCH(int, otherSide);
        QFETCH(QString, other);
        QCOMPARE(ResizePanel::coupledSize(changed, changedSide, otherSide).value_or("-"), other);
    }

    void keyFiltersTakeDigitsAndBackspace_data()
    {
        QTest::addColumn<QChar>("key");
        QTest::addColumn<QString>("quickText");
        QTest::addColumn<bool>("sizeBox");
        QTest::addColumn<bool>("quickBox");
        QTest::newRow("digit") << QChar(u'7') << "10" << true << true;
        QTest::newRow("backspace") << QChar(u'\b') << "100%" << true << true;
        QTest::newRow("letter") << QChar(u'a') << "10" << false << false;
        QTest::newRow("percent sign") << QChar(u'%') << "10" << false << false;
        QTest::newRow("minus") << QChar(u'-') << "10" << false << false;
        QTest::newRow("above 100 takes not even backspace") << QChar(u'\b') << "150" << true << false;
    }
    void keyFiltersTakeDigitsAndBackspace()
    {
        QFETCH(QChar, key);
        QFETCH(QString, quickText);
        QFETCH(bool, sizeBox);
        QFETCH(bool, quickBox);
        QCOMPARE(ResizePanel::acceptsSizeKey(key), sizeBox);
        QCOMPARE(ResizePanel::acceptsQuickKey(key, quickText), quickBox);
    }

    void resizeCommandReportsTheOutcome_data()
    {
        QTest::addColumn<ResizeCase>("c");
        QTest::newRow("resized") << ResizeCase{
            "jpeg", "200", "The picture is successfully resized.", "Glossmark 1.0", {200, 100}};
        QTest::newRow("read-only") << ResizeCase{
            "readonly", "200", " The file is read-only.", "Error", {400, 400}};
        QTest::newRow("empty width") << ResizeCase{
            "jpeg", "", " The picture could not be resized.", "Error", {400, 400}};
        QTest::newRow("missing") << ResizeCase{"missing", "200", " File not found.", "Error", {-1, -1}};
    }
    void resizeCommandReportsTheOutcome()
    {
        QFETCH(ResizeCase, c);
        QTemporaryDir dir;
        const QString path = dir.filePath("photo.jpg");
        if (c.kind != "missing") writeJpeg(path, {400, 400});
        if (c.kind == "readonly") QFile::setPermissions(path, QFile::ReadOwner);
        QList<MsgBox::Call> calls;
        MsgBox::setResponder([&calls](const MsgBox::Call &call) {
            calls.append(call);
            return MsgBox::Ok;
        });
        ResizePanel::resizePicture(path, c.width, "100");
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls[0].prompt, c.message);
        QCOMPARE(calls[0].title, c.title);
        QCOMPARE(calls[0].style, MsgBox::Information);
        QCOMPARE(QImageReader(path).size(), c.stored);
    }
};

QTEST_MAIN(TestResizePanel)
#include "tst_resizepanel.moc"
