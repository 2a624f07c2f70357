// Tests of the resize panel: quick sizes, the coupled boxes, the key filters, the option and the command.
#include "main/resizepanel.h"

#include "platform/msgbox.h"
#include "platform/settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The panel's controls wired as the main window wires them.
struct Panel
{
    QWidget window;
    QComboBox *cbQuick = new QComboBox(&window);
    QLineEdit *txtWidth = new QLineEdit(&window);
    QLineEdit *txtHeight = new QLineEdit(&window);
    QCheckBox *chkAspectRatio = new QCheckBox("Maintain aspect ratio", &window);
    // The lambdas capture this and read picture at each signal, so every handler scales against
    // this size.
    QSize picture;

    explicit Panel(QSize pictureSize) : picture(pictureSize)
    {
        cbQuick->setEditable(true);
        cbQuick->addItems({"10%", "25%", "50%", "75%", "100%"});
        // textEdited fires only for typing, not for text set by code, so quickSizeTyped runs only
        // on keystrokes and setEditText does not start it.
        QObject::connect(cbQuick->lineEdit(), &QLineEdit::textEdited,
                         [this] { ResizePanel::quickSizeTyped(controls(), picture); });
        QObject::connect(cbQuick, &QComboBox::activated,
                         [this](int i) { ResizePanel::quickSizePicked(controls(), i, picture); });
        // textChanged also fires when code writes a box. A handler that fills the other box
        // therefore starts that box's handler in turn, and the exchange stops once a write leaves
        // the text unchanged.
        QObject::connect(txtWidth, &QLineEdit::textChanged,
                         [this] { ResizePanel::sizeChanged(controls(), true, picture); });
        QObject::connect(txtHeight, &QLineEdit::textChanged,
                         [this] { ResizePanel::sizeChanged(controls(), false, picture); });
        ResizePanel::installKeyFilters(controls());
    }
    ResizePanel::Controls controls() { return {cbQuick, txtWidth, txtHeight, chkAspectRatio}; }
    QString size() const { return txtWidth->text() + "x" + txtHeight->text(); }
};

QString writeJpeg(const QString &path, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    // A picture that cannot be saved gives an empty string; the resize test ignores the result and
    // checks the stored size instead.
    return image.save(path, "jpeg") ? path : QString();
}

struct ResizeCase
{
    // kind picks the file set-up (jpeg, readonly or missing), width is the typed width, message
    // and title are the expected box texts, and stored is the size read back afterwards.
    QString kind, width, message, title;
    QSize stored;
};

} // namespace

Q_DECLARE_METATYPE(ResizeCase)

class TestResizePanel : public QObject
{
    Q_OBJECT
private slots:
    // A test may install a responder that captures a local list; resetting it after every function
    // keeps a later message from reaching a destroyed capture.
    void cleanup() { MsgBox::setResponder({}); }

    void leadingNumberReadsThePrefix_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("percent sign") << "75%" << 75.0;
        QTest::newRow("leading blanks") << "   50" << 50.0;
        QTest::newRow("fraction") << "12.5x" << 12.5;
        QTest::newRow("negative") << "-5%" << -5.0;
        // The prefix is read as a floating number, exponent included, and the rest is ignored;
        // text with no leading number reads as 0.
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
        // 50% of 333 is 166.5, which goes to the even 166; 75% gives 249.75, so 250; 25% gives
        // 83.25, so 83.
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
        // A picked item and the same text typed must give the same pixels.
        QCOMPARE(ResizePanel::scaledPixels(*ResizePanel::pickedPercentage(item), side), pixels);
        QCOMPARE(ResizePanel::scaledPixels(ResizePanel::typedPercentage(item), side), pixels);
    }

    void coupledSizeFollowsTheProportions_data()
    {
        QTest::addColumn<QString>("changed");
        QTest::addColumn<int>("changedSide");
        QTest::addColumn<int>("otherSide");
        QTest::addColumn<QString>("other"); // "-" for: the other box keeps its text
        // The other side is changed x otherSide / changedSide, rounded: 500 x 333 / 1000 = 166.5
        // gives 166, and 166 x 1000 / 333 = 498.498 gives 498.
        QTest::newRow("width to height") << "500" << 1000 << 333 << "166";
        QTest::newRow("height to width") << "166" << 333 << 1000 << "498";
        // -5 x 333 / 1000 = -1.665 becomes -2, so the sign is kept and the value is rounded, not
        // cut to -1.
        QTest::newRow("negative") << "-5" << 1000 << 333 << "-2";
        QTest::newRow("empty") << "" << 1000 << 333 << "-";
        QTest::newRow("not a number") << "12a" << 1000 << 333 << "-";
        QTest::newRow("no picture") << "500" << 0 << 0 << "-";
        // A value above 32767 gives no text, while 32767 itself is still accepted.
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

    void pickingAQuickSize_data()
    {
        QTest::addColumn<bool>("keepAspect");
        QTest::addColumn<QString>("size");
        QTest::newRow("free") << false << "500x166";
        // Width 500 makes the height 166; height 166 makes the width 498; width 498 gives 165.8,
        // written as 166 again. The text does not change, so the exchange ends at 498x166.
        QTest::newRow("coupled boxes come to rest") << true << "498x166";
    }
    void pickingAQuickSize()
    {
        QFETCH(bool, keepAspect);
        QFETCH(QString, size);
        Panel panel({1000, 333});
        panel.chkAspectRatio->setChecked(keepAspect);
        panel.cbQuick->setCurrentIndex(2);
        emit panel.cbQuick->activated(2);
        QCOMPARE(panel.size(), size);
    }

    void typingAbove100LeavesItSelected()
    {
        Panel panel({640, 480});
        // The edit text is cleared first so the typed keys make up the whole text.
        panel.cbQuick->setEditText("");
        QTest::keyClicks(panel.cbQuick->lineEdit(), "15");
        QCOMPARE(panel.size(), "96x72");
        QTest::keyClicks(panel.cbQuick->lineEdit(), "0");
        // Typing 0 makes 150. Above 100 the box is set back to 100 and selected, and the size
        // returns to the full 640 x 480 (15% had given 96 x 72).
        QCOMPARE(panel.cbQuick->currentText(), "100");
        QCOMPARE(panel.cbQuick->lineEdit()->selectedText(), "100");
        QCOMPARE(panel.size(), "640x480");
    }

    void keyFiltersDiscardOtherCharacters()
    {
        Panel panel({100, 100});
        // Only digits survive: letters, the minus sign and the point are dropped, while Backspace
        // still edits.
        QTest::keyClicks(panel.txtWidth, "1a2-3.");
        QCOMPARE(panel.txtWidth->text(), "123");
        QTest::keyClick(panel.txtWidth, Qt::Key_Backspace);
        QCOMPARE(panel.txtWidth->text(), "12");
        QTest::keyClicks(panel.txtHeight, "x");
        QCOMPARE(panel.txtHeight->text(), "");

        // acceptsQuickKey depends on the current text too: Backspace is accepted with 100% but
        // refused with 150, and % is refused with 10.
        QVERIFY(ResizePanel::acceptsQuickKey(u'\b', "100%"));
        QVERIFY(!ResizePanel::acceptsQuickKey(u'\b', "150"));
        QVERIFY(!ResizePanel::acceptsQuickKey(u'%', "10"));
    }

    void aspectOptionIsStoredAtTheClick()
    {
        QCheckBox box;
        box.setChecked(true);
        ResizePanel::aspectRatioClicked(&box);
        // The settings file is read directly to show that the value was written at the click
        // itself.
        QFile file(Settings::settingsFilePath(Settings::ProgramName));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("[JPEG]\nResize=1"));
        box.setChecked(false);
        ResizePanel::aspectRatioClicked(&box);
        // A partly checked box is stored as 0, the same as an unchecked one, and restoring that 0
        // unchecks a checked box.
        box.setCheckState(Qt::PartiallyChecked);
        ResizePanel::aspectRatioClicked(&box);
        QCOMPARE(Settings::getSetting(Settings::ProgramName, "JPEG", "Resize"), "0");

        box.setChecked(true);
        ResizePanel::restoreAspectRatio(&box);
        QVERIFY(!box.isChecked());
        // A stored yes also restores a checked box, so restoring accepts values other than 1.
        Settings::saveSetting(Settings::ProgramName, "JPEG", "Resize", "yes");
        box.setChecked(true);
        ResizePanel::restoreAspectRatio(&box);
        QVERIFY(box.isChecked());
    }

    void resizeCommandReportsTheOutcome_data()
    {
        QTest::addColumn<ResizeCase>("c");
        // A 400 x 400 picture with width 200 and height 100 is stored as 200 x 100: the two given
        // sides are used as they are.
        QTest::newRow("resized") << ResizeCase{
            "jpeg", "200", "The picture is successfully resized.", "Glossmark 1.0", {200, 100}};
        QTest::newRow("read-only") << ResizeCase{
            "readonly", "200", " The file is read-only.", "Error", {400, 400}};
        QTest::newRow("empty width") << ResizeCase{
            "jpeg", "", " The picture could not be resized.", "Error", {400, 400}};
        // For a file that does not exist, QImageReader reports an invalid size of -1 x -1.
        QTest::newRow("missing") << ResizeCase{"missing", "200", " File not found.", "Error", {-1, -1}};
    }
    void resizeCommandReportsTheOutcome()
    {
        QFETCH(ResizeCase, c);
        QTemporaryDir dir;
        const QString path = dir.filePath("photo.jpg");
        if (c.kind != "missing") writeJpeg(path, {400, 400});
        // With owner read only, the resize cannot write the file and its 400 x 400 stays.
        if (c.kind == "readonly") QFile::setPermissions(path, QFile::ReadOwner);
        QList<MsgBox::Call> calls;
        // The responder logs each message and answers Ok, so no box is shown during the test.
        MsgBox::setResponder([&calls](const MsgBox::Call &call) {
            calls.append(call);
            return MsgBox::Ok;
        });
        ResizePanel::resizePicture(path, c.width, "100");
        // Each outcome gives exactly one message, and each uses the Information style, errors
        // included.
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls[0].prompt, c.message);
        QCOMPARE(calls[0].title, c.title);
        QCOMPARE(calls[0].style, MsgBox::Information);
        QCOMPARE(QImageReader(path).size(), c.stored);
    }
};

QTEST_MAIN(TestResizePanel)
#include "tst_resizepanel.moc"
