// ThumbnailOptionsWindow: the Comments text last read and the picture chosen in the window that opened it,
// as they were when the window opened.
#pragma once

#include "core/picturebudget.h"
#include "main/sharedstate.h"

#include <QWidget>

class PictureBox;
class StyledButton;
class TagTextBox;

class ThumbnailOptionsWindow : public QWidget
{
    Q_OBJECT
public:
    // The Comments text is the one last read as the window is made; the picture is decoded within budget.
    ThumbnailOptionsWindow(PictureBudget::Budget &budget, std::shared_ptr<SharedState> shared,
                           QWidget *parent = nullptr);

    TagTextBox *commentText() const { return m_commentText; }
    PictureBox *pictureBox() const { return m_pictureBox; }
    // The picture fitted into the box; a file that is no picture (or is gone) leaves the box empty.
    void showPicture(const QString &path);

private:
    PictureBudget::Budget &m_pictureBudget;
    TagTextBox *m_commentText = nullptr;
    PictureBox *m_pictureBox = nullptr;
    StyledButton *m_okButton = nullptr;
};
