// AboutWindow: product, version and maker, with the maker's web page one click away.
#include "main/aboutwindow.h"

#include "main/dialogcontrols.h"
#include "platform/shell.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>

// The same address is both the link's visible text and what openWebAddress opens.
const QString AboutWindow::WebAddress = QStringLiteral("https://www.quorvale.com/glossmark");

namespace {

QLabel *addLabel(QWidget *parent, const char *name, const QString &text, int top, int pointSize)
{
    // The label's height follows its point size: 18 points gives 540, and 10 points gives 300.
    auto *label = DialogControls::placed(new QLabel(text, parent), QString::fromLatin1(name), 360, top, 4440,
                                         pointSize * 30);
    QFont font = label->font();
    font.setPointSizeF(pointSize * Numeric::fontGrowth());
    label->setFont(font);
    return label;
}

// A key that types a character ends the window, wherever the focus is.
bool typesACharacter(const QEvent *event)
{
    // Keys that give no text, such as arrows or modifiers alone, leave the window open.
    return event->type() == QEvent::KeyPress && !static_cast<const QKeyEvent *>(event)->text().isEmpty();
}

} // namespace

AboutWindow::AboutWindow(QWidget *parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setAccessibleName(QStringLiteral("About Glossmark"));
    TwipsGeometry::setFixedSize(this, 5400, 3300);
    m_frame = DialogControls::placed(new QFrame(this), QStringLiteral("frame"), 120, 60, 5160, 3135);
    m_frame->setFrameShape(QFrame::Box);
    m_frame->setAccessibleName(QStringLiteral("Frame"));

    m_productLabel = addLabel(m_frame, "productLabel", QStringLiteral("Glossmark"), 360, 18);
    m_versionLabel = addLabel(m_frame, "versionLabel", QStringLiteral("Version 1.0"), 1080, 10);
    m_companyLabel = addLabel(m_frame, "companyLabel", QStringLiteral("Quorvale Inc."), 1500, 10);
    m_webAddressLabel = addLabel(m_frame, "webAddressLabel", QString(), 1920, 10);
    // The text is set after placing because the link markup uses %1 twice, as the target and as
    // the shown text.
    m_webAddressLabel->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(WebAddress));
    // The label does not follow the link itself; its mouse release reaches eventFilter, which
    // opens the address.
    m_webAddressLabel->setTextInteractionFlags(Qt::NoTextInteraction);
    m_webAddressLabel->setCursor(Qt::PointingHandCursor);

    m_closeButton = DialogControls::addButton(m_frame, QStringLiteral("closeButton"), QStringLiteral("Close"),
                                              3720, 2580, 1215, 375);
    connect(m_closeButton, &StyledButton::Click, this, &QWidget::close);

    // Only the children that exist now are filtered, so a character typed with focus on any of
    // them closes the window.
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
}

void AboutWindow::openWebAddress()
{
    Shell::open(WebAddress, this);
}

bool AboutWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (typesACharacter(event)) {
        close();
        // The key is consumed, so the focused control does not act on it as well.
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        // A label's click stays with it, so that only the frame itself closes the window.
        if (qobject_cast<QLabel *>(watched)) {
            if (watched == m_webAddressLabel) openWebAddress();
            return true;
        }
        // A click on the frame closes the window, and the event still goes on to the base filter.
        if (watched == m_frame) close();
    }
    return QWidget::eventFilter(watched, event);
}

void AboutWindow::keyPressEvent(QKeyEvent *event)
{
    // Other keys are dropped here rather than passed on to QWidget.
    if (typesACharacter(event)) close();
}
