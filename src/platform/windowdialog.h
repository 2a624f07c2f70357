// WindowDialog: a modal dialog made on the heap with the window it is opened from as its parent. A window
// that goes away while the dialog is open takes the dialog along; what opened it then sees it gone and no
// longer touches it.
#pragma once

#include <QDialog>
#include <QPointer>
#include <utility>

template <class Dialog> class WindowDialog
{
public:
    template <class... Args>
    explicit WindowDialog(Args &&...args) : m_dialog(new Dialog(std::forward<Args>(args)...))
    {
    }
    ~WindowDialog() { delete m_dialog.data(); }
    WindowDialog(const WindowDialog &) = delete;
    WindowDialog &operator=(const WindowDialog &) = delete;

    Dialog &operator*() const { return *m_dialog; }
    // False once the dialog's window took it along.
    bool alive() const { return !m_dialog.isNull(); }
    // Shows the dialog modally: true where the user accepted it and it is still there to be read.
    bool runModal() const { return m_dialog->exec() == QDialog::Accepted && alive(); }

private:
    QPointer<Dialog> m_dialog;
};
