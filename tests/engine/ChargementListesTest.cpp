// The start-up's loading sequence, over a source held in memory.
#include "ChargementListes.h"
#include "DicoDeTest.h"
#include "EngineGlobals.h"
#include "RecordingHost.h"

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

class SourceEnMemoire : public SourceListes
{
public:
    bool Octets(PieceListes piece, std::string& octets) override
    {
        demandees.push_back(piece);
        const auto trouvee = pieces.find(piece);
        if (trouvee == pieces.end())
            return false;
        octets = trouvee->second;
        return true;
    }

    std::map<PieceListes, std::string> pieces;
    std::vector<PieceListes> demandees;
};

class ChargementListesTest : public RemiseAZeroMoteur
{
protected:
    void SetUp() override { Remplit(); }
    // Every piece, well formed.
    void Remplit()
    {
        source.demandees.clear();
        source.pieces[PieceListes::Principale] = TexteListe({"AA", "ZU", "CHAT"});
        for (const PieceListes piece : ToutesLesPieces) {
            const int n = LongueurDeLaPiece(piece);
            if (n > 0)
                source.pieces[piece] = TexteListe({std::string(n, 'A'), std::string(n, 'B')});
        }
        source.pieces[PieceListes::Definitions] = "AA\xA7"
                                                  "AA$n.m. Lave.\r\n";
    }

    RecordingHost host;
    SourceEnMemoire source;
};

TEST_F(ChargementListesTest, EveryPieceLoadsInOrderIntoTheEngineValues)
{
    PieceListes fautive = PieceListes::Definitions;
    std::string erreur = "old";
    EXPECT_EQ(ChargeListes(source, fautive, erreur), ResultatChargement::Chargee);
    EXPECT_EQ(source.demandees,
              std::vector<PieceListes>(std::begin(ToutesLesPieces), std::end(ToutesLesPieces)));
    EXPECT_EQ(erreur, "");
    ASSERT_TRUE(Dico);
    EXPECT_GT(Dico->NbNoeuds(), ClsDico::PremierNouveauNoeud);
    EXPECT_EQ(host.statuses, (std::vector<std::string>{"Chargement des mots du dictionnaire..."}));
    for (int n = 10; n <= 15; ++n)
        EXPECT_EQ(Elements(*ListeDeLongueur(n)),
                  (std::vector<std::string>{std::string(n, 'A'), std::string(n, 'B'), ""}))
            << n;
    EXPECT_EQ(M23, std::vector<std::string>{"AA\xA7"
                                            "AA$n.m. Lave."});
}

TEST_F(ChargementListesTest, TheFirstMissingOrRefusedPieceStopsTheSequence)
{
    const struct
    {
        PieceListes piece;
        std::optional<std::string> octets; // none: the piece is missing
        ResultatChargement attendu;
        const char* extrait; // of the error
    } cas[] = {
        {PieceListes::Principale, std::nullopt, ResultatChargement::Introuvable, ""},
        {PieceListes::Mots12, std::nullopt, ResultatChargement::Introuvable, ""},
        {PieceListes::Definitions, std::nullopt, ResultatChargement::Introuvable, ""},
        {PieceListes::Principale, "AA\r\nA1\r\n", ResultatChargement::Refusee, "ligne 2"},
        {PieceListes::Mots14, TexteListe({std::string(14, 'B'), std::string(14, 'A')}),
         ResultatChargement::Refusee, "ligne 2"},
    };
    for (const auto& c : cas) {
        Remplit();
        ResetEngineGlobals();
        if (c.octets)
            source.pieces[c.piece] = *c.octets;
        else
            source.pieces.erase(c.piece);
        PieceListes fautive = PieceListes::Definitions;
        std::string erreur;
        EXPECT_EQ(ChargeListes(source, fautive, erreur), c.attendu) << c.extrait;
        EXPECT_EQ(fautive, c.piece);
        EXPECT_NE(erreur.find(c.extrait), std::string::npos) << erreur;
        ASSERT_FALSE(source.demandees.empty());
        EXPECT_EQ(source.demandees.back(), c.piece) << "nothing is asked after the fault";
        if (c.piece != PieceListes::Definitions) {
            EXPECT_TRUE(M23.empty());
        }
        if (c.piece == PieceListes::Mots14) {
            EXPECT_TRUE(M14.empty()) << "a refused list is not loaded";
        }
    }
}

TEST(LongueurDeLaPieceTest, OnlyTheLongListsHaveALength)
{
    const std::vector<int> attendues = {0, 10, 11, 12, 13, 14, 15, 0};
    std::vector<int> longueurs;
    for (const PieceListes piece : ToutesLesPieces)
        longueurs.push_back(LongueurDeLaPiece(piece));
    EXPECT_EQ(longueurs, attendues);
}

} // namespace
