// Drawing of the board and of the tile faces.
#include "FrmPlateau.h"

#include "CommonGlobals.h"
#include "PictureBox.h"
#include "board/ClsPlateau.h"

namespace {
// A pixel is ink when its red, green and blue add up to less than this.
constexpr int seuilEncre = 528;

// The index of a face for the first character of `lettre`, counted from `premiere`; -1 when the
// character lies outside the 26 letters.
int IndexFace(const QString& lettre, char16_t premiere)
{
    if (lettre.isEmpty())
        return -1;
    const int index = lettre.front().unicode() - premiere;
    return index >= 0 && index < 26 ? index : -1;
}
} // namespace

PictureBox* FrmPlateau::FondDuStyle() const
{
    // A style a damaged settings file left outside 2..4 draws as the classic board.
    switch (OptImgPlateau) {
    case 3: return Plateau3;
    case 4: return Plateau4;
    default: return Plateau2;
    }
}

void FrmPlateau::DrawGrille()
{
    Plateau1->PaintPicture(FondDuStyle()->Image(),
                           QRect(0, 0, Plateau1->width(), Plateau1->height()));
    const int w = ImgLet[0]->width();
    const int h = ImgLet[0]->height();
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 15; ++x) {
            const std::string c = MonPlateau->SubCase(x, y);
            if (c.empty())
                continue;
            const QPoint coin((w + 1) * x + 2, (h + 1) * y + 2);
            const auto code = static_cast<unsigned char>(c[0]);
            const QString lettre(QChar::fromLatin1(static_cast<char>(code)));
            if (code > 96) {
                const int index = IndexFace(lettre, u'a');
                if (index >= 0)
                    Plateau1->PaintPicture(ImgLet[index]->Image(),
                                           QRect(coin, QSize(TailleJeton, TailleJeton)),
                                           QRect(0, 0, TailleJeton, TailleJeton));
            } else if (IndexFace(lettre, u'A') >= 0) {
                // PicTemp holds the joker's face only when the character is a letter.
                DrawJetonRouge(lettre);
                Plateau1->PaintPicture(PicTemp->Image(), coin);
            }
        }
    }
    Plateau1->Refresh();
}

void FrmPlateau::DrawJetonBleu(const QString& letter)
{
    const int index = IndexFace(letter, u'a');
    if (index >= 0)
        Recolore(ImgLet[index], qRgb(0, 75, 255));
}

void FrmPlateau::DrawJetonNoir(const QString& letter)
{
    const int index = IndexFace(letter, u'a');
    if (index >= 0)
        Recolore(ImgLet[index], qRgb(0, 0, 0));
}

void FrmPlateau::DrawJetonRouge(const QString& letter)
{
    const int index = IndexFace(letter, u'A');
    if (index >= 0)
        Recolore(ImgJok[index], qRgb(148, 0, 0));
}

// Copies `face` into PicTemp and gives every ink pixel the colour `encre`, except in the two
// right columns and the two bottom rows, where the shadow lies.
void FrmPlateau::Recolore(PictureBox* face, QRgb encre)
{
    PicTemp->PaintPicture(face->Image(), QPoint(0, 0));
    for (int y = 0; y <= PicTemp->height() - 3; ++y) {
        for (int x = 0; x <= PicTemp->width() - 3; ++x) {
            const QRgb pixel = PicTemp->Point(x, y);
            if (qRed(pixel) + qGreen(pixel) + qBlue(pixel) < seuilEncre)
                PicTemp->PSet(x, y, encre);
        }
    }
}
