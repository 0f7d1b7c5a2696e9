/*
 * Checks how the game window paints tile faces and the board picture. The fixture loads a window
 * and sets a 35-pixel tile. Each Case helper crops square (x, y) as the 35 x 35 block that starts
 * 2 pixels inside its 36-pixel cell, taken from the drawn board Plateau1 or from a background
 * picture. The DrawJeton routines recolour a face from ImgLet or ImgJok into the scratch picture
 * PicTemp, and DrawGrille paints MonPlateau's letters over the background the style selects. The
 * tests compare these pixels with the source faces and backgrounds.
 */
#include "FrmPlateau.h"

#include "CommonGlobals.h"
#include "EnvironnementJeu.h"
#include "PictureBox.h"
#include "board/ClsPlateau.h"

#include <stdexcept>

namespace {
class DessinPlateauTest : public EnvironnementJeu
{
protected:
    void SetUp() override
    {
        EnvironnementJeu::SetUp();
        fenetre_.Load();
        fenetre_.TailleJeton = 35;
    }
    // The 35 x 35 pixels of the square (x, y) of the board.
    QImage Case(int x, int y) const
    {
        // Square (7, 7) starts at pixel 36 * 7 + 2 = 254 on both axes.
        return fenetre_.Plateau1->Image().copy(36 * x + 2, 36 * y + 2, 35, 35);
    }
    static QImage Case(const PictureBox* fond, int x, int y)
    {
        return fond->Image().copy(36 * x + 2, 36 * y + 2, 35, 35);
    }

    FrmPlateau fenetre_;
};

bool Encre(QRgb pixel)
{
    // A pixel is ink when its three channels add up to less than the threshold; the face colour
    // (254, 224, 102) adds up to 580 and is not ink.
    return qRed(pixel) + qGreen(pixel) + qBlue(pixel) < 528;
}

// Checks `resultat` against the face it came from: the shadow columns and rows as they were,
// every ink pixel in the ink colour, every other pixel as it was. Returns the ink pixel count.
int VerifieEncre(const QImage& face, const QImage& resultat, QRgb encre, const std::string& nom)
{
    EXPECT_EQ(resultat.size(), QSize(35, 35)) << nom;
    int nbEncre = 0;
    for (int y = 0; y < 35; ++y) {
        for (int x = 0; x < 35; ++x) {
            const QRgb avant = face.pixel(x, y);
            QRgb attendu = avant;
            // Columns and rows 33 and 34 hold the shadow, which must keep its colour even though
            // it counts as ink.
            if (x < 33 && y < 33 && Encre(avant)) {
                attendu = encre;
                ++nbEncre;
            }
            if (resultat.pixel(x, y) != attendu) {
                ADD_FAILURE() << nom << " pixel " << x << ", " << y;
                // Stops at the first wrong pixel, so a bad face adds one failure and not hundreds.
                return nbEncre;
            }
        }
    }
    return nbEncre;
}
} // namespace

TEST_F(DessinPlateauTest, TheFacesFollowTheirLayout)
{
    // Indices 0 to 25 are A to Z and index 26 is the "?" face, in both the plain set and the joker
    // set.
    for (int i = 0; i < 27; ++i) {
        const QString tag = i < 26 ? QString(QChar('A' + i)) : QStringLiteral("?");
        for (const PictureBox* face : {fenetre_.ImgLet[i], fenetre_.ImgJok[i]}) {
            EXPECT_EQ(face->Tag, tag);
            ASSERT_EQ(face->Image().size(), QSize(35, 35)) << i;
            // (16, 2) must show the face colour, while (34, 20) and (20, 34) lie in the right and
            // bottom shadow strips.
            EXPECT_EQ(QColor(face->Image().pixel(16, 2)), QColor(254, 224, 102)) << i;
            EXPECT_TRUE(Encre(face->Image().pixel(34, 20))) << "shadow on the right " << i;
            EXPECT_TRUE(Encre(face->Image().pixel(20, 34))) << "shadow at the bottom " << i;
        }
    }
}

TEST_F(DessinPlateauTest, TheInkRuleRecoloursEveryInkPixelAndSparesTheShadow)
{
    const struct
    {
        // Blue and black take lowercase letters and start from ImgLet; red takes uppercase letters
        // and starts from ImgJok.
        void (FrmPlateau::*routine)(const QString&);
        char premiere;
        bool joker;
        QRgb encre;
    } routines[] = {
        {&FrmPlateau::DrawJetonBleu, 'a', false, qRgb(0, 75, 255)},
        {&FrmPlateau::DrawJetonNoir, 'a', false, qRgb(0, 0, 0)},
        {&FrmPlateau::DrawJetonRouge, 'A', true, qRgb(148, 0, 0)},
    };
    for (const auto& r : routines) {
        for (int i = 0; i < 26; ++i) {
            const QString lettre(QChar(r.premiere + i));
            (fenetre_.*r.routine)(lettre);
            const PictureBox* face = r.joker ? fenetre_.ImgJok[i] : fenetre_.ImgLet[i];
            const int nbEncre = VerifieEncre(face->Image(), fenetre_.PicTemp->Image(), r.encre,
                                             lettre.toStdString());
            // More than 20 recoloured pixels shows that the letter itself was drawn, not just a
            // few stray pixels.
            EXPECT_GT(nbEncre, 20) << "the letter is ink: " << lettre.toStdString();
        }
    }
}

TEST_F(DessinPlateauTest, BlackInkStillBlackensTheShading)
{
    fenetre_.DrawJetonNoir(QStringLiteral("w"));
    const QImage& face = fenetre_.ImgLet[22]->Image();
    int ombres = 0;
    for (int y = 0; y < 33; ++y)
        for (int x = 0; x < 33; ++x)
            if (Encre(face.pixel(x, y)) && face.pixel(x, y) != qRgb(0, 0, 0)) {
                ++ombres;
                EXPECT_EQ(fenetre_.PicTemp->Image().pixel(x, y), qRgb(0, 0, 0)) << x << ", " << y;
            }
    EXPECT_GT(ombres, 0) << "the letter's anti-aliased edge is grey ink";
}

TEST_F(DessinPlateauTest, AnArgumentOfTheWrongCaseLeavesTheScratchPicture)
{
    // A known face is drawn first, so any later change to PicTemp would show.
    fenetre_.DrawJetonNoir(QStringLiteral("k"));
    const QImage avant = fenetre_.PicTemp->Image();
    fenetre_.DrawJetonBleu(QStringLiteral("?"));
    fenetre_.DrawJetonBleu(QStringLiteral("K"));
    fenetre_.DrawJetonBleu(QString());
    fenetre_.DrawJetonNoir(QStringLiteral("E"));
    fenetre_.DrawJetonRouge(QStringLiteral("e"));
    fenetre_.DrawJetonRouge(QStringLiteral("?"));
    // Characters beyond the letters have no face either.
    fenetre_.DrawJetonNoir(QStringLiteral("é"));
    fenetre_.DrawJetonBleu(QStringLiteral("{"));
    fenetre_.DrawJetonRouge(QStringLiteral("É"));
    fenetre_.DrawJetonRouge(QStringLiteral("["));
    EXPECT_EQ(fenetre_.PicTemp->Image(), avant);
}

TEST_F(DessinPlateauTest, TheBoardShowsAnOrdinaryTileAndAJoker)
{
    fenetre_.MonPlateau = std::make_unique<ClsPlateau>();
    fenetre_.MonPlateau->SubCase(7, 7, "a");   // H8
    fenetre_.MonPlateau->SubCase(8, 7, "Z");   // H9, a joker playing Z
    fenetre_.MonPlateau->SubCase(14, 14, "w"); // O15, the last square
    fenetre_.DrawGrille();
    EXPECT_EQ(Case(7, 7), fenetre_.ImgLet[0]->Image()) << "black ink and the value";
    EXPECT_EQ(Case(14, 14), fenetre_.ImgLet[22]->Image());
    fenetre_.DrawJetonRouge(QStringLiteral("Z"));
    // An uppercase letter on the board is drawn as the red joker face, so it matches
    // DrawJetonRouge's result and not the plain Z face.
    EXPECT_EQ(Case(8, 7), fenetre_.PicTemp->Image()) << "dark red, no value";
    EXPECT_NE(Case(8, 7), fenetre_.ImgLet[25]->Image());
    // Both neighbouring and distant empty squares must show Plateau2, the background used here.
    for (const auto& [x, y] : {std::pair{0, 0}, {6, 7}, {9, 7}, {7, 8}, {13, 14}})
        EXPECT_EQ(Case(x, y), Case(fenetre_.Plateau2, x, y)) << x << ", " << y;
    // The grid lines between the squares are the background's.
    EXPECT_EQ(fenetre_.Plateau1->Image().pixel(36 * 8 + 1, 36 * 7 + 10),
              fenetre_.Plateau2->Image().pixel(36 * 8 + 1, 36 * 7 + 10));
}

TEST_F(DessinPlateauTest, ASquareHoldingNoLetterShowsTheBackground)
{
    fenetre_.MonPlateau = std::make_unique<ClsPlateau>();
    // Each odd square follows a joker, whose face is still in the scratch picture. The board
    // refuses anything but a letter, so those squares stay empty.
    const char* contenus[] = {"?", "@", "[", "{", "\xE9", "\xC9"};
    int x = 0;
    for (const char* contenu : contenus) {
        // The joker Q leaves its face in PicTemp just before the refused content, so an empty
        // square that reused the scratch picture would show it.
        fenetre_.MonPlateau->SubCase(x, 3, "Q");
        EXPECT_THROW(fenetre_.MonPlateau->SubCase(x + 1, 3, contenu), std::invalid_argument);
        x += 2;
    }
    fenetre_.DrawGrille();
    for (int i = 0; i < 6; ++i) {
        EXPECT_NE(Case(2 * i, 3), Case(fenetre_.Plateau2, 2 * i, 3)) << "the joker " << i;
        EXPECT_EQ(Case(2 * i + 1, 3), Case(fenetre_.Plateau2, 2 * i + 1, 3)) << contenus[i];
    }
}

TEST_F(DessinPlateauTest, TheStyleChoosesTheBackground)
{
    const struct
    {
        int style;
        PictureBox* fond;
    } cas[] = {{1, fenetre_.Plateau2}, {2, fenetre_.Plateau2}, {3, fenetre_.Plateau3},
               {4, fenetre_.Plateau4}, {0, fenetre_.Plateau2}, {5, fenetre_.Plateau2},
               {-1, fenetre_.Plateau2}};
    fenetre_.MonPlateau = std::make_unique<ClsPlateau>();
    for (const auto& c : cas) {
        // Style 3 is drawn first each time, so a style that falls back to Plateau2 must replace a
        // different picture and cannot pass by leaving the picture as it was.
        OptImgPlateau = 3;
        fenetre_.DrawGrille(); // the board shows "Chocolat" before
        OptImgPlateau = c.style;
        fenetre_.DrawGrille();
        EXPECT_EQ(fenetre_.Plateau1->Image(), c.fond->Image()) << c.style;
    }
    // The backgrounds really differ, so the equality above tells them apart.
    EXPECT_NE(fenetre_.Plateau2->Image(), fenetre_.Plateau3->Image());
    EXPECT_NE(fenetre_.Plateau3->Image(), fenetre_.Plateau4->Image());
}
