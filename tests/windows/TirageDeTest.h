#pragma once

#include "ClsPlateau.h"
#include "FrmPlateau.h"
#include "PictureBox.h"

#include <QString>

#include <string>

// Puts tiles on the rack as the rack entry leaves them: tile picture k takes the k-th tag (a
// lower-case letter, "?" for a joker, an upper-case letter for a joker given that letter) with
// its face, stands in slot k and is shown; the wait panel is shown.
inline void PoseTirage(FrmPlateau& fenetre, const QString& tags)
{
    for (int k = 0; k < 7; ++k) {
        PictureBox* jeton = fenetre.PicGamer[k];
        const QString tag = tags.mid(k, 1);
        jeton->Tag = tag;
        fenetre.Reglette[k].Lettre = tag;
        fenetre.Reglette[k].Pion = tag.isEmpty() ? -1 : k;
        if (tag.isEmpty()) {
            jeton->hide();
            continue;
        }
        const QChar c = tag.at(0);
        const PictureBox* face = c == u'?'     ? fenetre.ImgLet[26]
                                 : c.isUpper() ? fenetre.ImgJok[c.unicode() - 'A']
                                               : fenetre.ImgLet[c.unicode() - 'a'];
        jeton->PaintPicture(face->Image(), QPoint(0, 0));
        jeton->move(fenetre.PicReglette->x() + 2 + k * fenetre.LargeurCase,
                    fenetre.PicReglette->y() + 2);
        jeton->show();
    }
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
