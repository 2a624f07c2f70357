// ThumbnailGrid: the scrolling grid of thumbnail buttons that both thumbnail windows show, and the
// two-colour progress panel of their status bars.
#pragma once

#include <QAbstractButton>
#include <QButtonGroup>
#include <QImage>
#include <QList>
#include <QWidget>

class QScrollBar;

// One thumbnail: a graphical option button that shows its picture centred and clipped to the button, and
// stays down while it is the checked one.
class ThumbnailButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit ThumbnailButton(QWidget *parent = nullptr);

    // The file reference the host gave it: a full path or a bare name.
    QString tag() const { return m_tag; }
    void setTag(const QString &tag) { m_tag = tag; }
    QImage picture() const { return m_picture; }
    void setPicture(const QImage &picture);

signals:
    // Checked by code or by an assistive tool, which raise no click.
    void checkedWithoutClick();
    void doubleClicked();

protected:
    void checkStateSet() override;
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QString m_tag;
    QImage m_picture;
};

// The viewport: a canvas of thumbnail buttons, one cell each, in as many columns as fit beside the vertical
// scroll bar. Button 0 always exists; a rebuild reuses it and makes the others anew.
class ThumbnailGrid : public QWidget
{
    Q_OBJECT
public:
    explicit ThumbnailGrid(QWidget *parent = nullptr);

    // The size of every button and the grid's pitch, 80 x 96 pixels at 96 dpi.
    static QSize cellSize();

    int count() const { return int(m_buttons.size()); }
    ThumbnailButton *button(int index) const { return m_buttons.value(index); }
    QString tag(int index) const;
    QWidget *canvas() const { return m_canvas; }
    QScrollBar *scrollBar() const { return m_scrollBar; }

    // The start of a rebuild: the canvas back at the top, one cell large and hidden, and every button but
    // button 0 removed.
    void removeThumbnails();
    // Gives button index (0 for the first, then the next new one) its picture and tag and shows it.
    void setThumbnail(int index, const QImage &thumbnail, const QString &tag);
    // Checks button 0, which counts as a click on it (as checking any button from outside does).
    void checkFirstThumbnail();
    // Member 0 hidden, unchecked and emptied: what a rebuild that made no thumbnail shows.
    void showNoThumbnail();
    // Moves the buttons into rows, sizes the canvas and sets the scroll range, back at the top.
    void layOut();

signals:
    void thumbnailClicked(int index);
    void thumbnailDoubleClicked(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    ThumbnailButton *addButton();
    void scrollTo(int value);

    QScrollBar *m_scrollBar = nullptr;
    QWidget *m_canvas = nullptr;
    QList<ThumbnailButton *> m_buttons;
    QButtonGroup m_group;
};

// The progress panel laid over the status bar's second panel: the file name in normal colours, and over
// the part that is done a highlight with the same text in highlight colours.
class ProgressPanel : public QWidget
{
    Q_OBJECT
public:
    explicit ProgressPanel(QWidget *parent = nullptr);

    int percent() const { return m_percent; }
    QString text() const { return m_text; }
    // Draws percent (0 to 100) and text.
    void showProgress(int percent, const QString &text);

signals:
    void updated(int percent, const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_percent = 0;
    QString m_text;
};
