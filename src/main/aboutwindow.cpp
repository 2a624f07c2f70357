// AboutWindow: product, version and maker, with the maker's web page one click away.
#include "main/aboutwindow.h"

#include "main/dialogcontrols.h"
#include "platform/shell.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>

const QString AboutWindow::WebAddress = QStringLiteral("https://www.quorvale.com/glossmark");

namespace {

QLabel *addLabel(QWidget *parent, const char *name, const QString &text, int top, int pointSize)
{
    auto *label = DialogControls::placed(new QLabel(text, parent), QString::fromLatin1(name), 360, top, 4440,
                                         pointSize * 30);
    QFont font = label->font();
    font.setPointSize(pointSize);
    label->setFont(font);
    return label;
}

// A key that types a character ends the window, wherever the focus is.
bool typesACharacter(const QEvent *event)
{
    return event->type() == QEvent::KeyPress && !static_cast<const QKeyEvent *>(event)->text().isEmpty();
}

} // namespace

AboutWindow::AboutWindow(QWidget *parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    TwipsGeometry::setFixedSize(this, 5400, 3300);
    Frame1 = DialogControls::placed(new QFrame(this), QStringLiteral("Frame1"), 120, 60, 5160, 3135);
    Frame1->setFrameShape(QFrame::Box);

    lblCompanyProduct = addLabel(Frame1, "lblCompanyProduct", QStringLiteral("Glossmark"), 360, 18);
    lblVersion = addLabel(Frame1, "lblVersion", QStringLiteral("Version 1.0"), 1080, 10);
    lblCompany = addLabel(Frame1, "lblCompany", QStringLiteral("Quorvale Inc."), 1500, 10);
    lblWarning = addLabel(Frame1, "lblWarning", QString(), 1920, 10);
    lblWarning->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(WebAddress));
    lblWarning->setTextInteractionFlags(Qt::NoTextInteraction);
    lblWarning->setCursor(Qt::PointingHandCursor);

    StyledButton1 = DialogControls::addButton(Frame1, QStringLiteral("StyledButton1"),
                                              QStringLiteral("Close"), 3720, 2580, 1215, 375);
    connect(StyledButton1, &StyledButton::Click, this, &QWidget::close);

    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
}

void AboutWindow::lblWarning_Click()
{
    Shell::open(WebAddress);
}

bool AboutWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (typesACharacter(event)) {
        close();
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        // A label's click stays with it, so that only the frame itself closes the window.
        if (qobject_cast<QLabel *>(watched)) {
            if (watched == lblWarning) lblWarning_Click();
            return true;
        }
        if (watched == Frame1) close();
    }
    return QWidget::eventFilter(watched, event);
}

void AboutWindow::keyPressEvent(QKeyEvent *event)
{
    if (typesACharacter(event)) close();
}
