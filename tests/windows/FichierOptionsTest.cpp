#include "FichierOptions.h"
#include "CommonGlobals.h"
#include "EnvironnementFenetres.h"

#include <QDir>

namespace {
struct Options
{
    QString messages;
    int ligne2, ligne3, son, duree, plateau, def23, encadrement, resolution;

    static Options Lues()
    {
        return {OptMessages,   OptLigne2,    OptLigne3,      OptSon,        OptDuree,
                OptImgPlateau, OptDefMots23, OptEncadrement, OptResolutionE};
    }
    bool operator==(const Options&) const = default;
};

void PrintTo(const Options& o, std::ostream* os)
{
    *os << o.messages.toStdString() << ", " << o.ligne2 << ", " << o.ligne3 << ", " << o.son << ", "
        << o.duree << ", " << o.plateau << ", " << o.def23 << ", " << o.encadrement << ", "
        << o.resolution;
}

const Options defauts{QStringLiteral("Oui"), 3, 120, -1, -1, 2, 1, 1, 0};
const Options depart{QString(), 0, 0, 0, 0, 0, 0, 0, 0};

// Nine lines with CR LF, the given ones replaced.
QString Fichier(std::map<int, QString> changees, int nbLignes = 9)
{
    QStringList lignes{"Non",           "5",
                       "200",           "SonNo",
                       "DureeNo",       "Img plateau 4",
                       "Def mots 23 0", "Encadrement 0",
                       "ResolutionE 1"};
    for (const auto& [numero, texte] : changees)
        lignes[numero - 1] = texte;
    QString texte;
    for (int i = 0; i < nbLignes; ++i)
        texte += lignes[i] + QStringLiteral("\r\n");
    return texte;
}

class FichierOptionsTest : public EnvironnementFenetres
{
protected:
    void SetUp() override
    {
        EnvironnementFenetres::SetUp();
        CheminProg = dossier_.path() + QDir::separator();
    }
    Options Lit(const QString& contenu)
    {
        EcritFichier(QStringLiteral("Option.ret"), contenu);
        ResetCommonGlobals();
        CheminProg = dossier_.path() + QDir::separator();
        LitFichierOptions();
        return Options::Lues();
    }
};
} // namespace

TEST_F(FichierOptionsTest, WithoutAFileTheNineDefaultsApply)
{
    LitFichierOptions();
    EXPECT_EQ(Options::Lues(), defauts);
}

TEST_F(FichierOptionsTest, ReadsEveryLineOfAWholeFile)
{
    const Options attendues{QStringLiteral("Non"), 5, 200, 0, 0, 4, 0, 0, 1};
    EXPECT_EQ(Lit(Fichier({})), attendues);
    EXPECT_EQ(Lit(Fichier({}).chopped(2)), attendues) << "the last line break may be missing";
    EXPECT_EQ(Lit(QString::fromLatin1("\xEF\xBB\xBF") + Fichier({})), attendues)
        << "the byte-order mark of a file saved by a text editor is no part of line 1";
    const QString marque = QString::fromLatin1("\xEF\xBB\xBF");
    EXPECT_EQ(Lit(marque + marque + Fichier({})), attendues)
        << "nor are the marks of a file saved twice with one";
    EXPECT_EQ(Lit(marque + marque + marque + Fichier({{1, QStringLiteral("Oui")}})).messages,
              QStringLiteral("Oui"));
}

TEST_F(FichierOptionsTest, OnlyTheExactWordsSwitchSoundAndDurationOff)
{
    const struct
    {
        const char* son;
        const char* duree;
        int attenduSon, attenduDuree;
    } cas[] = {{"SonNo", "DureeNo", 0, 0},
               {"sonno", "dureeno", -1, -1},
               {"SonYes", "DureeYes", -1, -1},
               {"", "n'importe", -1, -1},
               {"SonNo ", " DureeNo", -1, -1}};
    for (const auto& c : cas) {
        const Options lues = Lit(Fichier({{4, c.son}, {5, c.duree}}));
        EXPECT_EQ(lues.son, c.attenduSon) << c.son;
        EXPECT_EQ(lues.duree, c.attenduDuree) << c.duree;
    }
}

TEST_F(FichierOptionsTest, LabelledLinesAreReadByTheirLastCharacter)
{
    const struct
    {
        const char* ligne6;
        int plateau;
    } cas[] = {{"Img plateau 3", 3},
               {"3", 3},
               {"xyz4", 4},
               {"Img plateau 2", 2},
               // A style the windows do not know is taken as the classic board.
               {"Img plateau 7", 2},
               {"Img plateau 0", 2},
               {"Img plateau 1", 2}};
    for (const auto& c : cas)
        EXPECT_EQ(Lit(Fichier({{6, c.ligne6}})).plateau, c.plateau) << c.ligne6;
    const Options lues = Lit(Fichier({{7, "1"}, {8, "Encadrement 9"}, {9, "ResolutionE 0"}}));
    EXPECT_EQ(lues.def23, 1);
    EXPECT_EQ(lues.encadrement, 9);
    EXPECT_EQ(lues.resolution, 0);
}

TEST_F(FichierOptionsTest, AValueThatDoesNotConvertKeepsWhatWasReadBeforeIt)
{
    Options attendues = depart;
    attendues.messages = QStringLiteral("Non");
    EXPECT_EQ(Lit(Fichier({{2, "trois"}})), attendues) << "letters on line 2";
    EXPECT_EQ(Lit(Fichier({{2, ""}})), attendues) << "empty line 2";
    attendues.messages = QStringLiteral("Oui");
    EXPECT_EQ(Lit(Fichier({{1, "Oui,Non"}})), attendues)
        << "a comma ends an item: \"Non\" is then read as line 2";

    attendues = {QStringLiteral("Non"), 5, 200, 0, 0, 4, 0, 0, 0};
    EXPECT_EQ(Lit(Fichier({{9, "ResolutionE x"}})), attendues);
    attendues = {QStringLiteral("Non"), 5, 200, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(Lit(Fichier({{6, ""}})), attendues) << "an empty labelled line";
    attendues = {QStringLiteral("Non"), 5, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(Lit(Fichier({{3, "12a"}})), attendues);
}

TEST_F(FichierOptionsTest, AnyOtherFailureGivesAllNineDefaults)
{
    EXPECT_EQ(Lit(Fichier({}, 8)), defauts) << "eight lines: line 1 read, then the defaults";
    EXPECT_EQ(Lit(QString()), defauts) << "empty file";
    EXPECT_EQ(Lit(Fichier({{2, "40000"}})), defauts) << "too large for an Integer";
    EXPECT_EQ(Lit(Fichier({{3, "3000000000"}})), defauts) << "too large for a Long";
}

TEST_F(FichierOptionsTest, NumbersConvertAsTheWholeNumbersTheyName)
{
    const struct
    {
        const char* texte;
        int valeur;
    } cas[] = {{"-5", -5},   {"+7", 7},  {"32767", 32767}, {"-32768", -32768},
               {" 12 ", 12}, {"2.5", 2}, {"3.5", 4},       {"0", 0}};
    for (const auto& c : cas)
        EXPECT_EQ(Lit(Fichier({{2, c.texte}})).ligne2, c.valeur) << c.texte;
}

TEST_F(FichierOptionsTest, WritesTheNineLinesAndReadsThemBack)
{
    OptionsParDefaut();
    ASSERT_TRUE(EcritFichierOptions());
    EXPECT_EQ(LitFichier(QStringLiteral("Option.ret")),
              "Oui\r\n3\r\n120\r\nSonYes\r\nDureeYes\r\nImg plateau 2\r\nDef mots 23 1\r\n"
              "Encadrement 1\r\nResolutionE 0\r\n");
    ResetCommonGlobals();
    CheminProg = dossier_.path() + QDir::separator();
    LitFichierOptions();
    EXPECT_EQ(Options::Lues(), defauts);

    OptMessages = QStringLiteral("Non");
    OptLigne2 = -5;
    OptSon = 0;
    OptDuree = 1; // True is -1 only
    OptImgPlateau = 4;
    OptResolutionE = 1;
    ASSERT_TRUE(EcritFichierOptions());
    EXPECT_EQ(LitFichier(QStringLiteral("Option.ret")),
              "Non\r\n-5\r\n120\r\nSonNo\r\nDureeNo\r\nImg plateau 4\r\nDef mots 23 1\r\n"
              "Encadrement 1\r\nResolutionE 1\r\n");
}

TEST_F(FichierOptionsTest, AFailedWriteSaysSoAndLeavesNoFile)
{
    CheminProg = dossier_.filePath(QStringLiteral("absent")) + QDir::separator();
    OptionsParDefaut();
    EXPECT_FALSE(EcritFichierOptions());
    EXPECT_FALSE(QFileInfo::exists(CheminProg + QStringLiteral("Option.ret")));
}
