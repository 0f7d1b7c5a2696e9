#include "FichierScores.h"

#include "Cp1252.h"
#include "LigneScore.h"
#include "TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {
// A line as the recording writes it, on the first of January at ten.
std::string Ligne(const char* score, const char* nom = "Partie vocar 01")
{
    return Cp1252::FromUnicode(LigneScore::Construit(QString::fromLatin1(score),
                                                     Cp1252::ToUnicode(nom),
                                                     QDateTime(QDate(2026, 1, 1), QTime(10, 0))));
}

class FichierScoresTest : public ::testing::Test
{
protected:
    QString Chemin() const { return dossier_.filePath(QStringLiteral("bestsco.ret")); }
    void Ecrit(const std::string& octets) const
    {
        QFile fichier(Chemin());
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        fichier.write(octets.data(), static_cast<qint64>(octets.size()));
    }
    std::string Octets() const
    {
        std::string octets;
        TextFile::ReadBytes(Chemin(), octets);
        return octets;
    }
    // The lines of the ranks, as the list shows them.
    std::vector<std::string> Liste(const FichierScores& fichier) const
    {
        std::vector<std::string> liste;
        for (int rang = 1; rang <= std::min(fichier.NbClassees(), 30); ++rang)
            liste.push_back(Cp1252::FromUnicode(fichier.LigneDeListe(rang)));
        return liste;
    }

    QTemporaryDir dossier_;
};
} // namespace

TEST(LigneScore, TheLineOfAGameHasItsColumns)
{
    const QDateTime quand(QDate(2026, 12, 3), QTime(9, 5));
    EXPECT_EQ(LigneScore::Construit(QStringLiteral("87"), QStringLiteral("Partie vocar 01"), quand),
              QStringLiteral("87     Partie vocar 01      03/12/26   09:05"));
    EXPECT_EQ(LigneScore::Construit(QStringLiteral("87"), QStringLiteral("Partie vocar 01"), quand)
                  .size(),
              44);
    // A long score or name still gets its blank.
    EXPECT_EQ(LigneScore::Construit(QStringLiteral("1234567"), QStringLiteral("Él"), quand),
              QStringLiteral("1234567 Él                   03/12/26   09:05"));
}

TEST(LigneScore, TheScoreIsTheWholeNumberOfTheFirstCharacters)
{
    const struct
    {
        const char* ligne;
        int longueur;
        int score; // -1: no number
    } cas[] = {
        {"87     Partie", 4, 87},
        {"-12    Partie", 4, 12},
        {"  5 x", 4, 5},
        {"1234567", 4, 1234},
        {"12345  P", 5, 12345},
        {"0      P", 4, 0},
        {"abc    P", 4, -1},
        {"12a    P", 4, -1},
        {"", 4, -1},
        {"    P", 4, -1},
        {"+7", 4, 7},
        {"1.5  P", 4, -1},
    };
    for (const auto& c : cas) {
        const auto score = LigneScore::Score(QString::fromLatin1(c.ligne), c.longueur);
        EXPECT_EQ(score.value_or(-1), c.score) << c.ligne;
    }
}

TEST_F(FichierScoresTest, LinesAreRankedByScoreTheOlderFirstOnATie)
{
    Ecrit(Ligne("120", "Premier") + "\r\n" + Ligne("300") + "\r\n" + Ligne("120", "Second") +
          "\r\n" + Ligne("95") + "\r\n");
    FichierScores fichier(Chemin());
    ASSERT_EQ(fichier.Lit(), FichierScores::Lecture::Lu);
    EXPECT_EQ(Liste(fichier),
              (std::vector<std::string>{"001  " + Ligne("300"), "002  " + Ligne("120", "Premier"),
                                        "003  " + Ligne("120", "Second"), "004  " + Ligne("95")}));
    EXPECT_EQ(fichier.RangDeLaDerniereLigne(), 4);
    EXPECT_FALSE(fichier.ACouper());

    // The last line, the one a recording adds, ranks after an older line of the same score.
    Ecrit(Ligne("120", "Premier") + "\r\n" + Ligne("300") + "\r\n" + Ligne("120", "Second") +
          "\r\n");
    ASSERT_EQ(fichier.Lit(), FichierScores::Lecture::Lu);
    EXPECT_EQ(fichier.RangDeLaDerniereLigne(), 3);
    EXPECT_EQ(fichier.LigneDuRang(3), Cp1252::ToUnicode(Ligne("120", "Second")));
}

TEST_F(FichierScoresTest, ThirtyOneLinesAreCutToTheThirtyBestInRankOrder)
{
    std::string contenu;
    for (int i = 1; i <= 31; ++i) // 10, 20, ..., 310 in file order
        contenu += Ligne(std::to_string(10 * i).c_str()) + "\r\n";
    Ecrit(contenu);
    FichierScores fichier(Chemin());
    ASSERT_EQ(fichier.Lit(), FichierScores::Lecture::Lu);
    EXPECT_EQ(fichier.Lignes().size(), 31);
    ASSERT_TRUE(fichier.ACouper());
    ASSERT_TRUE(fichier.Coupe());
    std::string attendu;
    for (int i = 31; i >= 2; --i)
        attendu += Ligne(std::to_string(10 * i).c_str()) + "\r\n";
    EXPECT_EQ(Octets(), attendu) << "the 31st best, 10, is gone";

    // Thirty lines are listed and left as they are, in the order of recording.
    contenu.clear();
    for (int i = 1; i <= 30; ++i)
        contenu += Ligne(std::to_string(i).c_str()) + "\r\n";
    Ecrit(contenu);
    ASSERT_EQ(fichier.Lit(), FichierScores::Lecture::Lu);
    EXPECT_EQ(fichier.NbClassees(), 30);
    EXPECT_FALSE(fichier.ACouper());
}

TEST_F(FichierScoresTest, ADamagedLineIsNotListedAndNeverCostsAGoodOne)
{
    // Among 32 lines: a score 0, a line with no number in front, a short line, a line too long,
    // a last line without its line break, bytes the code page leaves undefined, an empty line.
    const std::string nonDefinis = Ligne("700", "Nom \x81\x8D\x90");
    const std::string longue = Ligne("650") + "   et une suite bien trop longue";
    std::string contenu = Ligne("0") + "\r\n" + "abcd   Partie vocar 01\r\n" + "640\r\n" + longue +
                          "\r\n" + nonDefinis + "\r\n" + "\r\n";
    for (int i = 1; i <= 25; ++i)
        contenu += Ligne(std::to_string(i).c_str()) + "\r\n";
    contenu += Ligne("660");
    Ecrit(contenu);
    FichierScores fichier(Chemin());
    ASSERT_EQ(fichier.Lit(), FichierScores::Lecture::Lu);
    EXPECT_EQ(fichier.Lignes().size(), 32);
    EXPECT_EQ(fichier.NbClassees(), 29) << "no rank for score 0, no number, the empty line";
    const std::vector<std::string> liste = Liste(fichier);
    ASSERT_EQ(liste.size(), 29u);
    EXPECT_EQ(liste[0], "001  " + nonDefinis);
    EXPECT_EQ(liste[1], "002  " + Ligne("660"));
    EXPECT_EQ(liste[2], "003  " + longue);
    EXPECT_EQ(liste[3], "004  640");
    EXPECT_EQ(liste[4], "005  " + Ligne("25")) << "the lines after a damaged one keep their score";

    ASSERT_TRUE(fichier.Coupe());
    std::string attendu = nonDefinis + "\r\n" + Ligne("660") + "\r\n" + longue + "\r\n640\r\n";
    for (int i = 25; i >= 1; --i)
        attendu += Ligne(std::to_string(i).c_str()) + "\r\n";
    EXPECT_EQ(Octets(), attendu) << "every good line kept whole, byte for byte";
}

TEST_F(FichierScoresTest, AnEmptyFileAMissingOneAndAFolderInItsPlace)
{
    FichierScores fichier(Chemin());
    EXPECT_EQ(fichier.Lit(), FichierScores::Lecture::Absent);
    ASSERT_TRUE(fichier.CreeVide());
    EXPECT_TRUE(QFile::exists(Chemin()));
    EXPECT_EQ(fichier.Lit(), FichierScores::Lecture::Lu);
    EXPECT_EQ(fichier.Lignes().size(), 0);
    EXPECT_EQ(fichier.NbClassees(), 0);
    ASSERT_TRUE(fichier.Efface());
    EXPECT_FALSE(QFile::exists(Chemin()));
    EXPECT_TRUE(fichier.Efface()) << "already gone";

    ASSERT_TRUE(QDir(dossier_.path()).mkdir(QStringLiteral("bestsco.ret")));
    EXPECT_EQ(fichier.Lit(), FichierScores::Lecture::Illisible);
    EXPECT_EQ(fichier.NbClassees(), 0);
    EXPECT_FALSE(fichier.Efface());
    EXPECT_FALSE(fichier.CreeVide());
    EXPECT_TRUE(QFileInfo(Chemin()).isDir());
}

TEST_F(FichierScoresTest, AFailedCutLeavesTheFileWhole)
{
    std::string contenu;
    for (int i = 1; i <= 31; ++i)
        contenu += Ligne(std::to_string(i).c_str()) + "\r\n";
    Ecrit(contenu);
    FichierScores fichier(Chemin());
    ASSERT_EQ(fichier.Lit(), FichierScores::Lecture::Lu);
    for (const TextFile::Fault& panne :
         {TextFile::Fault{TextFile::Fault::Kind::DiskFull, 500, true},
          TextFile::Fault{TextFile::Fault::Kind::AccessDenied}}) {
        TextFile::SetFaultForTests(panne);
        EXPECT_FALSE(fichier.Coupe());
        EXPECT_EQ(TextFile::LastFailure().accessDenied,
                  panne.kind == TextFile::Fault::Kind::AccessDenied);
        EXPECT_EQ(Octets(), contenu);
    }
    TextFile::SetFaultForTests(std::nullopt);
}

namespace {
// In a read-only folder, on a read-only file, as a user other than their owner: the cut, the
// deletion and an appended line are refused and the file keeps its bytes. Leaves the process with 0
// when they were.
void CoupeDansUnDossierEnLecture(const QString& chemin, const std::string& avant)
{
    if (geteuid() == 0 && setuid(65534) != 0)
        std::_Exit(2);
    FichierScores fichier(chemin);
    const bool lu = fichier.Lit() == FichierScores::Lecture::Lu;
    const bool coupe = fichier.Coupe();
    const bool refuse = TextFile::LastFailure().accessDenied;
    const bool efface = fichier.Efface();
    const bool ajoute = TextFile::AppendText(chemin, QStringLiteral("87\r\n"));
    const bool ajoutRefuse = TextFile::LastFailure().accessDenied;
    std::string apres;
    TextFile::ReadBytes(chemin, apres);
    std::fprintf(stderr, "lu %d coupe %d refuse %d efface %d ajoute %d refuse %d intact %d\n", lu,
                 coupe, refuse, efface, ajoute, ajoutRefuse, apres == avant);
    std::_Exit(lu && !coupe && refuse && !efface && !ajoute && ajoutRefuse && apres == avant ? 0
                                                                                             : 1);
}
} // namespace

TEST_F(FichierScoresTest, ARewriteInAReadOnlyFolderIsRefused)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    std::string contenu;
    for (int i = 1; i <= 31; ++i)
        contenu += Ligne(std::to_string(i).c_str()) + "\r\n";
    Ecrit(contenu);
    chmod(QFile::encodeName(Chemin()).constData(), 0444);
    chmod(QFile::encodeName(dossier_.path()).constData(), 0555);
    EXPECT_EXIT(CoupeDansUnDossierEnLecture(Chemin(), contenu), ::testing::ExitedWithCode(0), "");
    chmod(QFile::encodeName(dossier_.path()).constData(), 0755);
    EXPECT_EQ(Octets(), contenu);
}

TEST_F(FichierScoresTest, ANewLineQualifiesOnlyWhenTheListKeepsIt)
{
    const auto lignes = [](int nombre, const char* score, const char* nom = "Partie vocar 01") {
        std::string texte;
        for (int i = 0; i < nombre; ++i)
            texte += Ligne(score, nom) + "\r\n";
        return texte;
    };
    const struct
    {
        const char* quoi;
        std::optional<std::string> fichier;
        const char* score;
        bool garde;
    } cas[] = {
        {"no file", std::nullopt, "87", true},
        {"an empty file", "", "87", true},
        {"29 better games", lignes(29, "500"), "87", true},
        {"30 better games and an empty line", lignes(30, "500") + "\r\n", "100", false},
        {"30 better games, names with a comma", lignes(30, "500", "Partie, vocar"), "100", false},
        {"10,000 better games", lignes(10000, "500"), "100", false},
        {"30 equal scores", lignes(30, "300"), "300", false},
        {"beats 30 scores", lignes(30, "300"), "301", true},
        {"a damaged line among 30", lignes(29, "300") + "abcdefgh\r\n", "120", true},
        {"a score of 0", std::nullopt, "0", false},
        {"beyond four digits", lignes(30, "1234"), "12345", false},
    };
    for (const auto& c : cas) {
        QFile::remove(Chemin());
        if (c.fichier)
            Ecrit(*c.fichier);
        FichierScores fichier(Chemin());
        ASSERT_NE(fichier.Lit(), FichierScores::Lecture::Illisible) << c.quoi;
        const QString nouvelle = Cp1252::ToUnicode(Ligne(c.score, "Nouvelle"));
        EXPECT_EQ(fichier.GarderaitLaLigne(nouvelle), c.garde) << c.quoi;
        // The list read after the line is added agrees, and so does its cut.
        ASSERT_TRUE(fichier.Ajoute(nouvelle)) << c.quoi;
        ASSERT_EQ(fichier.Lit(), FichierScores::Lecture::Lu) << c.quoi;
        EXPECT_EQ(fichier.RangDeLaDerniereLigne() > 0, c.garde) << c.quoi;
        if (fichier.ACouper()) {
            ASSERT_TRUE(fichier.Coupe()) << c.quoi;
        }
        if (c.garde) {
            EXPECT_NE(Octets().find(Ligne(c.score, "Nouvelle")), std::string::npos) << c.quoi;
        }
    }
}

TEST_F(FichierScoresTest, ANewLineNeverJoinsALastLineWithoutItsBreak)
{
    // A last line without its CR LF: the new line comes on a line of its own, the old one whole.
    const std::string ancienne = "879 Partie vocar 02 01/01/26 11:00";
    Ecrit(ancienne);
    FichierScores fichier(Chemin());
    ASSERT_TRUE(fichier.Ajoute(Cp1252::ToUnicode(Ligne("640", "Partie vocar 04"))));
    EXPECT_EQ(Octets(), ancienne + "\r\n" + Ligne("640", "Partie vocar 04") + "\r\n");
    ASSERT_EQ(fichier.Lit(), FichierScores::Lecture::Lu);
    EXPECT_EQ(fichier.NbClassees(), 2);
    EXPECT_EQ(fichier.RangDeLaDerniereLigne(), 2);

    // Binary bytes in the file: the new line survives the cut that follows.
    std::string binaire;
    for (int i = 0; i < 2000; ++i)
        binaire += static_cast<char>((i * 37 + 11) % 256 == '\n' ? 'x' : (i * 37 + 11) % 256);
    for (int i = 0; i < 40; ++i)
        binaire[static_cast<size_t>(50 * i + 20)] = '\n';
    Ecrit(binaire);
    ASSERT_TRUE(fichier.Ajoute(Cp1252::ToUnicode(Ligne("640"))));
    ASSERT_EQ(fichier.Lit(), FichierScores::Lecture::Lu);
    ASSERT_TRUE(fichier.ACouper());
    EXPECT_EQ(fichier.LigneDuRang(fichier.RangDeLaDerniereLigne()),
              Cp1252::ToUnicode(Ligne("640")));
    ASSERT_TRUE(fichier.Coupe());
    EXPECT_NE(Octets().find(Ligne("640") + "\r\n"), std::string::npos) << "the new game is kept";
}

TEST_F(FichierScoresTest, AByteOrderMarkInFrontHidesNoGame)
{
    Ecrit("\xEF\xBB\xBF" + Ligne("900") + "\r\n" + Ligne("500") + "\r\n");
    FichierScores fichier(Chemin());
    ASSERT_EQ(fichier.Lit(), FichierScores::Lecture::Lu);
    ASSERT_EQ(fichier.NbClassees(), 2);
    EXPECT_EQ(Cp1252::FromUnicode(fichier.LigneDuRang(1)), Ligne("900"));
}

namespace {
// As a user other than the owner of the folder "ferme" (mode 700) that holds the file: the file
// cannot be seen, which is not taken for a missing file, and it is neither cleared nor made
// anew. Leaves the process with 0 when it was so.
void LitDansUnDossierFerme(const QString& chemin)
{
    if (geteuid() == 0 && setuid(65534) != 0)
        std::_Exit(2);
    FichierScores fichier(chemin);
    const FichierScores::Lecture lecture = fichier.Lit();
    const TextFile::Failure echec = TextFile::LastFailure();
    const bool efface = fichier.Efface();
    const bool ajoute = fichier.Ajoute(QStringLiteral("87"));
    std::fprintf(stderr, "lecture %d lu %d numero %d efface %d ajoute %d\n",
                 static_cast<int>(lecture), echec.reading, echec.number, efface, ajoute);
    std::_Exit(lecture == FichierScores::Lecture::Illisible && echec.reading &&
                       echec.number == EACCES && !efface && !ajoute
                   ? 0
                   : 1);
}
} // namespace

TEST_F(FichierScoresTest, AFileThatCannotBeSeenIsNotTakenForAMissingOne)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    std::string cinq;
    for (const char* score : {"500", "400", "300", "200", "100"})
        cinq += Ligne(score) + "\r\n";
    const QDir dossier(dossier_.path());
    ASSERT_TRUE(dossier.mkdir(QStringLiteral("ferme")));
    const QString ferme = dossier.filePath(QStringLiteral("ferme"));
    const QString dansFerme = ferme + QStringLiteral("/bestsco.ret");
    ASSERT_TRUE(TextFile::ReplaceText(dansFerme, Cp1252::ToUnicode(cinq)));
    chmod(QFile::encodeName(dossier_.path()).constData(), 0755);
    chmod(QFile::encodeName(ferme).constData(), geteuid() == 0 ? 0700 : 0);
    EXPECT_EXIT(LitDansUnDossierFerme(dansFerme), ::testing::ExitedWithCode(0), "");
    chmod(QFile::encodeName(ferme).constData(), 0755);
    std::string octets;
    ASSERT_TRUE(TextFile::ReadBytes(dansFerme, octets));
    EXPECT_EQ(octets, cinq);

    // Names that lead to no file a read could reach: through a file taken for a folder, a link
    // that leads nowhere, a link to itself. Nothing is read, removed or made in their place.
    Ecrit("x");
    ASSERT_TRUE(QFile::rename(Chemin(), dossier.filePath(QStringLiteral("fichier"))));
    ASSERT_EQ(symlink("ailleurs/perdu.ret", QFile::encodeName(Chemin()).constData()), 0);
    ASSERT_EQ(symlink("boucle.ret", QFile::encodeName(dossier.filePath("boucle.ret")).constData()),
              0);
    for (const char* nom : {"fichier/bestsco.ret", "bestsco.ret", "boucle.ret"}) {
        FichierScores fichier(dossier.filePath(QString::fromLatin1(nom)));
        EXPECT_EQ(fichier.Lit(), FichierScores::Lecture::Illisible) << nom;
        EXPECT_TRUE(TextFile::LastFailure().reading) << nom;
        EXPECT_FALSE(fichier.Efface()) << nom;
        EXPECT_FALSE(TextFile::LastFailure().reading) << nom;
        EXPECT_FALSE(fichier.CreeVide()) << nom;
    }
    EXPECT_TRUE(QFileInfo(Chemin()).isSymLink());
    EXPECT_TRUE(QFileInfo(dossier.filePath(QStringLiteral("boucle.ret"))).isSymLink());
    EXPECT_EQ(dossier.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name),
              (QStringList{"bestsco.ret", "boucle.ret", "ferme", "fichier"}));
}

TEST_F(FichierScoresTest, ALineThatWouldPassTheBoundLeavesTheBestLinesAndItself)
{
    // 22,794 games of 1 point and a line cut short: 1,048,560 bytes, 16 short of the bound.
    std::string contenu;
    contenu.reserve(1048560);
    for (int i = 0; i < 22794; ++i)
        contenu += Ligne("1") + "\r\n";
    contenu += Ligne("1").substr(0, 34) + "\r\n";
    ASSERT_EQ(contenu.size(), 1048560u);
    Ecrit(contenu.substr(0, 46 * 3) + Ligne("700") + "\r\n" + contenu.substr(46 * 4));
    FichierScores fichier(Chemin());
    ASSERT_EQ(fichier.Lit(), FichierScores::Lecture::Lu);
    ASSERT_TRUE(fichier.GarderaitLaLigne(Cp1252::ToUnicode(Ligne("904"))));
    ASSERT_TRUE(fichier.Ajoute(Cp1252::ToUnicode(Ligne("904"))));

    // The thirty best in rank order, then the new line: what the list ranks and cuts.
    ASSERT_EQ(fichier.Lit(), FichierScores::Lecture::Lu);
    ASSERT_EQ(fichier.Lignes().size(), 31);
    EXPECT_EQ(Cp1252::FromUnicode(fichier.Lignes()[0]), Ligne("700"));
    EXPECT_EQ(Cp1252::FromUnicode(fichier.Lignes()[30]), Ligne("904"));
    EXPECT_EQ(fichier.RangDeLaDerniereLigne(), 1);
    std::string attendu = Ligne("700") + "\r\n";
    for (int i = 0; i < 29; ++i)
        attendu += Ligne("1") + "\r\n";
    EXPECT_EQ(Octets(), attendu + Ligne("904") + "\r\n");

    // Below the bound the line is only added.
    ASSERT_TRUE(fichier.Ajoute(Cp1252::ToUnicode(Ligne("5"))));
    EXPECT_EQ(Octets(), attendu + Ligne("904") + "\r\n" + Ligne("5") + "\r\n");
}
