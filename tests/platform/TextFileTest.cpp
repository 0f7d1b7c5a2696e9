/*
 * Tests how TextFile and ItemReader behave on ordinary files, each test in a fresh temporary
 * folder. The TextFile tests write text and read back both the raw bytes and the decoded text,
 * which shows that one encoding is used in both directions. They also check that replacing drops
 * the old content, that appending adds to it, and that failures leave no file behind. Reading
 * skips a leading byte order mark, and an append starts on a new line. ItemReader is driven in a
 * loop until AtEnd, checking where items end.
 */
#include "TextFile.h"
#include "ItemReader.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {
class TextFileTest : public ::testing::Test
{
protected:
    // Names are taken as Latin-1 and joined onto the temporary folder, so every file a test makes
    // lies inside it.
    QString Chemin(const char* nom) const { return dossier_.filePath(QString::fromLatin1(nom)); }
    // Each test gets its own folder, which QTemporaryDir removes along with everything in it when
    // the fixture is destroyed.
    QTemporaryDir dossier_;
};
} // namespace

TEST_F(TextFileTest, WritesTheTextAsWindowsBytesAndReadsItBack)
{
    const QString texte = QString::fromUtf8("Déjà vu\r\nœuvre 5 €\r\n");
    ASSERT_TRUE(TextFile::ReplaceText(Chemin("a.txt"), texte));
    std::string octets;
    ASSERT_TRUE(TextFile::ReadBytes(Chemin("a.txt"), octets));
    // Each character becomes one byte (é to E9, œ to 9C, € to 80); reading the file back gives the
    // original text again.
    EXPECT_EQ(octets, "D\xE9j\xE0 vu\r\n\x9Cuvre 5 \x80\r\n");
    QString relu;
    ASSERT_TRUE(TextFile::ReadText(Chemin("a.txt"), relu));
    EXPECT_EQ(relu, texte);
}

TEST_F(TextFileTest, ReplacingAFileDropsItsOldContentAndAppendingAddsToIt)
{
    ASSERT_TRUE(
        TextFile::ReplaceText(Chemin("b.txt"), QStringLiteral("une ligne assez longue\r\n")));
    // The shorter text comes after the longer one, so the expected bytes show that no tail of the
    // old line is left.
    ASSERT_TRUE(TextFile::ReplaceText(Chemin("b.txt"), QStringLiteral("court\r\n")));
    ASSERT_TRUE(TextFile::AppendText(Chemin("b.txt"), QStringLiteral("suite\r\n")));
    // Appending to a file that does not exist yet creates it.
    ASSERT_TRUE(TextFile::AppendText(Chemin("neuf.txt"), QStringLiteral("x\r\n")));
    std::string octets;
    ASSERT_TRUE(TextFile::ReadBytes(Chemin("b.txt"), octets));
    EXPECT_EQ(octets, "court\r\nsuite\r\n");
    ASSERT_TRUE(TextFile::ReadBytes(Chemin("neuf.txt"), octets));
    EXPECT_EQ(octets, "x\r\n");
}

TEST_F(TextFileTest, FailuresAreReportedAndLeaveNothingBehind)
{
    std::string octets = "inchang\xE9";
    EXPECT_FALSE(TextFile::ReadBytes(Chemin("absent.txt"), octets));
    // A failed read leaves the caller's buffer as it was.
    EXPECT_EQ(octets, "inchang\xE9");
    EXPECT_FALSE(TextFile::ReplaceText(Chemin("absent/c.txt"), QStringLiteral("x")));
    EXPECT_FALSE(TextFile::AppendText(Chemin("absent/c.txt"), QStringLiteral("x")));
    // A folder in the way of the file is not replaced.
    ASSERT_TRUE(QDir(dossier_.path()).mkdir(QStringLiteral("d")));
    EXPECT_FALSE(TextFile::ReplaceText(Chemin("d"), QStringLiteral("x")));
    EXPECT_TRUE(QFileInfo(Chemin("d")).isDir());
    // The failed replace of the folder leaves no new or temporary file in the temporary folder.
    EXPECT_EQ(QDir(dossier_.path()).entryList(QDir::Files), QStringList());
}

TEST_F(TextFileTest, AnAppendedTextStartsOnALineOfItsOwn)
{
    const struct
    {
        const char* avant; // nullptr: no file
        const char* apres;
    } cas[] = {
        {nullptr, "x\r\n"},
        {"", "x\r\n"},
        {"a\r\n", "a\r\nx\r\n"},
        {"a", "a\r\nx\r\n"},
        {"a\n", "a\nx\r\n"},
        {"a\r", "a\rx\r\n"},
        {"\xEF\xBB\xBF", "\xEF\xBB\xBF\r\nx\r\n"},
    };
    // The file is removed first so that no case inherits the last one's bytes. "a" gets "\r\n"
    // before the new text, while "a\n" and "a\r" already end a line. A lone byte order mark is not
    // taken as a line end, and an empty file gets no break.
    for (const auto& c : cas) {
        QFile::remove(Chemin("e.txt"));
        if (c.avant) {
            QFile fichier(Chemin("e.txt"));
            ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
            fichier.write(c.avant);
        }
        ASSERT_TRUE(TextFile::AppendText(Chemin("e.txt"), QStringLiteral("x\r\n")));
        std::string octets;
        ASSERT_TRUE(TextFile::ReadBytes(Chemin("e.txt"), octets));
        EXPECT_EQ(octets, c.apres) << (c.avant ? c.avant : "no file");
    }
    // Nothing to add adds nothing, not even a line break.
    ASSERT_TRUE(TextFile::ReplaceText(Chemin("e.txt"), QStringLiteral("a")));
    ASSERT_TRUE(TextFile::AppendText(Chemin("e.txt"), QString()));
    std::string octets;
    ASSERT_TRUE(TextFile::ReadBytes(Chemin("e.txt"), octets));
    EXPECT_EQ(octets, "a");
}

TEST_F(TextFileTest, AByteOrderMarkInFrontOfATextIsSkipped)
{
    const struct
    {
        const char* octets;
        QString texte;
    } cas[] = {
        {"\xEF\xBB\xBF"
         "900    Partie\r\n",
         QStringLiteral("900    Partie\r\n")},
        {"\xEF\xBB\xBF", QString()},
        {"a\xEF\xBB\xBF", QString::fromUtf8("aï»¿")},
        {"\xEF\xBB"
         "a",
         QString::fromUtf8("ï»a")},
    };
    // Only a whole three-byte mark at the very start is skipped; one after "a", or cut short, is
    // decoded as ordinary characters, and ReadBytes still returns every byte.
    for (const auto& c : cas) {
        QFile fichier(Chemin("m.txt"));
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly | QIODevice::Truncate));
        fichier.write(c.octets);
        fichier.close();
        QString texte;
        ASSERT_TRUE(TextFile::ReadText(Chemin("m.txt"), texte));
        EXPECT_EQ(texte, c.texte) << c.octets;
        std::string octets;
        ASSERT_TRUE(TextFile::ReadBytes(Chemin("m.txt"), octets));
        EXPECT_EQ(octets, c.octets) << "the bytes are the file's";
    }
}

namespace {
// Replaces a file that may be written in a folder where no new file may be made, as a user
// other than the folder's owner; leaves the process with 0 when the file holds the new text.
void RemplaceDansUnDossierFerme(const QString& chemin)
{
    // Root passes folder permissions, so the child drops to user 65534; if it cannot, it exits
    // with 2, which fails the EXPECT_EXIT.
    if (geteuid() == 0 && setuid(65534) != 0)
        std::_Exit(2);
    std::string octets;
    const bool remplace = TextFile::ReplaceText(chemin, QStringLiteral("nouveau\r\n")) &&
                          TextFile::ReadBytes(chemin, octets);
    std::fprintf(stderr, "remplace %d: %s\n", remplace, octets.c_str());
    // _Exit leaves the forked child without running exit handlers or destructors; the parent sees
    // only the exit code.
    std::_Exit(remplace && octets == "nouveau\r\n" ? 0 : 1);
}
} // namespace

TEST_F(TextFileTest, AWritableFileIsReplacedEvenWhereTheFolderTakesNoNewFile)
{
    // Forked as it stands, so that the folder made here is the one tried, and removed after.
    GTEST_FLAG_SET(death_test_style, "fast");
    const QString ferme = Chemin("ferme");
    ASSERT_TRUE(QDir(dossier_.path()).mkdir(QStringLiteral("ferme")));
    const QString chemin = ferme + QStringLiteral("/Option.ret");
    // The file is written while the folder still takes new files; only after that is the folder
    // made read-only (0555), with the file left writable (0666).
    ASSERT_TRUE(TextFile::ReplaceText(chemin, QStringLiteral("ancien\r\n")));
    chmod(QFile::encodeName(dossier_.path()).constData(), 0755);
    chmod(QFile::encodeName(chemin).constData(), 0666);
    chmod(QFile::encodeName(ferme).constData(), 0555);
    EXPECT_EXIT(RemplaceDansUnDossierFerme(chemin), ::testing::ExitedWithCode(0), "");
    // The folder is opened again so the temporary folder and its contents can be removed.
    chmod(QFile::encodeName(ferme).constData(), 0755);
}

TEST(ItemReader, ItemsEndAtACommaOrAtTheEndOfALine)
{
    const struct
    {
        const char* texte;
        std::vector<const char*> items;
    } cas[] = {
        {"Oui\r\n3\r\n", {"Oui", "3"}},
        {"a,b\r\nc", {"a", "b", "c"}},
        {"\r\n\r\nx\r\n", {"", "", "x"}},
        {"  Img plateau 3  \r\n", {"  Img plateau 3  "}},
        {"lf\nseul\rcr\r\n", {"lf", "seul", "cr"}},
        {"a,\r\n", {"a", ""}},
        {"", {}},
    };
    for (const auto& c : cas) {
        ItemReader lecteur(QString::fromLatin1(c.texte));
        std::vector<std::string> lus;
        QString item;
        // Items end at a comma or at "\n", "\r" or "\r\n". Spaces are kept, a comma just before a
        // line end gives one empty item, and a last item with no line break is still read.
        while (!lecteur.AtEnd()) {
            ASSERT_TRUE(lecteur.ReadItem(item)) << c.texte;
            lus.push_back(item.toStdString());
        }
        EXPECT_EQ(lus, std::vector<std::string>(c.items.begin(), c.items.end())) << c.texte;
        item = QStringLiteral("garde");
        // Reading past the end returns false and leaves the item unchanged.
        EXPECT_FALSE(lecteur.ReadItem(item)) << "reading past the end of " << c.texte;
        EXPECT_EQ(item, QStringLiteral("garde"));
    }
}
