// StyledButtonAbout: the styled button's about box, a panel of the button that becomes a top-most window of
// its own, with the button's name, version and credits and a drawn Close button; any click hides it.
#pragma once

#include "controls/common/gdisurface.h"

#include <QWidget>

class StyledButtonAbout : public QWidget
{
    Q_OBJECT
public:
    // A hidden panel of the button, out of its sight.
    explicit StyledButtonAbout(QWidget *button);

    // Shows the panel as a top-most window captioned "About StyledButton " and the version.
    void showAbout(const QString &version);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void drawPanel();
    void drawCloseButton(bool pressed);

    GdiSurface m_surface;
    QString m_version;
    bool m_pressed = false;
};
