// PictureBox: the preview: a picture drawn at the box's top left on white.
#pragma once

#include "core/picture.h"

#include <QWidget>
#include <optional>

class PictureBox : public QWidget
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    const std::optional<Picture> &picture() const { return m_picture; }
    void setPicture(const std::optional<Picture> &picture);

signals:
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    std::optional<Picture> m_picture;
};
