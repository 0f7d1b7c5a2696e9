#include "FrmPlateau.h"

#include "Arrondi.h"
#include "Casse.h"
#include "ClsExpressions.h"
#include "ClsPlateau.h"
#include "JetonPose.h"
#include "LecturePlace.h"
#include "PictureBox.h"
#include "PictureButton.h"

#include <array>
#include <utility>

// Checking the tiles laid on the board: one line without a gap, anchored on the board (or
// across the centre square on the first move), every word they form in the word lists. The
// board scores the move.

namespace {
bool UneLettre(const QString& tag)
{
    if (tag.size() != 1)
        return false;
    const char16_t c = tag.front().unicode();
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool Occupee(const ClsPlateau& plateau, int x, int y)
{
    return !plateau.SubCase(x, y).empty();
}

bool VoisinOccupe(const ClsPlateau& plateau, int x, int y)
{
    return (x > 0 && Occupee(plateau, x - 1, y)) || (x < 14 && Occupee(plateau, x + 1, y)) ||
           (y > 0 && Occupee(plateau, x, y - 1)) || (y < 14 && Occupee(plateau, x, y + 1));
}

std::string EnMajuscules(std::string mot)
{
    for (char& c : mot)
        c = Majuscule(c);
    return mot;
}

// Turns the game's board for the time of a check, and back again whatever the outcome.
class Retournement
{
public:
    Retournement(ClsPlateau& plateau, bool actif) : plateau_(plateau), actif_(actif)
    {
        if (actif_)
            plateau_.SubPlat();
    }
    ~Retournement()
    {
        if (actif_)
            plateau_.SubPlat();
    }
    Retournement(const Retournement&) = delete;
    Retournement& operator=(const Retournement&) = delete;

private:
    ClsPlateau& plateau_;
    bool actif_;
};
} // namespace

QPoint FrmPlateau::CaseDuJeton(const QWidget* jeton) const
{
    return QPoint(CInt((jeton->x() - Plateau1->x()) / ((Plateau1->width() - 2) / 15.0)),
                  CInt((jeton->y() - Plateau1->y()) / ((Plateau1->height() - 2) / 15.0)));
}

ClsWord FrmPlateau::GetProposition()
{
    const ClsWord refus;
    CmdValider->setEnabled(false);
    if (!MonPlateau)
        return refus;
    ClsPlateau PlateauTest;

    std::array<JetonPose, 8> poses;
    int n = 0;
    for (const PictureBox* jeton : PicGamer) {
        if (jeton->Tag.isEmpty() || jeton->x() + PicGamer[0]->width() < Plateau1->x() ||
            jeton->x() >= Plateau1->x() + Plateau1->width())
            continue;
        const QPoint c = CaseDuJeton(jeton);
        poses[n++] = {c.x(), c.y(), jeton->Tag};
    }
    if (n == 0)
        return refus;
    // A tile off the squares, or a joker that was given no letter, makes no move.
    for (int k = 0; k < n; ++k)
        if (!UneLettre(poses[k].Lettre) || poses[k].X < 0 || poses[k].X > 14 || poses[k].Y < 0 ||
            poses[k].Y > 14)
            return refus;

    int X0 = poses[0].X;
    int Y0 = poses[0].Y;
    int Sens = -1;
    if (n == 1) {
        if (MonPlateau->SubWordFirst())
            return refus;
        if ((X0 < 14 && Occupee(*MonPlateau, X0 + 1, Y0)) ||
            (X0 > 0 && Occupee(*MonPlateau, X0 - 1, Y0)))
            Sens = 0;
        if ((Y0 < 14 && Occupee(*MonPlateau, X0, Y0 + 1)) ||
            (Y0 > 0 && Occupee(*MonPlateau, X0, Y0 - 1)))
            Sens = 1;
        if (Sens < 0)
            return refus;
    } else {
        if (poses[0].Y == poses[1].Y)
            Sens = 0;
        else if (poses[0].X == poses[1].X)
            Sens = 1;
        else
            return refus;
        for (int k = 2; k < n; ++k)
            if (Sens == 0 ? poses[k].Y != Y0 : poses[k].X != X0)
                return refus;
    }
    for (int k = 0; k < n; ++k)
        PlateauTest.SubCase(poses[k].X, poses[k].Y, poses[k].Lettre.toStdString());

    if (MonPlateau->SubWordFirst()) {
        if (!Occupee(PlateauTest, 7, 7))
            return refus;
    } else {
        bool ancre = false;
        for (int k = 0; k < n && !ancre; ++k)
            ancre = VoisinOccupe(*MonPlateau, poses[k].X, poses[k].Y);
        if (!ancre)
            return refus;
    }

    // A vertical move is checked as a horizontal one on the turned boards.
    const bool vertical = Sens == 1;
    if (vertical) {
        PlateauTest.SubPlat();
        std::swap(X0, Y0);
    }
    const Retournement tourne(*MonPlateau, vertical);
    std::string mot;
    int debut = 0;
    if (!VerifieMots(PlateauTest, X0, Y0, n, mot, debut))
        return refus;
    ClsWord w = MonPlateau->SubScoreH(mot, LecturePlace::Ecrit(true, Y0, debut), Sens);
    CmdValider->setEnabled(true);
    return w;
}

bool FrmPlateau::VerifieMots(const ClsPlateau& PlateauTest, int x0, int y, int nbPoses,
                             std::string& mot, int& debut)
{
    const auto occupee = [&](int x) {
        return Occupee(PlateauTest, x, y) || Occupee(*MonPlateau, x, y);
    };
    debut = x0;
    while (debut > 0 && occupee(debut - 1))
        --debut;
    // The main word: the new tiles and the board's letters between and around them.
    int restants = nbPoses;
    mot.clear();
    for (int x = debut; x <= 14 && occupee(x); ++x) {
        std::string lettre = PlateauTest.SubCase(x, y);
        if (lettre.empty())
            lettre = MonPlateau->SubCase(x, y);
        else
            --restants;
        mot += lettre;
    }
    if (restants > 0 || !MesExpressions->SubWordIsTrue(EnMajuscules(mot), 0))
        return false;
    // The column word through each new tile, read with the tile written for a moment.
    for (int k = 0; k < static_cast<int>(mot.size()); ++k) {
        const int x = debut + k;
        if (!Occupee(PlateauTest, x, y))
            continue;
        MonPlateau->SubCase(x, y, std::string(1, mot[static_cast<size_t>(k)]));
        int r = y - 1;
        while (r >= 0 && Occupee(*MonPlateau, x, r))
            --r;
        const std::string croise = MonPlateau->GetMot(LecturePlace::Ecrit(false, r + 1, x));
        MonPlateau->SubCase(x, y, "");
        if (croise.size() >= 2 && !MesExpressions->SubWordIsTrue(croise, 0))
            return false;
    }
    return true;
}
