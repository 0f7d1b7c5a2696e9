#include "DossierDeFichiers.h"
#include "TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {
using Fault = TextFile::Fault;

// The settings file as the program writes it (91 bytes).
const std::string options = "Oui\r\n3\r\n120\r\nSonYes\r\nDureeYes\r\nImg plateau 2\r\nDef mots 23 "
                            "1\r\nEncadrement 1\r\nResolutionE 0\r\n";
const QString ligneScore = QStringLiteral("87     Partie vocar 01      13/12/26   16:40\r\n");

class TextFileDisquePleinTest : public DossierDeFichiers
{
protected:
    QStringList Fichiers() const { return QDir(dossier_.path()).entryList(QDir::Files); }
    // The settings file, holding `texte`, in a folder "ferme" that takes no new file; the
    // folder is opened again at the end of the test.
    QString DansUnDossierFerme(const QString& texte)
    {
        QDir(dossier_.path()).mkdir(QStringLiteral("ferme"));
        const QString chemin = Chemin("ferme") + QStringLiteral("/Option.ret");
        chmod(QFile::encodeName(dossier_.path()).constData(), 0755);
        chmod(QFile::encodeName(Chemin("ferme")).constData(), 0755);
        EXPECT_TRUE(TextFile::ReplaceText(chemin, texte));
        chmod(QFile::encodeName(chemin).constData(), 0666);
        chmod(QFile::encodeName(Chemin("ferme")).constData(), 0555);
        return chemin;
    }
    void TearDown() override
    {
        chmod(QFile::encodeName(Chemin("ferme")).constData(), 0755);
        DossierDeFichiers::TearDown();
    }
};
} // namespace

TEST_F(TextFileDisquePleinTest, AFullDiskLeavesTheOldFileWholeAndSaysSo)
{
    const QString nouvelles =
        QString::fromLatin1(options).replace(QStringLiteral("SonYes"), QStringLiteral("SonNo"));
    const struct
    {
        bool ajout;
        long long octet;
        bool aLaVidange;
    } cas[] = {
        {false, 0, false}, {false, 0, true},  {false, 40, false}, {false, 40, true},
        {false, 88, true}, {true, 0, false},  {true, 91, true},   {true, 95, false},
        {true, 95, true},  {true, 134, true}, {true, 134, false},
    };
    for (const auto& c : cas) {
        const std::string quoi = std::string(c.ajout ? "append" : "replace") + " cut at byte " +
                                 std::to_string(c.octet) + (c.aLaVidange ? " by the flush" : "");
        Ecrit("Option.ret", options);
        TextFile::SetFaultForTests(Fault{Fault::Kind::DiskFull, c.octet, c.aLaVidange});
        const bool ecrit = c.ajout ? TextFile::AppendText(Chemin("Option.ret"), ligneScore)
                                   : TextFile::ReplaceText(Chemin("Option.ret"), nouvelles);
        EXPECT_FALSE(ecrit) << quoi;
        EXPECT_EQ(Lit("Option.ret"), options) << quoi;
        EXPECT_EQ(Fichiers(), QStringList{QStringLiteral("Option.ret")}) << quoi;
        EXPECT_EQ(TextFile::LastFailure().number, ENOSPC) << quoi;
        EXPECT_FALSE(TextFile::LastFailure().accessDenied) << quoi;
    }
    // A new file that does not fit is not left behind, cut or empty.
    TextFile::SetFaultForTests(Fault{Fault::Kind::DiskFull, 10, true});
    EXPECT_FALSE(TextFile::AppendText(Chemin("bestsco.ret"), ligneScore));
    EXPECT_EQ(Fichiers(), QStringList{QStringLiteral("Option.ret")});
    // The fault held for one write only; one that fits is not touched by it.
    ASSERT_TRUE(TextFile::AppendText(Chemin("Option.ret"), ligneScore));
    TextFile::SetFaultForTests(Fault{Fault::Kind::DiskFull, 500, true});
    ASSERT_TRUE(TextFile::AppendText(Chemin("Option.ret"), ligneScore));
    EXPECT_EQ(Lit("Option.ret"), options + ligneScore.toStdString() + ligneScore.toStdString());
}

TEST_F(TextFileDisquePleinTest, ARefusedFileIsReportedAsReadOnlyAndKept)
{
    Ecrit("bestsco.ret", "120    Partie vocar 01      01/01/26   10:00\r\n");
    const std::string avant = Lit("bestsco.ret");
    for (int operation = 0; operation < 3; ++operation) {
        TextFile::SetFaultForTests(Fault{Fault::Kind::AccessDenied});
        const bool fait = operation == 0   ? TextFile::ReplaceText(Chemin("bestsco.ret"), {})
                          : operation == 1 ? TextFile::AppendText(Chemin("bestsco.ret"), ligneScore)
                                           : TextFile::Remove(Chemin("bestsco.ret"));
        EXPECT_FALSE(fait) << operation;
        EXPECT_TRUE(TextFile::LastFailure().accessDenied) << operation;
        EXPECT_EQ(Lit("bestsco.ret"), avant) << operation;
    }
    EXPECT_TRUE(TextFile::Remove(Chemin("bestsco.ret")));
    EXPECT_FALSE(QFile::exists(Chemin("bestsco.ret")));
    EXPECT_TRUE(TextFile::Remove(Chemin("bestsco.ret"))) << "a missing file is already gone";
    ASSERT_TRUE(QDir(dossier_.path()).mkdir(QStringLiteral("d")));
    EXPECT_FALSE(TextFile::Remove(Chemin("d")));
    EXPECT_FALSE(TextFile::AppendText(Chemin("d"), ligneScore));
    EXPECT_FALSE(TextFile::LastFailure().accessDenied);
    EXPECT_TRUE(QFileInfo(Chemin("d")).isDir());
}

namespace {
// In a folder that takes no new file, as a user other than its owner: a rewrite in place that
// meets a full disk puts the old bytes back. Leaves the process with 0 when it did.
void RemplaceSurPlaceSurUnDisquePlein(const QString& chemin, bool plusLong)
{
    if (geteuid() == 0 && setuid(65534) != 0)
        std::_Exit(2);
    const QString texte = plusLong ? QStringLiteral("un texte plus long que l'ancien\r\n")
                                   : QStringLiteral("court\r\n");
    TextFile::SetFaultForTests(Fault{Fault::Kind::DiskFull, 3, !plusLong});
    const bool remplace = TextFile::ReplaceText(chemin, texte);
    std::string octets;
    TextFile::ReadBytes(chemin, octets);
    std::fprintf(stderr, "remplace %d: %s\n", remplace, octets.c_str());
    std::_Exit(!remplace && octets == "l'ancien texte\r\n" ? 0 : 1);
}
} // namespace

TEST_F(TextFileDisquePleinTest, ARewriteInPlaceThatFailsPutsTheOldBytesBack)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    for (const bool plusLong : {true, false}) {
        const QString chemin = DansUnDossierFerme(QStringLiteral("l'ancien texte\r\n"));
        EXPECT_EXIT(RemplaceSurPlaceSurUnDisquePlein(chemin, plusLong),
                    ::testing::ExitedWithCode(0), "")
            << (plusLong ? "longer" : "shorter");
    }
}

namespace {
// In a folder that takes no new file, as a user other than its owner: rewrites the file in place
// with a shorter text and is killed once the new bytes are in, before the file is cut to them.
void TueAvantLaCoupe(const QString& chemin)
{
    if (geteuid() == 0 && setuid(65534) != 0)
        std::_Exit(2);
    TextFile::SetFaultForTests(Fault{Fault::Kind::KillBeforeCut});
    TextFile::ReplaceText(chemin, QStringLiteral("court\r\n"));
    std::_Exit(3); // not killed: the file was not rewritten in place
}
} // namespace

TEST_F(TextFileDisquePleinTest, AKillDuringARewriteInPlaceLeavesNoOldLineBehindTheNewText)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    const QString chemin = DansUnDossierFerme(QStringLiteral("l'ancien texte\r\n"));
    EXPECT_EXIT(TueAvantLaCoupe(chemin), ::testing::KilledBySignal(SIGKILL), "");
    // The new text, then empty lines up to the old length (16 bytes): no old byte is left.
    std::string octets;
    ASSERT_TRUE(TextFile::ReadBytes(chemin, octets));
    EXPECT_EQ(octets, "court\r\n\n\r\n\r\n\r\n\r\n");
}

namespace {
constexpr int sauteLeTest = 77;

// Mounts a 16 KB tmpfs on `dossier` in a mount namespace of this process alone; false when the
// system does not let the process do so.
bool MonteUnPetitDisque(const char* dossier)
{
    const uid_t uid = geteuid();
    const gid_t gid = getegid();
    if (uid != 0) {
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return false;
        std::ofstream("/proc/self/setgroups") << "deny";
        std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
        std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
    } else if (unshare(CLONE_NEWNS) != 0) {
        return false;
    }
    return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount("tmpfs", dossier, "tmpfs", 0, "size=16k") == 0;
}

// Writes blocks into a new file until the disk takes no more.
void RemplitLeDisque(const std::string& chemin)
{
    const int fd = open(chemin.c_str(), O_WRONLY | O_CREAT, 0644);
    const std::string bloc(4096, 'x');
    while (fd >= 0 && write(fd, bloc.data(), bloc.size()) > 0) {
    }
    close(fd);
}

std::string Octets(const std::string& chemin)
{
    std::string octets;
    TextFile::ReadBytes(QString::fromStdString(chemin), octets);
    return octets;
}

// On a real disk filled up: the settings and a score file whose last page is all but full
// (4 bytes left). Leaves the process with 0 when both writes failed and left their files whole.
void EcritSurUnDisquePlein(const std::string& dossier)
{
    if (!MonteUnPetitDisque(dossier.c_str()))
        std::_Exit(sauteLeTest);
    const std::string optionsRet = dossier + "/Option.ret";
    const std::string bestsco = dossier + "/bestsco.ret";
    const std::string scores(4092, 's');
    std::ofstream(optionsRet, std::ios::binary) << options;
    std::ofstream(bestsco, std::ios::binary) << scores;
    RemplitLeDisque(dossier + "/remplissage");
    const bool remplace = TextFile::ReplaceText(
        QString::fromStdString(optionsRet), QString::fromLatin1(options) + QStringLiteral("\r\n"));
    const bool ajoute = TextFile::AppendText(QString::fromStdString(bestsco), ligneScore);
    const bool intacts = Octets(optionsRet) == options && Octets(bestsco) == scores;
    const auto restes = QDir(QString::fromStdString(dossier)).entryList(QDir::Files).size();
    std::fprintf(stderr, "remplace %d ajoute %d intacts %d fichiers %d\n", remplace, ajoute,
                 intacts, static_cast<int>(restes));
    std::_Exit(!remplace && !ajoute && intacts && restes == 3 ? 0 : 1);
}
} // namespace

TEST_F(TextFileDisquePleinTest, OnARealFullDiskNothingIsEmptiedOrCut)
{
    const std::string dossier = QFile::encodeName(dossier_.path()).toStdString();
    const pid_t enfant = fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0)
        EcritSurUnDisquePlein(dossier);
    int etat = 0;
    ASSERT_EQ(waitpid(enfant, &etat, 0), enfant);
    ASSERT_TRUE(WIFEXITED(etat));
    if (WEXITSTATUS(etat) == sauteLeTest)
        GTEST_SKIP() << "no small disk may be mounted here";
    EXPECT_EQ(WEXITSTATUS(etat), 0) << "see the child's line on stderr";
}

namespace {
// In a folder that takes no new file, as a user other than its owner: rewrites the file in place
// with a short text. Leaves the process with 0 when it was rewritten as `attendu` says, or, when
// it was not, refused as too large and left at its size.
void RemplaceSurPlace(const QString& chemin, bool attendu)
{
    if (geteuid() == 0 && setuid(65534) != 0)
        std::_Exit(2);
    const qint64 avant = QFileInfo(chemin).size();
    const bool remplace = TextFile::ReplaceText(chemin, QStringLiteral("court\r\n"));
    const int numero = TextFile::LastFailure().number;
    const qint64 apres = QFileInfo(chemin).size();
    std::fprintf(stderr, "remplace %d numero %d taille %lld\n", remplace, numero, apres);
    if (attendu)
        std::_Exit(remplace && apres == 7 ? 0 : 1);
    std::_Exit(!remplace && numero == EFBIG && apres == avant ? 0 : 1);
}
} // namespace

TEST_F(TextFileDisquePleinTest, ARewriteInPlaceIsBoundedAsTheReadsAre)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    for (const qint64 taille : {TextFile::MaxTextBytes, TextFile::MaxTextBytes + 1}) {
        const QString chemin = DansUnDossierFerme(QStringLiteral("l'ancien texte\r\n"));
        ASSERT_TRUE(QFile::resize(chemin, taille));
        EXPECT_EXIT(RemplaceSurPlace(chemin, taille <= TextFile::MaxTextBytes),
                    ::testing::ExitedWithCode(0), "")
            << taille;
    }
}
