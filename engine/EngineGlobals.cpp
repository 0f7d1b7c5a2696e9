#include "EngineGlobals.h"

std::unique_ptr<ClsDico> Dico;
int32_t NbMotsDico = 0;
uint8_t LongMaxDico = 0;
std::array<int, 26> ValeurLettre{};
std::string DistribJetons;
ListeLongue M10, M11, M12, M13, M14, M15;
std::vector<std::string> M23;
int32_t NbSensCoup = 0;
std::vector<int32_t> SensCoup;
uint8_t SensMeilleur = 0;

namespace {
constexpr std::array<int, 26> valeursLettres = {1, 3, 3, 2, 1, 4, 2, 4, 1, 8,  10, 1,  2,
                                                1, 1, 3, 8, 1, 1, 1, 1, 4, 10, 10, 10, 10};
constexpr const char* distribution =
    "09A02B02C03D15E02F02G02H08I01J01K05L03M06N06O02P01Q06R06S06T06U02V01W01X01Y01Z02?";
} // namespace

ListeLongue* ListeDeLongueur(int longueur)
{
    switch (longueur) {
    case 10: return &M10;
    case 11: return &M11;
    case 12: return &M12;
    case 13: return &M13;
    case 14: return &M14;
    case 15: return &M15;
    default: return nullptr;
    }
}

void FixeValeursDuJeu(int32_t nbMots)
{
    NbMotsDico = nbMots;
    LongMaxDico = LongMaxDicoFixe;
    ValeurLettre = valeursLettres;
    DistribJetons = distribution;
}

void ResetEngineGlobals()
{
    Dico.reset();
    NbMotsDico = 0;
    LongMaxDico = 0;
    ValeurLettre = {};
    DistribJetons.clear();
    for (int n = 10; n <= 15; ++n)
        ListeDeLongueur(n)->clear();
    M23.clear();
    NbSensCoup = 0;
    SensCoup.clear();
    SensMeilleur = 0;
}
