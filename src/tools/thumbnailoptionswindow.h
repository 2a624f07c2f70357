// ThumbnailOptionsWindow: the Comments text last read and the picture of the tag file, as they were when
// the window opened.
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
    // The picture is decoded within budget.
    ThumbnailOptionsWindow(PictureBudget::Budget &budget, std::shared_ptr<SharedState> shared,
                           QWidget *parent = nullptr);

    TagTextBox *commentText() const { return m_commentText; }
    PictureBox *pictureBox() const { return m_pictureBox; }

private:
    void showTagFilePicture();

    PictureBudget::Budget &m_pictureBudget;
    std::shared_ptr<SharedState> m_shared;
    TagTextBox *m_commentText = nullptr;
    PictureBox *m_pictureBox = nullptr;
    StyledButton *m_okButton = nullptr;
};
