#include "ButtonsOnlyDialog.h"

#include <QCloseEvent>

void ButtonsOnlyDialog::closeEvent(QCloseEvent* event)
{
    event->ignore();
}
