/*
 * Drags tiles from the rack to the board and back. A press with the left button on one of the
 * seven tiles records the tile (PionDeplace), the cursor's offset inside it, its old place and its
 * rack slot, then starts TimDeplace. Each tick moves the tile under the cursor. A release, or a
 * tick that finds the button up, stops the timer and drops the tile. It goes onto a board square
 * through DepotPlateau, into a rack slot through DepotReglette, or back to its old place. A
 * nonzero interval on TimDeplace is what marks a drag in progress.
 */
#include "FrmPlateau.h"

#include "Arrondi.h"
#include "CommonGlobals.h"
#include "FrmJoc.h"
#include "Ligne.h"
#include "PictureBox.h"
#include "PictureButton.h"
#include "StepTimer.h"
#include "SubJouerSon.h"
#include "board/ClsPlateau.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

// Dragging tiles between the rack and the board.

namespace {
// Index of the square or slot that a tile `decalage` pixels into a row of squares of width `pas`
// lands on: the next one only when its edge lies at least 60 % of a square into it.
int Accroche(double decalage, double pas, int dernier)
{
    // The whole squares passed plus the fraction into the next one. Example with pas 36: an offset
    // of 100 gives q 2.78, a fraction of 0.78 that is at least 0.6, so index 3; an offset of 90
    // gives q 2.5, so index 2. The clamp keeps the result between 0 and dernier.
    const double q = decalage / pas;
    int index = Int(q);
    if (q - Int(q) >= 0.6)
        ++index;
    return std::clamp(index, 0, dernier);
}

// A joker's Tag: "?", or the upper-case letter it was given.
bool EstJoker(const QString& tag)
{
    // Codes below 97 ('a') are '?' (63) and 'A' to 'Z'. A lower-case tag is a plain tile, and an
    // empty tag is not a joker.
    return !tag.isEmpty() && tag.front().unicode() < 97;
}

// Buttons as bit values 1, 2 and 4; the tile handlers act only on 1.
int BoutonSouris(Qt::MouseButton bouton)
{
    switch (bouton) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

// Modifier keys as bits: Shift 1, Ctrl 2, Alt 4, so Shift+Alt gives 5.
int Touches(Qt::KeyboardModifiers modificateurs)
{
    return (modificateurs & Qt::ShiftModifier ? 1 : 0) |
           (modificateurs & Qt::ControlModifier ? 2 : 0) |
           (modificateurs & Qt::AltModifier ? 4 : 0);
}
} // namespace

void FrmPlateau::ConstruitCoup()
{
    // A vertical line at x 564, just right of the board's edge at 16 + 542 = 558; it starts
    // hidden.
    Limit1 = new Ligne(QLine(564, 0, 564, 577), Qt::black, controles_);
    Limit1->hide();
}

void FrmPlateau::RelieCoup()
{
    for (int i = 0; i < 7; ++i) {
        // Each tile's lambda passes its own index, so a single pair of handlers serves all seven
        // tiles.
        connect(PicGamer[i], &PictureBox::MouseDown, this,
                [this, i](Qt::MouseButton bouton, Qt::KeyboardModifiers touches, QPoint point) {
                    PicGamer_MouseDown(i, BoutonSouris(bouton), Touches(touches), point.x(),
                                       point.y());
                });
        connect(PicGamer[i], &PictureBox::MouseUp, this,
                [this, i](Qt::MouseButton bouton, Qt::KeyboardModifiers touches, QPoint point) {
                    PicGamer_MouseUp(i, BoutonSouris(bouton), Touches(touches), point.x(),
                                     point.y());
                });
    }
    connect(TimDeplace, &StepTimer::Timer, this, &FrmPlateau::TimDeplace_Timer);
    connect(CmdRanger, &QPushButton::clicked, this, &FrmPlateau::CmdRanger_Click);
    connect(CmdValider, &QPushButton::clicked, this, &FrmPlateau::CmdValider_Click);
}

bool FrmPlateau::JetonSur(const QWidget* jeton, const QWidget* cible) const
{
    // Every tile is taken to be the size of the first one.
    const int w = PicGamer[0]->width();
    const int h = PicGamer[0]->height();
    // A rectangle overlap test where a tile whose right or bottom edge just touches the target's
    // left or top edge still counts. Example: a tile at x 540 over the board at x 16 to 558: 575
    // >= 16 and 540 < 558, so it lies on the board.
    return jeton->x() + w >= cible->x() && jeton->x() < cible->x() + cible->width() &&
           jeton->y() + h >= cible->y() && jeton->y() < cible->y() + cible->height();
}

void FrmPlateau::PlaceSurCase(QWidget* jeton, int colonne, int ligne) const
{
    // The board's inner 540 pixels make 15 squares of 36 pixels, past a 2-pixel border. Column 3
    // gives 3 * 36 + 16 + 2 = 126.
    jeton->move(CInt((Plateau1->width() - 2) * colonne / 15.0 + Plateau1->x() + 2),
                CInt((Plateau1->height() - 2) * ligne / 15.0 + Plateau1->y() + 2));
}

void FrmPlateau::PlaceDansCase(QWidget* jeton, int s) const
{
    // Slot s starts LargeurCase * s pixels in, past the rack's 2-pixel border. Slot 0 of a rack at
    // x 576 is at 578.
    jeton->move(LargeurCase * s + PicReglette->x() + 2, PicReglette->y() + 2);
}

void FrmPlateau::PicGamer_MouseDown(int Index, int Button, int Shift, int X, int Y)
{
    (void)Shift;
    // Screen coordinates; subtracting frameGeometry here and in TimDeplace_Timer keeps both sets
    // of numbers in the same frame.
    const QPoint P = QCursor::pos();
    if (Button != 1)
        return;
    // A drag whose release was lost ends before the next one starts.
    if (TimDeplace->Interval() > 0)
        PicGamer_MouseUp(PionDeplace, 1, 0, 0, 0);
    PicDef->hide();
    PionDeplace = Index;
    PictureBox* jeton = PicGamer[Index];
    const QRect cadre = frameGeometry();
    // The cursor's offset inside the tile, which keeps the point that was grabbed under the cursor
    // while the tile moves.
    DecalX = P.x() - cadre.x() - jeton->x();
    DecalY = P.y() - cadre.y() - jeton->y();
    AncienLeft = jeton->x();
    AncienTop = jeton->y();
    // The bound that TimDeplace_Timer subtracts from the frame's width and height, so the dragged
    // tile cannot pass the right or bottom side.
    MargeDroite = jeton->width() - X + P.x() - cadre.x() - jeton->x();
    MargeBas = jeton->height() - Y + P.y() - cadre.y() - jeton->y();
    // The dragged tile is drawn above the other tiles.
    jeton->raise();
    // A tile right of the board came from the rack. Its slot is its x offset over the slot width,
    // (255 - 2) / 7 ≈ 36.1. Example: a tile at 650 gives 74 / 36.1 ≈ 2.05, so slot 2. A tile on
    // the board gets -1.
    if (Plateau1->x() + Plateau1->width() < jeton->x())
        CaseOrigine =
            CInt(CInt(jeton->x() - PicReglette->x()) / ((PicReglette->width() - 2) / 7.0));
    else
        CaseOrigine = -1;
    // Starts the ticks, and marks the drag as running for the next press.
    TimDeplace->SetInterval(1);
}

void FrmPlateau::TimDeplace_Timer()
{
    // A window standing over this one (the question of a close request) has the mouse: the
    // tile waits. A release that went elsewhere ends the drag as a release on the tile would.
    if (QApplication::activeModalWidget())
        return;
    if (!(QGuiApplication::mouseButtons() & Qt::LeftButton)) {
        PicGamer_MouseUp(PionDeplace, 1, 0, 0, 0);
        return;
    }
    const QPoint P = QCursor::pos();
    const QRect cadre = frameGeometry();
    // The tile is held inside the frame: never left of or above 0, never past the margins measured
    // at the press.
    int x = std::max(P.x() - cadre.x() - DecalX, 0);
    int y = std::max(P.y() - cadre.y() - DecalY, 0);
    x = std::min(x, cadre.width() - MargeDroite);
    y = std::min(y, cadre.height() - MargeBas);
    PicGamer[PionDeplace]->move(x, y);
}

void FrmPlateau::PicGamer_MouseUp(int Index, int Button, int Shift, int X, int Y)
{
    (void)Shift;
    (void)X;
    (void)Y;
    if (Button != 1)
        return;
    // Stopping the timer first ends the drag, so a later tick cannot call this again.
    TimDeplace->SetInterval(0);
    if (OptSon != 0)
        SubJouerSon(1);
    // A shown solution stays; any other indication is cleared.
    if (LblIndic->text().left(8) != u"Solution")
        LblIndic->setText(QString());
    LinVy->hide();
    LinVx->hide();
    ImgXY->hide();
    Cligno = 9;
    PictureBox* jeton = PicGamer[Index];
    // If DepotPlateau refuses a filled square, the rack test still runs, and a tile not over the
    // rack goes back to its old place.
    if (JetonSur(jeton, Plateau1) && DepotPlateau(Index))
        return;
    if (JetonSur(jeton, PicReglette))
        DepotReglette(Index);
    else
        jeton->move(AncienLeft, AncienTop);
}

bool FrmPlateau::DepotPlateau(int Index)
{
    PictureBox* jeton = PicGamer[Index];
    // Rows and columns snap with Accroche on 36-pixel squares. Example: a y offset of 80 gives
    // 2.22, so row 2; 100 gives 2.78, so row 3.
    const int r = Accroche(jeton->y() - Plateau1->y(), (Plateau1->height() - 2) / 15.0, 14);
    const int c = Accroche(jeton->x() - Plateau1->x(), (Plateau1->width() - 2) / 15.0, 14);
    // A square already filled on MonPlateau refuses the drop. Without a MonPlateau, no square is
    // refused.
    if (MonPlateau && !MonPlateau->SubCase(c, r).empty())
        return false;
    PlaceSurCase(jeton, c, r);
    for (int i = 0; i < 7; ++i) {
        // Another rack tile already on the same square sends this one back. It still returns true,
        // so the caller does nothing more.
        if (i != Index && PicGamer[i]->pos() == jeton->pos()) {
            jeton->move(AncienLeft, AncienTop);
            return true;
        }
    }
    // tag refers to the entry in Reglette.Tags itself, so after DonneTag it reads whatever that
    // entry then holds.
    const QString& tag = Reglette.Tags[Index];
    if (EstJoker(tag)) {
        LettreJoker.clear();
        DemandeLettreJoker();
        // A joker left without a letter stays a plain joker, which the check refuses.
        DonneTag(Index, LettreJoker.isEmpty() ? QStringLiteral("?") : LettreJoker);
        // A joker given one letter A to Z is drawn red with that letter; a joker left as "?" gets
        // the blank joker picture.
        const bool lettre = tag.size() == 1 && tag.front() >= u'A' && tag.front() <= u'Z';
        if (lettre) {
            DrawJetonRouge(tag);
            jeton->PaintPicture(PicTemp->Image(), QPoint(0, 0));
        } else {
            jeton->PaintPicture(ImgJok[26]->Image(), QPoint(0, 0));
        }
    } else {
        // A plain tile on the board is drawn blue.
        DrawJetonBleu(tag);
        jeton->PaintPicture(PicTemp->Image(), QPoint(0, 0));
    }
    CmdRanger->setEnabled(true);
    // The rack slot is freed only for a tile that came from the rack.
    if (CaseOrigine >= 0)
        Reglette.Libere(CaseOrigine);
    AffichePoints();
    return true;
}

void FrmPlateau::DepotReglette(int Index)
{
    PictureBox* jeton = PicGamer[Index];
    // Slots 0 to 6, LargeurCase pixels wide.
    const int s = Accroche(jeton->x() - PicReglette->x(), LargeurCase, 6);
    PlaceDansCase(jeton, s);
    // Read before Range, which fills the slot.
    const bool libre = Reglette[s].Lettre.isEmpty();
    Reglette.Range(s, Reglette.Tags[Index], Index);
    if (libre) {
        if (CaseOrigine >= 0)
            Reglette.Libere(CaseOrigine);
    } else {
        // A tile already at the same place is the one that lay in the slot.
        for (int i = 0; i < 7; ++i) {
            if (i == Index || PicGamer[i]->pos() != jeton->pos())
                continue;
            // The tile that lay in the slot goes where the dropped tile came from, or, from
            // the board, into the lowest free slot.
            const int k = CaseOrigine >= 0 ? CaseOrigine : Reglette.PremiereCaseLibre();
            // PremiereCaseLibre gives a negative value when no slot is free; that tile is then
            // left where it lies.
            if (k >= 0) {
                Reglette.Range(k, Reglette.Tags[i], i);
                PlaceDansCase(PicGamer[i], k);
            }
            break;
        }
    }
    bool resteSurPlateau = false;
    // "Ranger" stays enabled only while some tile with a tag still lies over the board.
    for (int i = 0; i < 7; ++i)
        resteSurPlateau =
            resteSurPlateau || (!Reglette.Tags[i].isEmpty() && JetonSur(PicGamer[i], Plateau1));
    if (!resteSurPlateau)
        CmdRanger->setEnabled(false);
    AffichePoints();
    FaceReglette(Index);
}

void FrmPlateau::FaceReglette(int i)
{
    PictureBox* jeton = PicGamer[i];
    const QString& tag = Reglette.Tags[i];
    // A joker back on the rack loses its letter: blank picture and tag "?".
    if (EstJoker(tag)) {
        jeton->PaintPicture(ImgLet[26]->Image(), QPoint(0, 0));
        DonneTag(i, QStringLiteral("?"));
    } else if (!tag.isEmpty()) {
        DrawJetonNoir(tag);
        jeton->PaintPicture(PicTemp->Image(), QPoint(0, 0));
    }
}

void FrmPlateau::AffichePoints()
{
    const ClsWord w = GetProposition();
    // The points of the word the tiles now on the board would make.
    LblPts->setText(QString::number(w.CountP()));
    LblPtsBis->setText(QStringLiteral("pts"));
}

void FrmPlateau::CmdRanger_Click()
{
    Foc->setFocus();
    PicDef->hide();
    for (int i = 0; i < 7; ++i) {
        PictureBox* jeton = PicGamer[i];
        if (Reglette.Tags[i].isEmpty() || !JetonSur(jeton, Plateau1))
            continue;
        // With no free slot, the tile stays on the board.
        const int k = Reglette.PremiereCaseLibre();
        if (k < 0)
            continue;
        PlaceDansCase(jeton, k);
        Reglette.Range(k, Reglette.Tags[i], i);
        FaceReglette(i);
    }
    CmdValider->setEnabled(false);
    CmdRanger->setEnabled(false);
    LblPts->setText(QString());
    LblPtsBis->setText(QString());
}

void FrmPlateau::DemandeLettreJoker()
{
    // The letter comes back through LettreJoker, which DepotPlateau clears before this call.
    FrmJoc::Montre(this);
}
