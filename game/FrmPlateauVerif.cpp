#include "FrmPlateau.h"

#include "Arrondi.h"
#include "PictureBox.h"
#include "PictureButton.h"
#include "board/ClsPlateau.h"

// Checking the tiles laid on the board: the squares under them, read once from the tile
// pictures, go to the board, which checks and scores the move.

namespace {
// The letter of a laid tile's Tag: a lower-case letter, or the upper-case letter of a joker.
// A joker given no letter ("?", or what the joker dialog may leave) has none: the board
// refuses it.
char LettreDuTag(const QString& tag)
{
    if (tag.size() != 1)
        return '\0';
    const char16_t c = tag.front().unicode();
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ? static_cast<char>(c) : '\0';
}
} // namespace

QPoint FrmPlateau::CaseDuJeton(const QWidget* jeton) const
{
    return QPoint(CInt((jeton->x() - Plateau1->x()) / ((Plateau1->width() - 2) / 15.0)),
                  CInt((jeton->y() - Plateau1->y()) / ((Plateau1->height() - 2) / 15.0)));
}

std::vector<JetonPose> FrmPlateau::JetonsPoses(std::vector<int>& pions) const
{
    std::vector<JetonPose> poses;
    pions.clear();
    for (int i = 0; i < 7; ++i) {
        const PictureBox* jeton = PicGamer[i];
        const QString& tag = Reglette.Tags[i];
        if (tag.isEmpty() || jeton->x() + PicGamer[0]->width() < Plateau1->x() ||
            jeton->x() >= Plateau1->x() + Plateau1->width())
            continue;
        const QPoint c = CaseDuJeton(jeton);
        poses.push_back({c.x(), c.y(), LettreDuTag(tag)});
        pions.push_back(i);
    }
    return poses;
}

ClsWord FrmPlateau::GetProposition()
{
    CmdValider->setEnabled(false);
    PionsJoues.clear();
    if (!MonPlateau)
        return ClsWord();
    std::vector<int> pions;
    const VerificationPlacement v = MonPlateau->VerifiePlacement(JetonsPoses(pions));
    if (v.Accepte()) {
        PionsJoues = pions;
        CmdValider->setEnabled(true);
    }
    return v.Coup;
}
