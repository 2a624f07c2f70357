// FullScreenView: one picture alone on a black screen, fitted to the screen, until Esc.
#pragma once

#include "core/picturebudget.h"
#include "platform/forms.h"

#include <QImage>
#include <QWidget>
#include <functional>

class QLabel;

class FullScreenView : public QWidget
{
    Q_OBJECT
public:
    // Shows the picture file `previewFilePath`, decoded within budget. The screen's size in pixels and its
    // twips per pixel default to the primary screen's.
    FullScreenView(PictureBudget::Budget &budget, const QString &previewFilePath, QSize screenPixels = {},
                   int twipsPerPixel = 0, QWidget *parent = nullptr);

    // The factory the application registers for Forms::Window::FullScreen; the path is read when the window
    // is built.
    static Forms::Factory factory(PictureBudget::Budget &budget, std::function<QString()> previewFilePath);

    // Opens the registered view on the picture file, handing the picture over directly (the clipboard stays
    // the user's): it stands in where the new view cannot show the file. False, with nothing opened, when the
    // file cannot be loaded or no view is registered.
    static bool openOn(Forms::Registry &windows, PictureBudget::Budget &budget, const QString &path);

    // The picture scaled into the screen, whose size is taken in twips at a fixed 15 twips per pixel. The
    // size it takes is that of ownSize, where the picture was reduced from that as it was decoded.
    static QImage fitImageToScreen(const QImage &picture, QSizeF screenTwips, QSize ownSize = {});

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showPicture(PictureBudget::Budget &budget, const QString &previewFilePath, QSize screenPixels,
                     int twipsPerPixel);
    // The picture at its own size at the screen's top left, while the file itself cannot be shown.
    void showStandIn(const QImage &standIn);

    QLabel *m_picture = nullptr;
};
