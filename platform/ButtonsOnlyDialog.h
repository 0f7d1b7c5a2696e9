#pragma once

#include <QDialog>

// A dialog that ends only through its own buttons or timers (which call done()): Esc and a
// close from the system (Alt+F4, the window manager's close box) are refused.
class ButtonsOnlyDialog : public QDialog
{
public:
    using QDialog::QDialog;

    // Esc does nothing.
    void reject() override {}

protected:
    void closeEvent(QCloseEvent* event) override;
};
