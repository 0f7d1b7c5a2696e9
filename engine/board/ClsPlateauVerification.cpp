// Checking the tiles laid in a turn: one line without a gap, anchored on the board (or across
// the centre square on the first move), every word they form in the word lists; then scoring.
#include "board/ClsPlateau.h"

#include "Casse.h"
#include "board/LecturePlace.h"

#include <algorithm>

namespace {
VerificationPlacement Refuse(RefusPlacement refus)
{
    VerificationPlacement v;
    v.Refus = refus;
    return v;
}
} // namespace

bool ClsPlateau::VoisinOccupe(int x, int y) const
{
    return (x > 0 && Grille[x - 1][y]) || (x < 14 && Grille[x + 1][y]) ||
           (y > 0 && Grille[x][y - 1]) || (y < 14 && Grille[x][y + 1]);
}

RefusPlacement ClsPlateau::SensDesJetons(const std::vector<JetonPose>& poses, int& Sens) const
{
    const JetonPose& premier = poses.front();
    Sens = -1;
    if (poses.size() == 1) {
        if (PremierMot)
            return RefusPlacement::PremierCoupSeul;
        // A tile with neighbours both ways is taken as vertical: its row word is a cross word.
        const int x = premier.X;
        const int y = premier.Y;
        if ((x < 14 && Grille[x + 1][y]) || (x > 0 && Grille[x - 1][y]))
            Sens = 0;
        if ((y < 14 && Grille[x][y + 1]) || (y > 0 && Grille[x][y - 1]))
            Sens = 1;
        return Sens < 0 ? RefusPlacement::SansVoisin : RefusPlacement::Aucun;
    }
    if (poses[1].Y == premier.Y)
        Sens = 0;
    else if (poses[1].X == premier.X)
        Sens = 1;
    else
        return RefusPlacement::HorsLigne;
    for (const JetonPose& p : poses)
        if (Sens == 0 ? p.Y != premier.Y : p.X != premier.X)
            return RefusPlacement::HorsLigne;
    return RefusPlacement::Aucun;
}

VerificationPlacement ClsPlateau::VerifiePlacement(const std::vector<JetonPose>& poses) const
{
    if (poses.empty())
        return Refuse(RefusPlacement::AucunJeton);
    Cases posees{};
    for (const JetonPose& p : poses) {
        if (!EstLettre(p.Lettre))
            return Refuse(RefusPlacement::PasUneLettre);
        if (p.X < 0 || p.X > 14 || p.Y < 0 || p.Y > 14)
            return Refuse(RefusPlacement::HorsPlateau);
        if (Grille[p.X][p.Y] || posees[p.X][p.Y])
            return Refuse(RefusPlacement::CaseOccupee);
        posees[p.X][p.Y] = p.Lettre;
    }
    int Sens = -1;
    if (const RefusPlacement refus = SensDesJetons(poses, Sens); refus != RefusPlacement::Aucun)
        return Refuse(refus);
    if (PremierMot && !posees[7][7])
        return Refuse(RefusPlacement::CentreLibre);
    if (!PremierMot && std::none_of(poses.begin(), poses.end(),
                                    [this](const JetonPose& p) { return VoisinOccupe(p.X, p.Y); }))
        return Refuse(RefusPlacement::NonAncre);

    // The move is read as a horizontal one on a working board: this board, turned for a vertical
    // move. The laid tiles are turned with it; this board is never written.
    const bool vertical = Sens == 1;
    ClsPlateau travail;
    travail.PremierMot = PremierMot;
    Cases nouvelles{};
    for (int x = 0; x < 15; ++x)
        for (int y = 0; y < 15; ++y) {
            travail.Grille[x][y] = vertical ? Grille[y][x] : Grille[x][y];
            nouvelles[x][y] = vertical ? posees[y][x] : posees[x][y];
        }
    const int y = vertical ? poses.front().X : poses.front().Y;
    const int x0 = vertical ? poses.front().Y : poses.front().X;
    return travail.VerifieLigne(nouvelles, x0, y, static_cast<int>(poses.size()), Sens);
}

VerificationPlacement ClsPlateau::VerifieLigne(const Cases& nouvelles, int x0, int y, int nbPoses,
                                               int Sens)
{
    const auto occupee = [&](int x) { return nouvelles[x][y] || Grille[x][y]; };
    int debut = x0;
    while (debut > 0 && occupee(debut - 1))
        --debut;
    // The main word: the new tiles and the board's letters between and around them.
    std::string mot;
    for (int x = debut; x <= 14 && occupee(x); ++x) {
        if (nouvelles[x][y]) {
            mot += nouvelles[x][y];
            --nbPoses;
        } else {
            mot += Grille[x][y];
        }
    }
    if (nbPoses > 0)
        return Refuse(RefusPlacement::Trou);
    if (!MesExpressions.SubWordIsTrue(mot, 0))
        return Refuse(RefusPlacement::MotInconnu);
    // The column word through each new tile: the board's letters above and below it.
    for (int k = 0; k < static_cast<int>(mot.size()); ++k) {
        const int x = debut + k;
        if (!nouvelles[x][y])
            continue;
        int haut = 0;
        int bas = 0;
        ColonneAutour(x, y, haut, bas);
        if (haut == bas)
            continue;
        std::string croise;
        for (int r = haut; r <= bas; ++r)
            croise += r == y ? nouvelles[x][y] : Grille[x][r];
        if (!MesExpressions.SubWordIsTrue(croise, 0))
            return Refuse(RefusPlacement::MotCroiseInconnu);
    }
    VerificationPlacement v;
    v.Coup = SubScoreH(mot, LecturePlace::Ecrit(true, y, debut), Sens);
    return v;
}
