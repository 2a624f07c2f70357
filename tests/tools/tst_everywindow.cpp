// Tests over every window of the program: its texts fit at the default and at a larger application font; and
// over the tool windows that work through a folder: their progress bar at rest, during a run and after it.
#include "controls/progressbar/styledprogressbar.h"
#include "controls/schemebutton/schemebutton.h"
#include "controls/styledbutton/styledbutton.h"
#include "core/imagefile.h"
#include "main/main_helpers.h"
#include "main/mainwindow.h"
#include "platform/folderbrowser.h"
#include "platform/forms.h"
#include "platform/settings.h"
#include "tools/thumbnailgrid.h"
#include "tools/thumbnailwindow.h"
#include "tools/toolfactories.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolBar>

using namespace MainWindowFixture;

namespace {

// Every window, each shown from its factory (one left out would leave its command silently doing nothing);
// whether it is placed by its design geometry alone (the others fit their controls to the room left by a
// toolbar or to the screen), and the button that shows the rest of it, if any.
const struct
{
    const char *name;
    bool designed;
    const char *expander = nullptr;
} Windows[] = {
    {"MainWindow", true},
    {"AboutWindow", true},
    {"SettingsWindow", true},
    {"DateTimeDialog", true},
    {"FindReplaceDialog", true, "replaceButton"},
    {"ClearDialog", true},
    {"RenameFileDialog", true},
    {"FullScreenView", false},
    {"CommentSearchWindow", true},
    {"SearchSettingsWindow", true},
    {"SearchResultsWindow", false},
    {"ThumbnailViewerWindow", false},
    {"ThumbnailOptionsWindow", true},
    {"BatchEditWindow", true},
    {"BatchResizeWindow", true},
};

// What a screen reader calls a window (control "") or a control in it: what the user sees it as.
const struct
{
    const char *window, *control, *name;
} Names[] = {
    {"MainWindow", "toolbar", "Commands"},
    {"MainWindow", "fileList", "Files"},
    {"MainWindow", "widthBox", "Width"}, // by its label
    {"BatchResizeWindow", "heightBox", "Height"},
    {"AboutWindow", "", "About Glossmark"},
    {"FullScreenView", "", "Full Screen"},
    {"RenameFileDialog", "nameBox", "File Name:"},
    {"FindReplaceDialog", "findWhatBox", "Find What:"},
    {"FindReplaceDialog", "directionBox", "Direction:"}, // a combo box, not by its item
    {"ThumbnailOptionsWindow", "pictureBox", "Preview"},
    {"ThumbnailViewerWindow", "scrollBar", "Scroll thumbnails"},
    {"ThumbnailViewerWindow", "progressToolbar/qt_toolbar_ext_button", "More"},
    {"DateTimeDialog", "formatList", "Available Date and Time Formats"},
};

// What a text needs beside it: a check box's or an option button's indicator and the gap after it.
int indicatorWidth(const QWidget *w)
{
    const bool check = qobject_cast<const QCheckBox *>(w);
    const QStyle *style = w->style();
    return style->pixelMetric(check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth, nullptr,
                              w) +
           style->pixelMetric(check ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing,
                              nullptr, w);
}

// The visible texts of a window a user reads whole (labels, check boxes and option buttons) that do not fit
// their control, each with its name, the text, its room and the room it needs.
QStringList cutTexts(const QWidget *window)
{
    QStringList cut;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window)) continue;
        QSize room, needed;
        QString text;
        const QFontMetrics metrics = w->fontMetrics();
        if (auto *label = qobject_cast<QLabel *>(w)) {
            text = label->textFormat() == Qt::PlainText
                       ? label->text()
                       : QTextDocumentFragment::fromHtml(label->text()).toPlainText();
            room = label->contentsRect().size();
            const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
            needed = metrics.boundingRect(QRect(QPoint(), room), flags, text).size();
        } else if (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w)) {
            text = static_cast<QAbstractButton *>(w)->text();
            room = w->size();
            needed =
                QSize(indicatorWidth(w) + metrics.horizontalAdvance(QString(text).remove(QLatin1Char('&'))),
                      metrics.height());
        }
        if (text.isEmpty() || (needed.width() <= room.width() && needed.height() <= room.height())) continue;
        QDebug(&cut.emplaceBack()).nospace()
            << w->objectName() << " " << text << " has " << room << ", needs " << needed;
    }
    return cut;
}

// The visible controls of a window that lie partly outside it or outside the control holding them, and the
// labels whose text runs into another control or touches it, each as "name: why".
QStringList misplaced(const QWidget *window)
{
    QStringList wrong;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window) || w->objectName().isEmpty() ||
            w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const QWidget *holder = w->parentWidget();
        if (!holder->rect().contains(w->geometry()))
            wrong << QStringLiteral("%1: outside %2").arg(w->objectName(), holder->objectName());
        auto *label = qobject_cast<QLabel *>(w);
        if (!label || label->textFormat() == Qt::RichText) continue;
        // The text's own width and two pixels beyond it, where a label's text ends.
        const QRect text(
            label->pos() + label->contentsRect().topLeft(),
            QSize(label->fontMetrics().horizontalAdvance(label->text()) + 2, label->contentsRect().height()));
        for (QWidget *other : holder->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            // Panels laid over one another share their place.
            if (other != w && other->isVisibleTo(window) && other->geometry() != w->geometry() &&
                other->geometry().intersects(text))
                wrong << QStringLiteral("%1: text runs into %2").arg(w->objectName(), other->objectName());
    }
    return wrong;
}

// The nodes of a window's accessible tree that a screen reader announces without a name: those a user can
// reach or that show something, each as "role objectName"; and the lines it would read out, which hold
// nothing and are nothing to a user. Containers, scroll bars and menus are announced by their role.
QStringList unnamedNodes(QAccessibleInterface *node)
{
    QStringList unnamed;
    if (!node || !node->isValid() || node->state().invisible) return unnamed;
    static const QList<QAccessible::Role> silent{QAccessible::ScrollBar, QAccessible::MenuBar,
                                                 QAccessible::PopupMenu, QAccessible::Separator,
                                                 QAccessible::ColumnHeader};
    const bool reached = node->state().focusable || node->role() == QAccessible::Window ||
                         node->role() == QAccessible::Dialog || node->role() != QAccessible::Client;
    if ((reached && !silent.contains(node->role()) && node->text(QAccessible::Name).trimmed().isEmpty()) ||
        (node->role() == QAccessible::Border && node->childCount() == 0)) {
        const QObject *object = node->object();
        unnamed << QStringLiteral("%1 %2").arg(node->role()).arg(object ? object->objectName() : QString());
    }
    for (int i = 0; i < node->childCount(); ++i)
        unnamed << unnamedNodes(node->child(i));
    return unnamed;
}

// The flat bar the tool windows draw, filled to percent: a white bar in white, in green a light green frame
// around a lighter fill.
QImage flatBar(QSize size, int percent, quint32 bgr)
{
    const bool white = bgr == 0xFFFFFF;
    QImage bar(size, QImage::Format_RGB32);
    bar.fill(Qt::white);
    QPainter painter(&bar);
    painter.setPen(white ? Qt::white : QColor(0x64, 0xFF, 0x64));
    painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
    painter.fillRect(1, 1, qRound(percent / 100.0 * size.width()) - 1, size.height() - 2,
                     white ? Qt::white : QColor(0xB4, 0xFF, 0xB4));
    return bar;
}

// The pictures a bar shows as the program runs, each with its percentage: one for each percentage it shows
// when the program hands an event to a window.
class BarPictures : public QObject
{
public:
    explicit BarPictures(const StyledProgressBar *bar) : m_bar(bar) { qApp->installEventFilter(this); }
    QList<std::pair<int, QImage>> pictures;

protected:
    bool eventFilter(QObject *, QEvent *) override
    {
        if (pictures.isEmpty() || pictures.last().first != m_bar->percentage())
            pictures.append({m_bar->percentage(), m_bar->backBuffer().surface().image().copy(m_bar->rect())});
        return false;
    }

private:
    const StyledProgressBar *m_bar;
};

} // namespace

class TestEveryWindow : public QObject
{
    Q_OBJECT
    AppContext app_; // the application object that holds the windows and the seams the test sets
    Record record_;
    QFont defaultFont_;

    // The window as the program shows it, in the application font at these points (0: the default), with
    // the main window open on one picture.
    QWidget *show(const QString &window, double points = 0)
    {
        if (points > 0) {
            QFont font = defaultFont_;
            font.setPointSizeF(points);
            QApplication::setFont(font);
        }
        MainWindow *main = openWith(app_, pictures({"a.jpg"}));
        QWidget *shown =
            window == QLatin1String("MainWindow") ? main : app_.windows.form(windowNamed(window));
        if (!shown) return nullptr;
        shown->show();
        return QTest::qWaitForWindowExposed(shown) ? shown : nullptr;
    }

private slots:
    void initTestCase()
    {
        defaultFont_ = QApplication::font();
        QCOMPARE(std::size(Windows), size_t(Forms::WindowCount));
    }
    void init()
    {
        record(app_, record_);
        ToolFactories::registerToolLibrary(app_);
    }
    void cleanup()
    {
        reset(app_);
        QApplication::setFont(defaultFont_);
        app_.screenRoom = QSize();
        app_.screenScale = 0;
    }

    // At 13.5 points everything a window places is half as large again as at 9, so its texts fit as they did;
    // where that would be larger than the screen, the window fits the screen and its texts still fit. So too
    // on a screen of 144 dpi, whose room is two thirds as many of the desktop's pixels, and at twice the
    // pixels, where the main window's room is too narrow for its texts in the application font.
    void grownByTheFontTextsFit_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("designed");
        QTest::addColumn<QString>("expander");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<double>("scale");
        for (const auto &window : Windows)
            QTest::newRow(window.name) << QString::fromLatin1(window.name) << window.designed
                                       << QString::fromLatin1(window.expander) << QSize(1920, 1200) << 1.0;
        QTest::newRow("MainWindow on 1280 x 1024")
            << "MainWindow" << false << QString() << QSize(1280, 1024) << 1.0;
        QTest::newRow("ThumbnailViewerWindow on 800 x 600")
            << "ThumbnailViewerWindow" << false << QString() << QSize(800, 600) << 1.0;
        for (const auto &window : Windows) {
            if (window.name == std::string_view("FullScreenView")) continue; // the screen itself
            QTest::addRow("%s at 144 dpi on 1280 x 1024", window.name)
                << QString::fromLatin1(window.name) << false << QString::fromLatin1(window.expander)
                << QSize(853, 682) << 1.5;
            QTest::addRow("%s at twice the pixels on 1280 x 1024", window.name)
                << QString::fromLatin1(window.name) << false << QString::fromLatin1(window.expander)
                << QSize(640, 512) << 2.0;
        }
    }
    void grownByTheFontTextsFit()
    {
        QFETCH(QString, window);
        QFETCH(bool, designed);
        QFETCH(QString, expander);
        QFETCH(QSize, screen);
        QFETCH(double, scale);
        app_.screenRoom = screen;
        app_.screenScale = scale;
        QHash<QString, QRect> atDefault;
        for (double points : scale > 1 ? QList<double>{9.0} : QList<double>{9.0, 13.5}) {
            QWidget *shown = show(window, points);
            QVERIFY(shown);
            if (points > 9 || scale > 1)
                QVERIFY(QRect(QPoint(), screen).contains(QRect(QPoint(), shown->frameSize())));
            QStringList cut = cutTexts(shown) + misplaced(shown);
            if (!expander.isEmpty()) {
                emit shown->findChild<StyledButton *>(expander)->Click();
                cut << cutTexts(shown) + misplaced(shown);
            }
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String(", "))));
            // The Find window shows both its check boxes (inside it, as checked above).
            if (window == QLatin1String("FindReplaceDialog"))
                for (const char *box : {"matchCaseBox", "wholeWordBox"})
                    QVERIFY2(shown->findChild<QCheckBox *>(box)->isVisible(), box);
            // The Date & Time list shows every format whole, without scrolling.
            if (window == QLatin1String("DateTimeDialog")) {
                auto *list = shown->findChild<QListWidget *>("formatList");
                QVERIFY(list && list->count() >= 15);
                for (int i = 0; i < list->count(); ++i)
                    QVERIFY2(list->viewport()->rect().contains(list->visualItemRect(list->item(i))),
                             qPrintable(list->item(i)->text()));
            }
            auto *main = qobject_cast<QMainWindow *>(shown);
            QWidget *client = main ? main->centralWidget() : shown;
            QList<QWidget *> placed = client->findChildren<QWidget *>();
            if (!main) placed << shown;
            for (QWidget *w : std::as_const(placed)) {
                if (!designed || w->objectName().isEmpty() ||
                    w->objectName().startsWith(QLatin1String("qt_")))
                    continue;
                const QRect now(w == shown ? QPoint() : w->pos(), w->size());
                if (points == 9.0) {
                    atDefault.insert(w->objectName(), now);
                    continue;
                }
                const QRect was = atDefault.value(w->objectName());
                // Each edge lies half as far again, within the pixel it is rounded to, or within a twentieth
                // where it follows a text's width (which does not grow quite in step with its font).
                const auto near = [](int now, int was) {
                    return qAbs(now - was * 1.5) <= qMax(1.0, was / 20.0);
                };
                QString moved;
                QDebug(&moved).nospace() << w->objectName() << " was " << was << ", is " << now;
                QVERIFY2(near(now.left(), was.left()) && near(now.top(), was.top()) &&
                             near(now.x() + now.width(), was.x() + was.width()) &&
                             near(now.y() + now.height(), was.y() + was.height()),
                         qPrintable(moved));
            }
            reset(app_);
            record(app_, record_);
        }
    }

    // The thumbnail windows' count and progress bar stay in sight at the window's default and smallest size,
    // also where a larger font grows them; at the default size, so does every toolbar button. The viewer's
    // thumbnails fill their cells at either font.
    void countAndProgressStayInSight_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("smallest");
        QTest::addColumn<double>("points");
        for (const char *window : {"SearchResultsWindow", "ThumbnailViewerWindow"}) {
            QTest::addRow("%s at its default size", window) << QString::fromLatin1(window) << false << 9.0;
            QTest::addRow("%s at its smallest size", window) << QString::fromLatin1(window) << true << 9.0;
            QTest::addRow("%s at its smallest size, 13.5 pt", window)
                << QString::fromLatin1(window) << true << 13.5;
        }
    }
    void countAndProgressStayInSight()
    {
        QFETCH(QString, window);
        QFETCH(bool, smallest);
        QFETCH(double, points);
        QWidget *shown = show(window, points);
        QVERIFY(shown);
        if (smallest) {
            shown->resize(1, 1); // the window grows back to its smallest size
            QTRY_VERIFY(shown->width() > 1 && shown->height() > 1);
            QCOMPARE(shown->frameGeometry().width(), qRound(346 * points / 9));
        }
        auto *toolbar = shown->findChild<QToolBar *>("toolbar");
        // Every button shows its picture in the whole icon square, so the captions stand in one line.
        for (QAction *button : toolbar->actions()) {
            QVERIFY2(smallest || toolbar->widgetForAction(button)->isVisible(), qPrintable(button->text()));
            QCOMPARE(button->icon().pixmap(toolbar->iconSize()).size(), toolbar->iconSize());
        }
        for (const char *name : {"countLabel", "progressBar"}) {
            auto *shownControl = control<QWidget>(shown, name);
            QVERIFY2(shownControl->isVisible(), name);
            const QRect where(shownControl->mapTo(shown, QPoint()), shownControl->size());
            QVERIFY2(shown->rect().contains(where), name);
        }
        if (window != QLatin1String("ThumbnailViewerWindow")) return;
        // A thumbnail fills its cell: a tall picture shows from the cell's top to its bottom, with no frame
        // line of the box it was drawn in and no face colour above or below it.
        Fixtures::writePicture(path("tall.jpg"), 200, 400, Qt::green);
        app_.folderBrowserResponder = [](const QString &, const QString &) { return path(""); };
        control<QAction>(shown, "Browse")->trigger();
        QTRY_VERIFY(!qobject_cast<ThumbnailWindow *>(shown)->isRebuilding());
        const QImage tall = control<ThumbnailButton>(shown, "thumbnail1")->grab().toImage();
        // Clear of the button's border and of the focus frame.
        for (int y = 5; y < tall.height() - 5; ++y) {
            const QColor pixel = tall.pixelColor(tall.width() / 2, y);
            QVERIFY2(pixel.green() > 150 && pixel.red() < 100, qPrintable(QString::number(y)));
        }
    }

    // Each tool window's bar is white at rest, fills in green file by file and ends full and green, or white
    // and empty where the run was stopped.
    void progressBarsShowTheRun_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("stopped");
        QTest::newRow("SearchResultsWindow") << "SearchResultsWindow" << false;
        QTest::newRow("ThumbnailViewerWindow") << "ThumbnailViewerWindow" << false;
        QTest::newRow("BatchEditWindow") << "BatchEditWindow" << true;
        QTest::newRow("BatchResizeWindow") << "BatchResizeWindow" << true;
    }
    void progressBarsShowTheRun()
    {
        QFETCH(QString, window);
        QFETCH(bool, stopped);
        const QStringList photos = pictures({"photos/a.jpg", "photos/b.jpg", "photos/c.jpg"});
        for (const QString &photo : photos)
            QVERIFY(ImageFile::writeXpTag(photo, ImageFile::XPComment, "sunset"));
        QWidget *shown = show(window);
        QVERIFY(shown);
        auto *bar = control<StyledProgressBar>(shown, "progressBar");
        const QImage atRest = bar->backBuffer().surface().image().copy(bar->rect());
        QCOMPARE(atRest, flatBar(bar->size(), 0, 0xFFFFFF));

        const BarPictures seen(bar);
        record_.answer = MsgBox::Yes;
        if (window == QLatin1String("SearchResultsWindow")) {
            QWidget *search = app_.windows.form(Forms::Window::CommentSearch);
            search->show();
            control<QLineEdit>(search, "folderBox")->setText(path("photos"));
            control<QLineEdit>(search, "keywordsBox")->setText("sunset");
            QTest::mouseClick(control<SchemeButton>(search, "searchButton"), Qt::LeftButton);
        } else if (window == QLatin1String("ThumbnailViewerWindow")) {
            app_.folderBrowserResponder = [](const QString &, const QString &) { return path("photos"); };
            control<QAction>(shown, "Browse")->trigger();
        } else {
            const bool edit = window == QLatin1String("BatchEditWindow");
            control<QLineEdit>(shown, edit ? "folderBox" : "sourceBox")->setText(path("photos"));
            if (!edit) {
                QVERIFY(QDir().mkpath(path("resized")));
                control<QLineEdit>(shown, "destinationBox")->setText(path("resized"));
                control<QLineEdit>(shown, "widthBox")->setText("8");
                control<QLineEdit>(shown, "heightBox")->setText("6");
            }
            emit control<StyledButton>(shown, edit ? "startButton" : "resizeButton")->Click();
            emit control<StyledButton>(shown, "stopButton")->Click();
        }
        if (stopped)
            QTRY_VERIFY(!control<StyledButton>(shown, "stopButton")->isEnabled());
        else
            QTRY_COMPARE(bar->percentage(), 100);
        const QImage after = bar->backBuffer().surface().image().copy(bar->rect());
        const QList<std::pair<int, QImage>> &pictures = seen.pictures;

        const auto during = std::find_if(pictures.cbegin(), pictures.cend(),
                                         [](const auto &picture) { return picture.first > 0; });
        QVERIFY(during != pictures.cend() && during->first < 100);
        QCOMPARE(during->second, flatBar(bar->size(), during->first, 0xFF00));
        QCOMPARE(after, stopped ? atRest : flatBar(bar->size(), 100, 0xFF00));
    }

    // A check box stores its setting however it is ticked: by a click, or by an assistive tool's Toggle.
    void checkBoxesStoreTheirSetting_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("setting"); // section/key
        QTest::addColumn<bool>("byAssistiveTool");
        const struct
        {
            const char *window, *box, *setting;
        } boxes[] = {
            {"MainWindow", "keepAspectBox", "JPEG/Resize"},
            {"SettingsWindow", "includeSubfoldersBox", "settings/subfolder"},
            {"CommentSearchWindow", "caseSensitiveBox", "case/sensitive"},
            {"BatchResizeWindow", "includeSubfoldersBox", "Check/subfolder"},
        };
        for (const auto &b : boxes)
            for (bool byTool : {false, true})
                QTest::addRow("%s %s, %s", b.window, b.box, byTool ? "toggled by a tool" : "clicked")
                    << QString::fromLatin1(b.window) << QString::fromLatin1(b.box)
                    << QString::fromLatin1(b.setting) << byTool;
    }
    void checkBoxesStoreTheirSetting()
    {
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(QString, setting);
        QFETCH(bool, byAssistiveTool);
        QWidget *shown = show(window);
        QVERIFY(shown);
        auto *checkBox = control<QCheckBox>(shown, qPrintable(box));
        const QString section = setting.section(QLatin1Char('/'), 0, 0),
                      key = setting.section(QLatin1Char('/'), 1);
        for (const char *stored : {"1", "0"}) {
            if (byAssistiveTool) {
                QAccessibleActionInterface *actions =
                    QAccessible::queryAccessibleInterface(checkBox)->actionInterface();
                QVERIFY(actions);
                actions->doAction(QAccessibleActionInterface::toggleAction());
            } else {
                QTest::mouseClick(checkBox, Qt::LeftButton);
            }
            QCOMPARE(Settings::getSetting(Settings::ProgramName, section, key), QString::fromLatin1(stored));
        }
    }

    // Every window, and each control in it a user reaches, is announced with a name: where it matters, the
    // name the user sees it by.
    void everythingReachedIsNamed_data() { grownByTheFontTextsFit_data(); }
    void everythingReachedIsNamed()
    {
        QFETCH(QString, window);
        QWidget *shown = show(window);
        QVERIFY(shown);
        QAccessibleInterface *top = QAccessible::queryAccessibleInterface(shown);
        QVERIFY(top->role() == QAccessible::Window || top->role() == QAccessible::Dialog);
        const QStringList unnamed = unnamedNodes(top);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1String(", "))));
        for (const auto &[in, control, name] : Names) {
            if (window != QLatin1String(in)) continue;
            QObject *named = shown;
            for (const QString &part : QString(control).split('/', Qt::SkipEmptyParts))
                named = named ? named->findChild<QObject *>(part) : nullptr;
            QVERIFY2(named, control);
            QCOMPARE(QAccessible::queryAccessibleInterface(named)->text(QAccessible::Name), QString(name));
        }
    }
};

QTEST_MAIN(TestEveryWindow)
#include "tst_everywindow.moc"
