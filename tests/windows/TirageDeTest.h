#pragma once

#include "FrmPlateau.h"
#include "PictureBox.h"
#include "board/ClsPlateau.h"

#include <QString>

#include <string>

// Puts tiles on the rack as the rack entry leaves them: tile picture k takes the k-th tag (a
// lower-case letter, "?" for a joker, an upper-case letter for a joker given that letter) and
// stands in slot k; the wait panel is shown.
inline void PoseTirage(FrmPlateau& fenetre, const QString& tags)
{
    fenetre.VideReglette();
    for (int k = 0; k < 7 && k < tags.size(); ++k)
        fenetre.PoseSurReglette(k, tags.mid(k, 1), k);
    fenetre.PicWait->show();
}

// Three words on the board (MAISON, OISEAU, RATEAU), no longer a first move: a search of two
// jokers on it takes long enough to be watched.
inline void TroisMots(ClsPlateau& p)
{
    const std::string maison = "maison", oiseau = "oiseau", rateau = "rateau";
    for (int i = 0; i < 6; ++i) {
        p.SubCase(3 + i, 7, std::string(1, maison[static_cast<size_t>(i)]));
        p.SubCase(7, 7 + i, std::string(1, oiseau[static_cast<size_t>(i)]));
        p.SubCase(2 + i, 12, std::string(1, rateau[static_cast<size_t>(i)]));
    }
    p.SubWordFirst(false);
}
