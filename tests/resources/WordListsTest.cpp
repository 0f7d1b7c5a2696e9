// Checks the committed word lists: the line format that the loaders expect, the lengths each
// file may hold, the order, and a few words that must or must not be there.

#include "ListesMots.h"
#include "lexicon/WordListFormat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// The bytes of a list, read from the source tree once for the whole program (empty when the
// file cannot be read).
const std::string& LitListe(const std::string& nom)
{
    static std::map<std::string, std::string> lues;
    const auto trouvee = lues.find(nom);
    if (trouvee != lues.end())
        return trouvee->second;
    std::string octets;
    LitFichier(DossierListesDuSource() + "/" + nom, octets);
    return lues.emplace(nom, std::move(octets)).first->second;
}

struct Liste
{
    const char* nom;
    int longMin;
    int longMax;
};

const Liste Listes[] = {{"mots02a09.txt", 2, 9}, {"mots10.txt", 10, 10}, {"mots11.txt", 11, 11},
                        {"mots12.txt", 12, 12},  {"mots13.txt", 13, 13}, {"mots14.txt", 14, 14},
                        {"mots15.txt", 15, 15}};

void PrintTo(const Liste& liste, std::ostream* sortie)
{
    *sortie << liste.nom;
}

// Words of the file, without the empty element that follows the last CR LF.
std::vector<std::string> Mots(const std::string& nom)
{
    std::vector<std::string> mots = DecoupeLignesCopie(LitListe(nom));
    mots.pop_back();
    return mots;
}

bool Contient(const std::string& mot)
{
    const std::string nom =
        mot.size() <= 9 ? "mots02a09.txt" : "mots" + std::to_string(mot.size()) + ".txt";
    const std::vector<std::string_view> lignes = DecoupeLignes(LitListe(nom));
    return std::find(lignes.begin(), lignes.end(), mot) != lignes.end();
}

class WordListsFormatTest : public ::testing::TestWithParam<Liste>
{
};

TEST_P(WordListsFormatTest, OneWordOfTheRightLengthPerCrLfLineAndNothingAfterTheLast)
{
    const Liste liste = GetParam();
    const std::string& texte = LitListe(liste.nom);
    ASSERT_GT(texte.size(), 2u) << liste.nom << " is missing or empty";
    const std::vector<std::string_view> lignes = DecoupeLignes(texte);
    EXPECT_EQ(lignes.back(), "") << liste.nom << ": bytes after the last CR LF";
    // Only letters A-Z and CR LF: a lone CR or LF, a blank or an accented byte fails here.
    std::string erreur;
    const bool triee = liste.longMin == liste.longMax;
    EXPECT_TRUE(VerifieListeMots(lignes, liste.longMin, liste.longMax, triee, erreur))
        << liste.nom << ": " << erreur;
}

INSTANTIATE_TEST_SUITE_P(EveryList, WordListsFormatTest, ::testing::ValuesIn(Listes),
                         [](const auto& info) {
                             std::string nom = info.param.nom;
                             return nom.substr(0, nom.find('.'));
                         });

TEST(WordListsTest, MainListIsGroupedByLengthAndSortedWithinALengthWithoutDuplicates)
{
    const std::vector<std::string> mots = Mots("mots02a09.txt");
    ASSERT_FALSE(mots.empty());
    std::vector<int> parLongueur(10, 0);
    for (size_t i = 0; i < mots.size(); ++i) {
        ++parLongueur.at(mots[i].size());
        if (i == 0)
            continue;
        const std::string& avant = mots[i - 1];
        const bool enOrdre =
            avant.size() < mots[i].size() || (avant.size() == mots[i].size() && avant < mots[i]);
        ASSERT_TRUE(enOrdre) << "line " << i + 1 << ": " << avant << " then " << mots[i];
    }
    for (int longueur = 2; longueur <= 9; ++longueur)
        EXPECT_GT(parLongueur[longueur], 0) << "no word of " << longueur << " letters";
}

TEST(WordListsTest, HoldsCommonWordsAndLeavesOutNamesUnitsAndAbbreviations)
{
    for (const char* mot : {"AA", "KA", "CHAT", "CHATS", "MAISONS", "KIWI", "ZOO", "MANGEAIENT",
                            "DEPARTEMENTALES", "COEUR"})
        EXPECT_TRUE(Contient(mot)) << mot;
    for (const char* mot : {"AV", "ED", "NOV", "DPI", "KM", "CM", "TOULOUSE", "EMMANUEL"})
        EXPECT_FALSE(Contient(mot)) << mot;
}

struct CasMot
{
    const char* mot;
    const char* pourquoi;
};

// Forms a player lays every game: the three verb groups in several tenses and moods,
// feminines, plurals, the short words added to the dictionary's, and the words kept among
// those that a filter could have taken.
const CasMot MotsPresents[] = {
    {"PARLEE", "first group, feminine participle"},
    {"CHANTERONS", "first group, future"},
    {"AIMASSENT", "first group, imperfect subjunctive"},
    {"FINIRAIENT", "second group, conditional"},
    {"CHOISISSONS", "second group, present"},
    {"GRANDIT", "second group, simple past"},
    {"PRENDRONS", "third group, future"},
    {"VIENDRAIT", "third group, conditional"},
    {"BUVAIENT", "third group, imperfect"},
    {"SUT", "third group, simple past"},
    {"PEUX", "third group, present"},
    {"BELLE", "feminine"},
    {"VENDEUSE", "feminine"},
    {"ACTRICE", "feminine"},
    {"CHEVAUX", "plural"},
    {"YEUX", "plural"},
    {"JOURNAUX", "plural"},
    {"OCA", "added short word"},
    {"DZO", "added short word"},
    {"KID", "added short word"},
    {"KIDS", "plural of an added short word"},
    {"TEX", "added short word"},
    {"EMAILS", "added plural"},
    {"AFIN", "French word of set phrases"},
    {"EMBLEE", "French word of set phrases"},
    {"TIRELARIGOT", "French word of set phrases"},
    {"HOC", "a card game as well as ad hoc"},
    {"KILOMETRE", "prefixed unit that dictionaries list"},
    {"CENTIMETRES", "prefixed unit that dictionaries list"},
    {"HECTOPASCAL", "prefixed unit that dictionaries list"},
    {"HABLE", "participle of a verb without object, masculine singular"},
    {"MOISIE", "adjective from such a participle"},
    {"ACCOURUE", "participle of a verb also conjugated with etre"},
    {"VS", "preposition"},
    {"AAS", "plural of an added noun"},
    {"SKAS", "plural of an added noun"},
    {"LATS", "the Latvian currency"},
    {"FAQ", "acronym become a noun, written in capitals"},
    {"SMIC", "acronym become a noun, written with a capital"},
    {"HUNS", "people written with a capital, plural"},
    {"TAU", "Greek letter"},
    {"DELTAS", "delta of a river"},
    {"BETAS", "adjective"},
    {"OUI", "participle of a defective verb"},
    {"OUIRENT", "simple past of a defective verb"},
    {"OYEZ", "imperative of a defective verb"},
    {"SAILLENT", "third person of a defective verb"},
    {"MALFAIRE", "infinitive of a defective verb"},
    {"DECHOIRAI", "future of a defective verb"},
    {"SOURDAIT", "imperfect of a defective verb"},
    {"VOLETTERAIT", "classical conjugation of an -eter verb"},
    {"CHANCELLENT", "classical conjugation of an -eler verb"},
    {"ACHETERA", "-eter verb whose classical conjugation has the grave accent"},
    {"GUIBOLE", "spelling of the 1990 reform that is not a conjugated form"},
    {"OGNON", "spelling of the 1990 reform that is not a conjugated form"},
    {"REBONDIE", "adjective from a participle"},
    {"JAILLIES", "participle of a verb also conjugated with etre"},
    {"REPONDUE", "participle of a verb that also takes an object"},
    {"EXTREMIS", "word of a set phrase"},
    {"POSTERIORI", "word of a set phrase"},
    {"MEGAJOULE", "prefixed unit that dictionaries list"},
    {"PICOSECONDES", "prefixed unit that dictionaries list"},
    {"ABORNERA", "regular verb that the dictionary gives in the infinitive only"},
    {"VOITURAIENT", "regular verb that the dictionary gives in the infinitive only"},
    {"TOM", "added short word"},
    {"SAX", "added short word"},
    {"TAR", "added short word"},
    {"PEC", "added short word"},
    {"ANI", "short word that a dictionary gives as a noun"},
    {"ORC", "short word that a dictionary gives as a noun"},
    {"AGNELER", "infinitive of an -eler verb"},
    {"BECHEVETER", "infinitive of an -eter verb"},
    {"DEBEQUETER", "-eter verb that the classical spelling does not conjugate"},
    {"DEBEQUETAIT", "-eter verb that the classical spelling does not conjugate"},
    {"JARRETERA", "-eter conjugation with the grave accent that a dictionary writes"},
    {"FASEILLEE", "participle that a dictionary writes"},
    {"MUGIE", "participle that a dictionary writes"},
    {"PIVOTEE", "participle that a dictionary writes"},
    {"RESULTEE", "participle that a dictionary writes"},
    {"SURJALEE", "participle that a dictionary writes"},
    {"BRAIRAI", "future of braire, conjugated in full"},
    {"BRAIRAS", "future of braire, conjugated in full"},
    {"SAILLIS", "simple past of saillir"},
    {"SAILLISSE", "imperfect subjunctive of saillir"},
    {"BENGALE", "common noun written with a capital"},
    {"TOUSSAINT", "feast written with a capital"},
    {"HALLOWEEN", "feast written with a capital"},
    {"CEDEX", "noun of the postal service"},
    {"BERGERAC", "wine named after its place"},
    {"CAHORS", "wine named after its place"},
    {"MORTEAU", "sausage named after its place"},
    {"CHALLENGER", "verb of Lefff and verbiste that the dictionary lacks"},
    {"TRIVIALISERAIT", "verb of Lefff and verbiste that the dictionary lacks"},
    {"RELOQUETTERA", "verb of Lefff and verbiste, conjugated as jeter"},
    {"EXTERNALISER", "verb that the other word lists give"},
    {"REAPPROVISIONNE", "form of 15 letters of a verb of 16"},
};

// One or more of each class of entries that a player at the table would refuse.
const CasMot MotsAbsents[] = {
    {"AB", "Latin fragment"},
    {"AD", "Latin fragment"},
    {"ID", "Latin fragment"},
    {"IPSO", "Latin fragment"},
    {"VITRO", "Latin fragment"},
    {"DIE", "Latin fragment"},
    {"OVO", "Latin fragment"},
    {"IBN", "particle of names"},
    {"OP", "fragment of op art"},
    {"NEO", "fragment"},
    {"YE", "addition without a source"},
    {"ZU", "addition without a source"},
    {"OAI", "no sense but a symbol"},
    {"OAIS", "no sense but a symbol"},
    {"YOCTOMOLES", "prefixed unit"},
    {"ZETTASECONDE", "prefixed unit"},
    {"ATTOVOLTAMPERE", "prefixed unit"},
    {"EXAPASCAL", "prefixed unit"},
    {"GOOD", "English word"},
    {"HIGH", "English word"},
    {"SNCB", "acronym"},
    {"SECAM", "acronym"},
    {"HABLEES", "agreed participle of a verb without object"},
    {"TOUSSEE", "agreed participle of a verb without object"},
    {"BAVARDEES", "agreed participle of a verb without object"},
    {"HABLEE", "agreed participle of a verb without object"},
    {"LAT", "the currency is lats"},
    {"ETH", "letter of another alphabet"},
    {"KSS", "interjection"},
    {"HMM", "interjection"},
    {"WAIS", "foreign word"},
    {"ADN", "acronym spelt letter by letter"},
    {"SNCF", "acronym spelt letter by letter"},
    {"XIS", "plural of an invariable Greek letter"},
    {"ALPHAS", "plural of an invariable Greek letter"},
    {"TAUS", "plural of an invariable Greek letter"},
    {"THETAS", "plural of an invariable Greek letter"},
    {"OIS", "present that a defective verb lacks"},
    {"OIT", "present that a defective verb lacks"},
    {"ORRAI", "future that a defective verb lacks"},
    {"OYAIT", "imperfect that a defective verb lacks"},
    {"MALFAISONS", "conjugated form of a verb used in the infinitive only"},
    {"SAILLIRAI", "first person of a verb used in the third person only"},
    {"DECHOYAIT", "imperfect that a defective verb lacks"},
    {"SOURDIRENT", "simple past that a defective verb lacks"},
    {"VOLETERAIT", "conjugation of the 1990 reform"},
    {"CHANCELENT", "conjugation of the 1990 reform"},
    {"ATTELERA", "conjugation of the 1990 reform"},
    {"EPELERONS", "conjugation of the 1990 reform"},
    {"NIGAUDEES", "agreed participle of a conjugated verb without object"},
    {"ENDEVERA", "verb used in the infinitive only"},
    {"IDO", "name of a language that no other dictionary gives"},
    {"AHI", "interjection"},
    {"ARGH", "interjection"},
    {"BAD", "English word"},
    {"BRIC", "fragment of de bric et de broc"},
    {"TEF", "addition without a source"},
    {"ABA", "addition without a source"},
    {"ABAS", "addition without a source"},
    {"ABECHER", "rare verb that no other word list gives"},
    {"NOBSCURITERA", "rare verb that no other word list gives"},
    {"LICHETROGNER", "rare verb that no other word list gives"},
    {"SOURDIRA", "future that a defective verb lacks"},
    {"SAILLIRAS", "future of a verb used in the third person only"},
    {"RUISSELERA", "-eler conjugation of the reform that no dictionary writes"},
    {"BECQUETERA", "-eter conjugation of the reform that only Lefff writes"},
    {"RVONT", "junk form of Lefff"},
    {"RVA", "junk form of Lefff"},
};

TEST(WordListsTest, HoldsTheWordsOfTheGameAndNoneThatAPlayerWouldRefuse)
{
    for (const CasMot& cas : MotsPresents)
        EXPECT_TRUE(Contient(cas.mot)) << cas.mot << " (" << cas.pourquoi << ") is missing";
    for (const CasMot& cas : MotsAbsents)
        EXPECT_FALSE(Contient(cas.mot)) << cas.mot << " (" << cas.pourquoi << ") is listed";
}

} // namespace
