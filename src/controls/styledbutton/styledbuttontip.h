// StyledButtonTip: the styled button's own tooltip window, a balloon or a rectangle with a title, an icon
// and colours of its own, shown whether or not the host window is active.
#pragma once

#include <QPainterPath>
#include <QString>
#include <QTimer>
#include <QWidget>

class StyledButtonTip : public QWidget
{
    Q_OBJECT
public:
    enum Icon { NoIcon = 0, Information = 1, Warning = 2, Error = 3 };

    // A top-level window owned by owner, gone with it.
    explicit StyledButtonTip(QWidget *owner, bool balloon);

    bool isBalloon() const { return m_balloon; }
    void setText(const QString &text);
    // Any title or icon gives the tip a title line.
    void setTitle(Icon icon, const QString &title);
    // Colours as 0x00BBGGRR; the tip's own ones until set.
    void setTextColour(quint32 colour);
    void setBackColour(quint32 colour);
    // Shows the tip with its top left, or the balloon's stem, at the point on the screen, for visibleFor
    // milliseconds.
    void showAt(const QPoint &globalPoint, int visibleFor);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void layOut();
    QPainterPath outline() const;
    QRect bodyRect() const;

    bool m_balloon = true;
    QString m_text;
    QString m_title;
    Icon m_icon = NoIcon;
    bool m_hasTitle = false;
    QTimer m_hideTimer;
};
