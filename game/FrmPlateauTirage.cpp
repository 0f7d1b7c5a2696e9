#include "FrmPlateau.h"

#include "CommonGlobals.h"
#include "FrmBoiteI.h"
#include "FrmJetons.h"
#include "HasardDuMoment.h"
#include "PictureBox.h"
#include "ProgramEnd.h"
#include "TextePioche.h"

#include <QLabel>

#include <algorithm>

// Rack entry and the pool of unseen tiles.

void FrmPlateau::TriAlpha()
{
    const int n = static_cast<int>(NbLettres);
    // By character code; of two entries equal over the shorter, the shorter first; an empty
    // entry after every other.
    std::sort(Lettres.begin() + 1, Lettres.begin() + 1 + n, [](const QString& a, const QString& b) {
        return !a.isEmpty() && (b.isEmpty() || a < b);
    });
    std::copy(Lettres.begin() + 1, Lettres.begin() + 1 + n, LettresTri.begin() + 1);
}

void FrmPlateau::CmdRAZ_Click()
{
    QString travail;
    for (int k = 0; k < 7; ++k) {
        Reglette[k].Lettre.clear();
        Reglette[k].Pion = 0;
        travail += PicGamer[k]->Tag;
        PicGamer[k]->Tag.clear();
        PicGamer[k]->hide();
    }
    Pioche += travail.toUpper();
    // The pool never holds more than the whole tile set; were it longer, the tail would stay
    // unsorted rather than be lost.
    const int n = std::min(static_cast<int>(Pioche.size()), static_cast<int>(Lettres.size()) - 1);
    NbLettres = static_cast<float>(n);
    for (int i = 1; i <= n; ++i)
        Lettres[i] = Pioche.at(i - 1);
    TriAlpha();
    QString trie;
    for (int i = 1; i <= n; ++i)
        trie += LettresTri[i];
    Pioche = trie + Pioche.mid(n);
    AffichePioche();
}

void FrmPlateau::AffichePioche()
{
    LblLetReste->setText(TextePioche::Affichage(Pioche));
}

void FrmPlateau::SubNouveauTirage()
{
    // The search chooses the direction of a first move at random.
    SemeHasardDuMoment();
    if (Pioche.isEmpty()) {
        PiocheVide = true;
    } else {
        NbLettresPioche = static_cast<int>(Pioche.size());
        if (!jetons_)
            jetons_ = new FrmJetons(*this);
        jetons_->Montre();
        if (ProgramEnd::Requested())
            return;
        const int dernier = IndexMaxTirage;
        for (int k = 0; k <= dernier && k < 7; ++k) {
            if (PicGamer[k]->Tag.isEmpty())
                PoseJetonTire(k);
        }
    }
    if (OptMessages == u"Oui" && EtapeInfo == 2) {
        EtapeInfo = 3;
        NumInfo = 3;
        FrmBoiteI::Montre(this);
    }
    PicWait->show();
    for (PictureBox* jeton : PicGamer) {
        if (!jeton->Tag.isEmpty())
            jeton->show();
    }
}

void FrmPlateau::PoseJetonTire(int k)
{
    const QString lettre = JetonsTires[k];
    const bool joker = lettre == u"?";
    if (!joker && (lettre.size() != 1 || lettre.at(0) < u'A' || lettre.at(0) > u'Z'))
        return;
    PicGamer[k]->PaintPicture(ImgLet[joker ? 26 : lettre.at(0).unicode() - 'A']->Image(),
                              QPoint(0, 0));
    const auto libre = std::find_if(Reglette.begin(), Reglette.end(),
                                    [](const CaseReglette& c) { return c.Lettre.isEmpty(); });
    if (libre == Reglette.end())
        return;
    const int j = static_cast<int>(libre - Reglette.begin());
    PicGamer[k]->Tag = lettre.toLower();
    PicGamer[k]->move(LargeurCase * j + PicReglette->x() + 2, PicReglette->y() + 2);
    PicGamer[k]->show();
    libre->Lettre = lettre.toLower();
    libre->Pion = k;
}
