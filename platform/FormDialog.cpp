#include "FormDialog.h"

#include "FabriqueControles.h"
#include "WindowStateKeeper.h"

#include <QCloseEvent>

namespace {
// The flags that ask the window manager for `barre` and for no other button.
Qt::WindowFlags Drapeaux(FormDialog::TitleBar barre)
{
    using TitleBar = FormDialog::TitleBar;
    switch (barre) {
    case TitleBar::None: return Qt::Dialog | Qt::FramelessWindowHint;
    case TitleBar::Caption: return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    case TitleBar::CaptionAndClose:
        return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
               Qt::WindowCloseButtonHint;
    }
    return Qt::Dialog;
}
} // namespace

FormDialog::FormDialog(QWidget* parent, TitleBar barre) : QDialog(parent, Drapeaux(barre))
{
    WindowStateKeeper::Install(this);
}

void FormDialog::ChargeControles()
{
    controles_ = FabriqueControles::NouveauConteneur(this, controles_);
    ConstruitControles();
    Relie();
}

void FormDialog::MontreAvecFocus(QWidget* champ)
{
    show();
    activateWindow();
    champ->setFocus();
}

void FormDialog::closeEvent(QCloseEvent* event)
{
    event->setAccepted(Fermeture());
}
