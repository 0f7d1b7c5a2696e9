#include "MessageBox.h"

#include "UserInputBlock.h"
#include "WindowStateKeeper.h"

#include <QMessageBox>
#include <QPushButton>

namespace {
MessageBox::Responder& ResponderActuel()
{
    static MessageBox::Responder responder;
    return responder;
}

QMessageBox::Icon IconeQt(MessageBox::Icon icon)
{
    switch (icon) {
    case MessageBox::Icon::Information: return QMessageBox::Information;
    case MessageBox::Icon::Exclamation: return QMessageBox::Warning;
    case MessageBox::Icon::Question: return QMessageBox::Question;
    case MessageBox::Icon::Critical: return QMessageBox::Critical;
    case MessageBox::Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

int BoiteReelle(const MessageRequest& demande)
{
    // The user answers the box even while a search keeps user input away.
    const UserInputBlock::Lift ouverte;
    QMessageBox boite(IconeQt(demande.icon), demande.title, demande.text);
    WindowStateKeeper::Install(&boite);
    if (demande.buttons == MessageBox::Buttons::Ok) {
        QPushButton* ok = boite.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        boite.setDefaultButton(ok);
        boite.setEscapeButton(ok);
        boite.exec();
        return EngineHost::RepOk;
    }
    QPushButton* oui = boite.addButton(QStringLiteral("Oui"), QMessageBox::YesRole);
    QPushButton* non = boite.addButton(QStringLiteral("Non"), QMessageBox::NoRole);
    boite.setDefaultButton(demande.defaultButton == 2 ? non : oui);
    boite.exec();
    return boite.clickedButton() == oui ? EngineHost::RepYes : EngineHost::RepNo;
}
} // namespace

int MessageBox::Show(const QString& text, const QString& title, Buttons buttons, Icon icon,
                     int defaultButton)
{
    const MessageRequest demande{text, title, buttons, icon, defaultButton};
    if (ResponderActuel())
        return ResponderActuel()(demande);
    return BoiteReelle(demande);
}

void MessageBox::SetResponder(Responder responder)
{
    ResponderActuel() = std::move(responder);
}
