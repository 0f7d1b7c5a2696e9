#include "FichierScores.h"

#include "LigneScore.h"
#include "TextFile.h"

#include <algorithm>
#include <cerrno>

namespace {
// The lines of a text, ended by CR LF, a lone CR or a lone LF; a last line may lack its end.
QStringList Decoupe(const QString& texte)
{
    QStringList lignes;
    qsizetype debut = 0;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lignes << texte.mid(debut, i - debut);
        if (c == u'\r' && i + 1 < texte.size() && texte[i + 1] == u'\n')
            ++i;
        debut = i + 1;
    }
    if (debut < texte.size())
        lignes << texte.mid(debut);
    return lignes;
}
} // namespace

FichierScores::FichierScores(QString chemin) : chemin_(std::move(chemin)) {}

int FichierScores::Score(const QString& ligne)
{
    return LigneScore::Score(ligne, 4).value_or(0);
}

FichierScores::Lecture FichierScores::Lit()
{
    lignes_.clear();
    scores_.clear();
    classement_.clear();
    // A file that cannot be looked at is not missing: it may hold games.
    if (TextFile::Missing(chemin_))
        return Lecture::Absent;
    QString texte;
    if (!TextFile::ReadText(chemin_, texte))
        return Lecture::Illisible;
    lignes_ = Decoupe(texte);
    // Each line's score is read once, not at every comparison of the sort.
    scores_.resize(static_cast<size_t>(lignes_.size()));
    for (int i = 0; i < lignes_.size(); ++i) {
        scores_[static_cast<size_t>(i)] = Score(lignes_[i]);
        if (scores_[static_cast<size_t>(i)] > 0)
            classement_.push_back(i);
    }
    std::stable_sort(classement_.begin(), classement_.end(), [this](int a, int b) {
        return scores_[static_cast<size_t>(a)] > scores_[static_cast<size_t>(b)];
    });
    return Lecture::Lu;
}

const QString& FichierScores::LigneDuRang(int rang) const
{
    return lignes_[classement_.at(static_cast<size_t>(rang - 1))];
}

QString FichierScores::LigneDeListe(int rang) const
{
    return QStringLiteral("%1  ").arg(rang, 3, 10, QLatin1Char('0')) + LigneDuRang(rang);
}

bool FichierScores::GarderaitLaLigne(const QString& ligne) const
{
    const int score = Score(ligne);
    if (score <= 0)
        return false;
    const auto devant = std::count_if(classement_.begin(), classement_.end(), [&](int i) {
        return scores_[static_cast<size_t>(i)] >= score;
    });
    return devant < NbMeilleures;
}

bool FichierScores::Ajoute(const QString& ligne)
{
    const QString fin = QStringLiteral("\r\n");
    if (TextFile::AppendText(chemin_, ligne + fin))
        return true;
    const TextFile::Failure echec = TextFile::LastFailure();
    if (echec.reading || echec.number != EFBIG || Lit() != Lecture::Lu)
        return false;
    // The file would pass the size that a read takes: it keeps its best lines, in rank order
    // and as many as fit, then the new one, which the list ranks and cuts as after an append.
    QStringList gardees;
    long long taille = ligne.size() + fin.size(); // one byte a character in the file
    for (int rang = 1; rang <= std::min(NbClassees(), NbMeilleures); ++rang) {
        taille += LigneDuRang(rang).size() + fin.size();
        if (taille > TextFile::MaxTextBytes)
            break;
        gardees << LigneDuRang(rang);
    }
    gardees << ligne;
    return TextFile::ReplaceText(chemin_, gardees.join(fin) + fin);
}

int FichierScores::RangDeLaDerniereLigne() const
{
    const int derniere = static_cast<int>(lignes_.size()) - 1;
    const auto trouve = std::find(classement_.begin(), classement_.end(), derniere);
    const int rang = static_cast<int>(trouve - classement_.begin()) + 1;
    return trouve == classement_.end() || rang > NbMeilleures ? 0 : rang;
}

bool FichierScores::Coupe()
{
    QString texte;
    const int fin = std::min(NbClassees(), NbMeilleures);
    for (int rang = 1; rang <= fin; ++rang)
        texte += LigneDuRang(rang) + QStringLiteral("\r\n");
    return TextFile::ReplaceText(chemin_, texte);
}

bool FichierScores::CreeVide()
{
    return TextFile::AppendText(chemin_, QString());
}

bool FichierScores::Efface()
{
    return TextFile::Remove(chemin_);
}
