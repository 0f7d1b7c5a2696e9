// Row scoring from sums made once per row must give the board scoring's points and choice of
// joker squares for every word laid along a row.
#include "board/ScoreRangee.h"
#include "Casse.h"
#include "DicoDeTest.h"
#include "EngineGlobals.h"
#include "PlateauDeTest.h"
#include "RecordingHost.h"
#include "board/ClsPlateau.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

class ScoreRangeeTest : public RemiseAZeroMoteur
{
protected:
    void SetUp() override { FixeValeursDuJeu(0); }

    // `lettres` letters at random squares (one in five a joker's when `jokers`), and the board's
    // premiums.
    void GrilleAuHasard(std::mt19937& hasard, int lettres, bool jokers, ScoreRangee::Cases& grille,
                        ScoreRangee::Cases& bonus)
    {
        const auto tire = [&](int n) {
            return static_cast<int>(hasard() % static_cast<unsigned>(n));
        };
        for (int i = 0; i < lettres; ++i)
            grille[static_cast<size_t>(tire(15))][static_cast<size_t>(tire(15))] =
                static_cast<char>((jokers && tire(5) == 0 ? 'A' : 'a') + tire(26));
        for (int x = 0; x < 15; ++x)
            for (int y = 0; y < 15; ++y)
                bonus[static_cast<size_t>(x)][static_cast<size_t>(y)] = plateau.CodeBonus(x, y);
    }

    // Compares the two scorings of `mot` (board letters included) laid on row y from x0.
    void Compare(const std::string& mot, const std::string& jokers, int x0, int y)
    {
        ScoreRangee::Cases grille{};
        ScoreRangee::Cases bonus{};
        for (int x = 0; x < 15; ++x)
            for (int r = 0; r < 15; ++r) {
                const std::string c = plateau.SubCase(x, r);
                grille[x][r] = c.empty() ? '\0' : c[0];
                bonus[x][r] = plateau.CodeBonus(x, r);
            }
        ScoreRangee rangee;
        rangee.Prepare(grille, bonus, y);
        std::string express;
        int points = 0;
        const std::string place = static_cast<char>('A' + y) + std::to_string(x0 + 1);
        const std::string note = jokers.empty() ? "" : " (" + jokers + ")";
        const ClsWord attendu = plateau.SubScoreH(mot + note, place, 0);
        ASSERT_TRUE(rangee.Score(mot, jokers, x0, express, points)) << mot << note << " " << place;
        EXPECT_EQ(express, attendu.Express()) << mot << note << " " << place;
        EXPECT_EQ(points, attendu.CountP()) << mot << note << " " << place;
        // Without the letters it ends on, the word scores the same when they are counted in.
        size_t tete = mot.size();
        while (tete > 0 && !plateau.SubCase(x0 + static_cast<int>(tete) - 1, y).empty())
            --tete;
        if (tete > 0 && tete < mot.size() &&
            !plateau.SubCase(x0 + static_cast<int>(tete), y).empty()) {
            std::string suite;
            int pointsSuite = 0;
            ASSERT_TRUE(rangee.ScoreAvecSuite(mot.substr(0, tete), jokers, x0, suite, pointsSuite));
            EXPECT_EQ(suite, attendu.Express()) << mot << note << " " << place;
            EXPECT_EQ(pointsSuite, attendu.CountP()) << mot << note << " " << place;
            ++suites;
        }
        ++compares;
    }

    RecordingHost host;
    ClsPlateau plateau;
    int compares = 0;
    int suites = 0;
};

TEST_F(ScoreRangeeTest, CasesAroundLettersPremiumsAndJokers)
{
    PoseLettres(plateau, 7, 7, "chAt"); // H8..H11, a joker playing A
    PoseLettres(plateau, 5, 8, "os");   // I6, I7 under the row: cross words
    PoseLettres(plateau, 3, 6, "e");    // G4 above row H
    // A plain word, a word through the row's letters, one joker among two squares showing its
    // letter, two jokers of one letter, two of different letters, seven new tiles.
    Compare("tachat", "", 5, 7);
    Compare("archat", "a", 5, 7);
    Compare("aachat", "aa", 5, 7);
    Compare("sachat", "sa", 5, 7);
    Compare("bonjour", "", 0, 8 + 2);
    Compare("bonjour", "ou", 0, 8 + 2);
    Compare("este", "e", 3, 7);
}

TEST_F(ScoreRangeeTest, EveryPlaceOfARowWithRandomWordsAndJokers)
{
    std::mt19937 hasard(2026);
    const auto tire = [&](int n) { return static_cast<int>(hasard() % static_cast<unsigned>(n)); };
    for (int i = 0; i < 40; ++i) {
        const char c = static_cast<char>((tire(4) == 0 ? 'A' : 'a') + tire(26));
        plateau.SubCase(tire(15), tire(15), std::string(1, c));
    }
    for (int y = 0; y < 15; ++y)
        for (int x0 = 0; x0 < 15; ++x0)
            for (int essai = 0; essai < 4; ++essai) {
                std::string mot;
                std::string vides;
                for (int x = x0; x < 15 && static_cast<int>(mot.size()) < 2 + tire(8); ++x) {
                    const std::string sur = plateau.SubCase(x, y);
                    mot += sur.empty() ? static_cast<char>('a' + tire(6)) : Minuscule(sur[0]);
                    if (sur.empty())
                        vides += mot.back();
                }
                // The word runs on over the letters lying after it.
                for (int x = x0 + static_cast<int>(mot.size());
                     x < 15 && !plateau.SubCase(x, y).empty(); ++x)
                    mot += Minuscule(plateau.SubCase(x, y)[0]);
                if (vides.empty())
                    continue;
                std::string jokers;
                for (int j = tire(3); j > 0; --j)
                    jokers += vides[static_cast<size_t>(tire(static_cast<int>(vides.size())))];
                if (jokers.size() == 2 && std::count(vides.begin(), vides.end(), jokers[0]) < 2 &&
                    jokers[0] == jokers[1])
                    jokers.pop_back();
                Compare(mot, jokers, x0, y);
            }
    EXPECT_GT(compares, 500);
    EXPECT_GT(suites, 20);
}

// The bound of the words laying k tiles from x0, worked out square by square from the board and
// its premium codes: the first k free squares (none past one allowing no letter), the row's
// letters up to the next free square, and the values sorted against the counts sorted.
int BorneAttendue(const ScoreRangee::Cases& grille, const ScoreRangee::Cases& bonus, int y, int x0,
                  const int* valeurs, int k, const uint32_t* permises)
{
    const auto valeur = [](char c) {
        return c >= 'a' && c <= 'z' ? ValeurLettre[static_cast<size_t>(c - 'a')] : 0;
    };
    const auto lettre = [&](int x, int r) {
        return grille[static_cast<size_t>(x)][static_cast<size_t>(r)];
    };
    int lettres = 0;
    int mot = 1;
    int croises = 0;
    std::vector<std::pair<int, int>> cases; // letter premium, word premium of the cross word
    int x = x0;
    for (; x <= 14; ++x) {
        if (lettre(x, y)) {
            lettres += valeur(lettre(x, y));
            continue;
        }
        if (static_cast<int>(cases.size()) == k || permises[x - x0] == 0)
            break;
        const char code = bonus[static_cast<size_t>(x)][static_cast<size_t>(y)];
        const int foisLettre = code == '1' ? 2 : code == '2' ? 3 : 1;
        const int foisMot = code == '3' ? 2 : code == '4' ? 3 : 1;
        int colonne = 0;
        bool croisee = false;
        for (int r = y - 1; r >= 0 && lettre(x, r); --r, croisee = true)
            colonne += valeur(lettre(x, r));
        for (int r = y + 1; r <= 14 && lettre(x, r); ++r, croisee = true)
            colonne += valeur(lettre(x, r));
        mot *= foisMot;
        croises += colonne * foisMot;
        cases.emplace_back(foisLettre, croisee ? foisMot : 0);
    }
    if (static_cast<int>(cases.size()) < k)
        return -1;
    std::vector<int> comptes;
    for (const auto& [foisLettre, croise] : cases)
        comptes.push_back(foisLettre * (mot + croise));
    std::sort(comptes.begin(), comptes.end(), std::greater<>());
    int tuiles = 0;
    for (int i = 0; i < k; ++i)
        tuiles += valeurs[i] * comptes[static_cast<size_t>(i)];
    return lettres * mot + croises + tuiles + (k == 7 ? 50 : 0);
}

// The bounds by number of tiles on rows with letters, premiums and cross words, with squares
// that stop the count and racks with jokers.
TEST_F(ScoreRangeeTest, BoundsByNumberOfTiles)
{
    std::mt19937 hasard(32);
    const auto tire = [&](int n) { return static_cast<int>(hasard() % static_cast<unsigned>(n)); };
    ScoreRangee::Cases grille{};
    ScoreRangee::Cases bonus{};
    GrilleAuHasard(hasard, 45, true, grille, bonus);
    int comparees = 0;
    for (int y = 0; y < 15; ++y) {
        ScoreRangee rangee;
        rangee.Prepare(grille, bonus, y);
        for (int essai = 0; essai < 12; ++essai) {
            const int nbTuiles = 1 + tire(7);
            int valeurs[8] = {};
            for (int i = 0; i < nbTuiles; ++i)
                valeurs[i] = tire(4) == 0 ? 0 : 1 + tire(10);
            std::sort(valeurs, valeurs + nbTuiles, std::greater<>());
            uint32_t permises[31];
            for (uint32_t& p : permises)
                p = tire(6) == 0 ? 0u : 0x7FFFFFEu;
            for (int x0 = 0; x0 < 15; ++x0) {
                std::array<int16_t, 8> bornes{};
                const int haute =
                    rangee.Borne(x0, valeurs, nbTuiles, permises + x0, 0x7FFFFFEu, bornes);
                int attendue = -1;
                for (int k = 1; k <= 7; ++k) {
                    const int b = k <= nbTuiles ? BorneAttendue(grille, bonus, y, x0, valeurs, k,
                                                                permises + x0)
                                                : -1;
                    EXPECT_EQ(bornes[static_cast<size_t>(k)], b)
                        << "row " << y << " from " << x0 << " tiles " << k;
                    attendue = std::max(attendue, b);
                    comparees += b >= 0 ? 1 : 0;
                }
                EXPECT_EQ(haute, attendue) << "row " << y << " from " << x0;
            }
        }
    }
    EXPECT_GT(comparees, 3000);
}

// The most the tiles (values and letters, A = 1, 0 a joker) can add on squares of counts
// `comptes`, one tile per square, each square taking the tiles `prend` says it takes.
template <typename Prend>
int MeilleurePose(const std::vector<int>& comptes, const std::vector<int>& valeurs,
                  const std::vector<int>& lettres, size_t i, uint32_t prises, Prend prend)
{
    if (i == comptes.size())
        return 0;
    int meilleure = -1;
    for (size_t t = 0; t < valeurs.size(); ++t) {
        if ((prises & (1u << t)) || !prend(i, t))
            continue;
        const int reste = MeilleurePose(comptes, valeurs, lettres, i + 1, prises | 1u << t, prend);
        if (reste >= 0)
            meilleure = std::max(meilleure, valeurs[t] * comptes[i] + reste);
    }
    return meilleure;
}

// Bounds made closer by the letters each square allows: never below the best placing of the
// rack's tiles on squares allowing their letters, never above the first bound, and equal to
// the best placing when each square takes any tile worth no more than the best tile it allows.
TEST_F(ScoreRangeeTest, BoundsOfTheLettersSquaresAllow)
{
    std::mt19937 hasard(57);
    const auto tire = [&](int n) { return static_cast<int>(hasard() % static_cast<unsigned>(n)); };
    ScoreRangee::Cases grille{};
    ScoreRangee::Cases bonus{};
    GrilleAuHasard(hasard, 40, false, grille, bonus);
    const auto valeur = [](char c) {
        return c >= 'a' && c <= 'z' ? ValeurLettre[static_cast<size_t>(c - 'a')] : 0;
    };
    int comparees = 0, plusBasses = 0;
    for (int essai = 0; essai < 400; ++essai) {
        const int y = tire(15);
        ScoreRangee rangee;
        rangee.Prepare(grille, bonus, y);
        // A rack of up to seven tiles from the highest value, one joker now and then.
        const int nbTuiles = 1 + tire(7);
        std::vector<std::pair<int, int>> tuiles; // value, letter
        for (int i = 0; i < nbTuiles; ++i) {
            const int l = tire(5) == 0 ? 0 : 1 + tire(26);
            tuiles.emplace_back(l == 0 ? 0 : ValeurLettre[static_cast<size_t>(l - 1)], l);
        }
        std::sort(tuiles.begin(), tuiles.end(), std::greater<>());
        std::vector<int> valeurs, lettres;
        uint32_t jouables = 0;
        for (const auto& [v, l] : tuiles) {
            valeurs.push_back(v);
            lettres.push_back(l);
            jouables |= l == 0 ? 0x7FFFFFEu : 1u << l;
        }
        // Squares allowing every letter, a few, or none.
        uint32_t permises[31];
        for (uint32_t& p : permises)
            p = tire(3) ? 0x7FFFFFEu : tire(4) ? hasard() & hasard() & 0x7FFFFFEu : 0u;
        const int x0 = tire(15);
        std::array<int16_t, 8> premieres{};
        rangee.Borne(x0, valeurs.data(), nbTuiles, permises, jouables, premieres);
        std::array<int16_t, 8> bornes = premieres;
        rangee.BorneDesLettres(x0, valeurs.data(), lettres.data(), nbTuiles, permises, bornes);
        for (int k = 1; k <= nbTuiles; ++k) {
            // The first k free squares from x0 and the row word's letters.
            int lettresRangee = 0, mot = 1, croises = 0;
            std::vector<std::pair<int, int>> cases; // letter premium, word premium crossing
            std::vector<int> places;
            int x = x0;
            for (; x <= 14; ++x) {
                const char c = grille[static_cast<size_t>(x)][static_cast<size_t>(y)];
                if (c) {
                    lettresRangee += valeur(c);
                    continue;
                }
                if (static_cast<int>(cases.size()) == k || !(permises[x - x0] & jouables))
                    break;
                const char code = bonus[static_cast<size_t>(x)][static_cast<size_t>(y)];
                int colonne = 0;
                bool croisee = false;
                for (int r = y - 1;
                     r >= 0 && grille[static_cast<size_t>(x)][static_cast<size_t>(r)];
                     --r, croisee = true)
                    colonne += valeur(grille[static_cast<size_t>(x)][static_cast<size_t>(r)]);
                for (int r = y + 1;
                     r <= 14 && grille[static_cast<size_t>(x)][static_cast<size_t>(r)];
                     ++r, croisee = true)
                    colonne += valeur(grille[static_cast<size_t>(x)][static_cast<size_t>(r)]);
                const int foisMot = code == '3' ? 2 : code == '4' ? 3 : 1;
                mot *= foisMot;
                croises += colonne * foisMot;
                cases.emplace_back(code == '1' ? 2 : code == '2' ? 3 : 1, croisee ? foisMot : 0);
                places.push_back(x - x0);
            }
            if (static_cast<int>(cases.size()) < k) {
                EXPECT_EQ(bornes[static_cast<size_t>(k)], -1);
                continue;
            }
            std::vector<int> comptes;
            for (const auto& [foisLettre, croise] : cases)
                comptes.push_back(foisLettre * (mot + croise));
            const int base = lettresRangee * mot + croises + (k == 7 ? 50 : 0);
            const auto permet = [&](size_t i, size_t t) {
                return lettres[t] == 0 || (permises[places[i]] & (1u << lettres[t])) != 0;
            };
            const auto plafond = [&](size_t i, size_t t) {
                for (size_t u = 0; u < valeurs.size(); ++u)
                    if (permet(i, u))
                        return valeurs[t] <= valeurs[u];
                return false;
            };
            // Tiles worth nothing may stand anywhere: the squares take k tiles at most.
            std::vector<int> v = valeurs, l = lettres;
            for (int i = 0; i < k; ++i) {
                v.push_back(0);
                l.push_back(0);
            }
            const int exacte = MeilleurePose(comptes, v, l, 0, 0, [&](size_t i, size_t t) {
                return t >= valeurs.size() || permet(i, t);
            });
            const int relachee = MeilleurePose(comptes, v, l, 0, 0, [&](size_t i, size_t t) {
                return t >= valeurs.size() || plafond(i, t);
            });
            const int b = bornes[static_cast<size_t>(k)];
            EXPECT_GE(b, base + exacte) << "row " << y << " from " << x0 << " tiles " << k;
            EXPECT_LE(b, premieres[static_cast<size_t>(k)]);
            EXPECT_EQ(b, base + relachee) << "row " << y << " from " << x0 << " tiles " << k;
            ++comparees;
            plusBasses += b < premieres[static_cast<size_t>(k)];
        }
    }
    EXPECT_GT(comparees, 800);
    EXPECT_GT(plusBasses, 200);
}

} // namespace
