// AboutWindow: the about window, without a title bar; any key, a click on its frame or Close ends it.
#pragma once

#include <QWidget>

class QFrame;
class QLabel;
class StyledButton;

class AboutWindow : public QWidget
{
    Q_OBJECT
public:
    explicit AboutWindow(QWidget *parent = nullptr);

    // The maker's web page, shown on the window and opened by a click on it.
    static const QString WebAddress;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void openWebAddress();

    QFrame *m_frame = nullptr;
    QLabel *m_productLabel = nullptr;
    QLabel *m_versionLabel = nullptr;
    QLabel *m_companyLabel = nullptr;
    QLabel *m_webAddressLabel = nullptr;
    StyledButton *m_closeButton = nullptr;
};
