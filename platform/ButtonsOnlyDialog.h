#pragma once

#include <QDialog>

// A dialog that ends only through its own buttons or timers (which call done()): Esc and a
// close from the system (Alt+F4, the window manager's close box) are refused. It takes input
// while it is shown even when the window it stands over has been disabled.
class ButtonsOnlyDialog : public QDialog
{
public:
    using QDialog::QDialog;

    // Esc does nothing.
    void reject() override {}

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
};
