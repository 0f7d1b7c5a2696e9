#include "FrmBoiteI.h"

void FrmBoiteI::Montre(QWidget* parent)
{
    (void)parent;
}
