#include "ButtonsOnlyDialog.h"

#include <QCloseEvent>

void ButtonsOnlyDialog::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

void ButtonsOnlyDialog::showEvent(QShowEvent* event)
{
    // A disabled parent disables its child windows too; this one must still be answered.
    setEnabled(true);
    QDialog::showEvent(event);
}
