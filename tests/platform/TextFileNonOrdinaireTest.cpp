// Names that lead to something other than a regular file, and files too large.
#include "DossierDeFichiers.h"
#include "TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {
class TextFileNonOrdinaireTest : public DossierDeFichiers
{
protected:
    std::string Encode(const char* nom) const
    {
        return QFile::encodeName(Chemin(nom)).toStdString();
    }
    void Lien(const std::string& cible, const char* nom) const
    {
        ASSERT_EQ(symlink(cible.c_str(), Encode(nom).c_str()), 0) << nom;
    }
};

// Reads each name, then tries to replace, append to and remove it; every call must be refused
// at once. Run in a child that an alarm ends, so that a read that waits on a pipe or a device
// that never ends fails the test instead of hanging it. Leaves the process with 0 when every
// call was refused as not a file.
void RefuseChacun(const std::vector<QString>& chemins)
{
    alarm(10);
    int fautes = 0;
    for (const QString& chemin : chemins) {
        QString texte;
        const bool lu = TextFile::ReadText(chemin, texte);
        const bool luRefuse = TextFile::LastFailure().notAFile && TextFile::LastFailure().reading;
        std::string octets;
        const bool octetsLus = TextFile::ReadBytes(chemin, octets);
        const bool remplace = TextFile::ReplaceText(chemin, QStringLiteral("x\r\n"));
        const bool refuse = TextFile::LastFailure().notAFile && !TextFile::LastFailure().reading;
        const bool ajoute = TextFile::AppendText(chemin, QStringLiteral("x\r\n"));
        const bool efface = QFileInfo(chemin).exists() && TextFile::Remove(chemin);
        if (lu || !luRefuse || octetsLus || remplace || !refuse || ajoute || efface) {
            std::fprintf(stderr, "%s: lu %d (%d) octets %d remplace %d (%d) ajoute %d efface %d\n",
                         qPrintable(chemin), lu, luRefuse, octetsLus, remplace, refuse, ajoute,
                         efface);
            ++fautes;
        }
    }
    std::_Exit(fautes == 0 ? 0 : 1);
}
} // namespace

TEST_F(TextFileNonOrdinaireTest, OnlyRegularFilesAreReadReplacedOrRemoved)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    ASSERT_EQ(mkfifo(Encode("tube").c_str(), 0644), 0);
    Lien(Encode("tube"), "lien-tube");
    Lien("/dev/zero", "lien-zero");
    Lien(Encode("ailleurs") + "/cible.ret", "lien-perdu");
    ASSERT_TRUE(QDir(dossier_.path()).mkdir(QStringLiteral("dossier")));
    Lien(Encode("dossier"), "lien-dossier");
    std::vector<QString> chemins;
    for (const char* nom :
         {"tube", "lien-tube", "lien-zero", "lien-perdu", "dossier", "lien-dossier"})
        chemins.push_back(Chemin(nom));
    EXPECT_EXIT(RefuseChacun(chemins), ::testing::ExitedWithCode(0), "");
    // Nothing was made or replaced behind the links.
    struct stat etat
    {
    };
    ASSERT_EQ(lstat(Encode("tube").c_str(), &etat), 0);
    EXPECT_TRUE(S_ISFIFO(etat.st_mode));
    EXPECT_FALSE(QFileInfo::exists(Chemin("ailleurs")));
    EXPECT_TRUE(QFileInfo(Chemin("lien-perdu")).isSymLink());
    EXPECT_TRUE(QDir(Chemin("dossier")).isEmpty());
    EXPECT_EQ(
        QDir(dossier_.path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name),
        (QStringList{"dossier", "lien-dossier", "lien-perdu", "lien-tube", "lien-zero", "tube"}))
        << "nothing else was made";

    // A link to a regular file stands for it: the file behind it is read and replaced.
    Ecrit("cible.ret", "ancien\r\n");
    Lien(Encode("cible.ret"), "lien.ret");
    QString texte;
    ASSERT_TRUE(TextFile::ReadText(Chemin("lien.ret"), texte));
    EXPECT_EQ(texte, QStringLiteral("ancien\r\n"));
    ASSERT_TRUE(TextFile::ReplaceText(Chemin("lien.ret"), QStringLiteral("nouveau\r\n")));
    EXPECT_EQ(Lit("cible.ret"), "nouveau\r\n");
    EXPECT_TRUE(QFileInfo(Chemin("lien.ret")).isSymLink());
}

TEST_F(TextFileNonOrdinaireTest, AFileTooLargeForAProgramFileIsNotRead)
{
    const std::string plein(static_cast<size_t>(TextFile::MaxTextBytes), 'a');
    Ecrit("juste.ret", plein);
    QString texte;
    EXPECT_TRUE(TextFile::ReadText(Chemin("juste.ret"), texte));
    EXPECT_EQ(texte.size(), TextFile::MaxTextBytes);
    Ecrit("gros.ret", plein + "b");
    EXPECT_FALSE(TextFile::ReadText(Chemin("gros.ret"), texte));
    EXPECT_EQ(TextFile::LastFailure().number, EFBIG);
    EXPECT_TRUE(TextFile::LastFailure().reading);
    EXPECT_FALSE(TextFile::AppendText(Chemin("gros.ret"), QStringLiteral("x\r\n")));
    EXPECT_EQ(Lit("gros.ret"), plein + "b");
}

namespace {
// As a user other than the file's owner, on a file that may not be read: the read fails, and is
// not taken for a read-only file. Leaves the process with 0 when it was so.
void LitUnFichierInterdit(const QString& chemin)
{
    if (geteuid() == 0 && setuid(65534) != 0)
        std::_Exit(2);
    QString texte;
    const bool lu = TextFile::ReadText(chemin, texte);
    const TextFile::Failure echec = TextFile::LastFailure();
    std::fprintf(stderr, "lu %d lecture %d refus %d numero %d\n", lu, echec.reading,
                 echec.accessDenied, echec.number);
    std::_Exit(!lu && echec.reading && !echec.accessDenied && echec.number == EACCES ? 0 : 1);
}
} // namespace

TEST_F(TextFileNonOrdinaireTest, AFileThatMayNotBeReadIsNotCalledReadOnly)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    Ecrit("bestsco.ret", "120    Partie vocar 01      01/01/26   10:00\r\n");
    chmod(QFile::encodeName(dossier_.path()).constData(), 0755);
    chmod(Encode("bestsco.ret").c_str(), 0);
    EXPECT_EXIT(LitUnFichierInterdit(Chemin("bestsco.ret")), ::testing::ExitedWithCode(0), "");
}
