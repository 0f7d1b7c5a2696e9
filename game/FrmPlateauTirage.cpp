#include "FrmPlateau.h"

#include "CommonGlobals.h"
#include "FrmBoiteI.h"
#include "FrmJetons.h"
#include "HasardDuMoment.h"
#include "PictureBox.h"
#include "ProgramEnd.h"
#include "partie/TextePioche.h"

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
    for (const QString& tag : Reglette.Tags)
        travail += tag;
    VideReglette();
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
            if (Reglette.Tags[k].isEmpty())
                PoseJetonTire(k);
        }
    }
    if (OptMessages == u"Oui" && EtapeInfo == 2) {
        EtapeInfo = 3;
        NumInfo = 3;
        FrmBoiteI::Montre(this);
    }
    PicWait->show();
    for (int k = 0; k < 7; ++k) {
        if (!Reglette.Tags[k].isEmpty())
            PicGamer[k]->show();
    }
}

void FrmPlateau::PoseJetonTire(int k)
{
    const QString lettre = JetonsTires[k];
    const bool joker = lettre == u"?";
    if (!joker && (lettre.size() != 1 || lettre.at(0) < u'A' || lettre.at(0) > u'Z'))
        return;
    const int s = Reglette.PremiereCaseLibre();
    if (s >= 0)
        PoseSurReglette(k, lettre.toLower(), s);
}

void FrmPlateau::PoseSurReglette(int pion, const QString& tag, int s)
{
    PictureBox* jeton = PicGamer[pion];
    const QChar c = tag.isEmpty() ? QChar() : tag.front();
    const PictureBox* face = c == u'?'                ? ImgLet[26]
                             : c >= u'A' && c <= u'Z' ? ImgJok[c.unicode() - 'A']
                             : c >= u'a' && c <= u'z' ? ImgLet[c.unicode() - 'a']
                                                      : nullptr;
    if (!face)
        return;
    jeton->PaintPicture(face->Image(), QPoint(0, 0));
    DonneTag(pion, tag);
    PlaceDansCase(jeton, s);
    jeton->show();
    Reglette.Range(s, tag, pion);
}

void FrmPlateau::VideReglette()
{
    Reglette.Vide();
    for (PictureBox* jeton : PicGamer) {
        jeton->Tag.clear();
        jeton->hide();
    }
}

void FrmPlateau::DonneTag(int pion, const QString& tag)
{
    Reglette.Tags[pion] = tag;
    PicGamer[pion]->Tag = tag;
}
