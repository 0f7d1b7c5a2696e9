// The temporary files that replacements leave when they are stopped part way, and the clean-up
// that removes them: the user's own files, and those another running copy is writing, stay.
#include "DossierDeFichiers.h"
#include "TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {
using Fault = TextFile::Fault;

class TextFileRestesTest : public DossierDeFichiers
{
protected:
    std::string Encode(const QString& chemin) const
    {
        return QFile::encodeName(chemin).toStdString();
    }
    // The names in the folder, in order.
    std::vector<std::string> Noms(const QString& dossier) const
    {
        std::vector<std::string> noms;
        for (const QString& nom : QDir(dossier).entryList(
                 QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name))
            noms.push_back(nom.toStdString());
        return noms;
    }
    // Starts a child that replaces the file with "nouveau" under the fault `kind`, which kills
    // or stops it once its temporary file is whole; waits until it is killed or stopped. A
    // child that ends otherwise fails the test.
    pid_t EcritEtArrete(const QString& chemin, Fault::Kind kind) const
    {
        const pid_t enfant = fork();
        if (enfant == 0) {
            TextFile::SetFaultForTests(Fault{kind});
            std::_Exit(TextFile::ReplaceText(chemin, QStringLiteral("nouveau\r\n")) ? 0 : 1);
        }
        int etat = 0;
        EXPECT_EQ(waitpid(enfant, &etat, WUNTRACED), enfant);
        if (kind == Fault::Kind::KillBeforeRename)
            EXPECT_TRUE(WIFSIGNALED(etat) && WTERMSIG(etat) == SIGKILL) << "status " << etat;
        else
            EXPECT_TRUE(WIFSTOPPED(etat)) << "status " << etat;
        return enfant;
    }
};
} // namespace

TEST_F(TextFileRestesTest, OnlyTheLeftoversOfTheProgramAreRemovedNeverAFileOfTheUser)
{
    Ecrit("bestsco.ret", "120    Partie vocar 01      01/01/26   10:00\r\n");
    Ecrit("Option.ret", "Oui\r\n");
    // Copies the user made, whatever their names look like, and names the program does not give.
    const QStringList aLUtilisateur{
        "BESTSCO.RET.abcdef",
        "Option.ret.AbC123",
        "Option.ret.ancien",
        "Option.ret.old123",
        "bestsco.ret.141226",
        "bestsco.ret.ABCDEF",
        "bestsco.ret.ARDOISINE-12-AbCdEf.tmp",
        "bestsco.ret.ardoisine-12-AbCdEf.TMP",
        "bestsco.ret.ardoisine-12-AbCdEf.tmp.txt",
        "bestsco.ret.ardoisine-AbCdEf.tmp",
        "bestsco.ret.ardoisine-12-AbC.tmp",
        "bestsco.ret.backup",
        "bestsco.ret.x9Y8z7",
        "copie de bestsco.ret.ardoisine-12-AbCdEf.tmp",
    };
    for (const QString& nom : aLUtilisateur)
        Ecrit(qPrintable(nom), "garde\r\n");
    // Names of the program's kind on what it never makes: a folder, a link to a file of the
    // user, a file with a second name.
    ASSERT_TRUE(QDir(dossier_.path()).mkdir(QStringLiteral("bestsco.ret.ardoisine-7-Dossie.tmp")));
    ASSERT_EQ(symlink(Encode(Chemin("bestsco.ret.backup")).c_str(),
                      Encode(Chemin("bestsco.ret.ardoisine-7-Lien00.tmp")).c_str()),
              0);
    Ecrit("Option.ret.ardoisine-7-Double.tmp", "garde\r\n");
    ASSERT_EQ(link(Encode(Chemin("Option.ret.ardoisine-7-Double.tmp")).c_str(),
                   Encode(Chemin("double")).c_str()),
              0);
    const std::vector<std::string> avant = Noms(dossier_.path());
    TextFile::RemoveLeftovers(Chemin("bestsco.ret"));
    TextFile::RemoveLeftovers(Chemin("Option.ret"));
    EXPECT_EQ(Noms(dossier_.path()), avant) << "nothing is a leftover";

    // Two writers killed before their renames leave their temporary files, which go.
    EcritEtArrete(Chemin("bestsco.ret"), Fault::Kind::KillBeforeRename);
    EcritEtArrete(Chemin("Option.ret"), Fault::Kind::KillBeforeRename);
    ASSERT_EQ(Noms(dossier_.path()).size(), avant.size() + 2);
    TextFile::RemoveLeftovers(Chemin("bestsco.ret"));
    TextFile::RemoveLeftovers(Chemin("Option.ret"));
    EXPECT_EQ(Noms(dossier_.path()), avant);
    for (const QString& nom : aLUtilisateur)
        EXPECT_EQ(Lit(qPrintable(nom)), "garde\r\n") << nom.toStdString();
    EXPECT_EQ(Lit("bestsco.ret"), "120    Partie vocar 01      01/01/26   10:00\r\n");
    EXPECT_EQ(Lit("Option.ret"), "Oui\r\n");
}

TEST_F(TextFileRestesTest, TheTemporaryFileOfAWriterStillRunningIsLeftToIt)
{
    Ecrit("Option.ret", "Oui\r\n");
    const pid_t enfant = EcritEtArrete(Chemin("Option.ret"), Fault::Kind::StopBeforeRename);
    // A test that stops part way does not leave the writer stopped.
    const std::unique_ptr<const pid_t, void (*)(const pid_t*)> garde(&enfant, [](const pid_t* p) {
        if (kill(*p, SIGKILL) == 0)
            waitpid(*p, nullptr, 0);
    });
    const std::vector<std::string> pendant = Noms(dossier_.path());
    ASSERT_EQ(pendant.size(), 2u);
    // Another copy starting now cleans up: the running writer's file is not a leftover.
    TextFile::RemoveLeftovers(Chemin("Option.ret"));
    EXPECT_EQ(Noms(dossier_.path()), pendant);
    kill(enfant, SIGCONT);
    int etat = 0;
    ASSERT_EQ(waitpid(enfant, &etat, 0), enfant);
    EXPECT_TRUE(WIFEXITED(etat) && WEXITSTATUS(etat) == 0) << "the write went through";
    EXPECT_EQ(Lit("Option.ret"), "nouveau\r\n");
    EXPECT_EQ(Noms(dossier_.path()), std::vector<std::string>{"Option.ret"});
}

TEST_F(TextFileRestesTest, AWriteThroughALinkKilledAtTheRenameLeavesNothingBehindTheCleanUp)
{
    ASSERT_TRUE(QDir(dossier_.path()).mkpath(QStringLiteral("jeu")));
    ASSERT_TRUE(QDir(dossier_.path()).mkpath(QStringLiteral("ailleurs")));
    const QString jeu = Chemin("jeu");
    const QString ailleurs = Chemin("ailleurs");
    Ecrit("ailleurs/scores.ret", "120    Partie vocar 01      01/01/26   10:00\r\n");
    Ecrit("ailleurs/scores.ret.sauve", "garde\r\n");
    const QString lien = jeu + QStringLiteral("/bestsco.ret");
    ASSERT_EQ(symlink("../ailleurs/scores.ret", Encode(lien).c_str()), 0);

    EcritEtArrete(lien, Fault::Kind::KillBeforeRename);
    ASSERT_EQ(Noms(ailleurs).size(), 3u) << "the killed write left its file beside the target";
    EXPECT_EQ(Noms(jeu), std::vector<std::string>{"bestsco.ret"});
    TextFile::RemoveLeftovers(lien);
    EXPECT_EQ(Noms(ailleurs), (std::vector<std::string>{"scores.ret", "scores.ret.sauve"}));
    EXPECT_EQ(Noms(jeu), std::vector<std::string>{"bestsco.ret"});
    EXPECT_EQ(Lit("ailleurs/scores.ret"), "120    Partie vocar 01      01/01/26   10:00\r\n");
    // The link still leads to the file, which the next write replaces.
    ASSERT_TRUE(TextFile::ReplaceText(lien, QStringLiteral("nouveau\r\n")));
    EXPECT_TRUE(QFileInfo(lien).isSymLink());
    EXPECT_EQ(Lit("ailleurs/scores.ret"), "nouveau\r\n");
    EXPECT_EQ(Noms(ailleurs), (std::vector<std::string>{"scores.ret", "scores.ret.sauve"}));
}
