// Reads and ranks a best-games file of the largest size a read takes, as the best-games list and
// the recording of a score do, and prints the time of one read.
// Usage: rankscores [reads]   (default 5; the file is made in a temporary folder)

#include "FichierScores.h"
#include "TextFile.h"

#include <QString>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

// Lines of 44 characters and their CR LF, with scores that differ, up to the bound of a read.
QString GrandFichier()
{
    QString texte;
    const long long ligne = 46;
    for (long long n = 0; (n + 1) * ligne <= TextFile::MaxTextBytes; ++n)
        texte += QStringLiteral("%1Partie vocar 01      01/01/26   10:00\r\n")
                     .arg(static_cast<int>(n % 997) + 1, -7);
    return texte;
}

} // namespace

int main(int argc, char* argv[])
{
    const int lectures = argc > 1 ? std::atoi(argv[1]) : 5;
    if (lectures <= 0) {
        std::fprintf(stderr, "rankscores: the number of reads is a whole number above 0\n");
        return 2;
    }
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("bestsco.ret"));
    if (!dossier.isValid() || !TextFile::ReplaceText(chemin, GrandFichier())) {
        std::fprintf(stderr, "rankscores: cannot write the file\n");
        return 1;
    }
    FichierScores fichier(chemin);
    using Horloge = std::chrono::steady_clock;
    double meilleur = 1e300;
    for (int i = 0; i < lectures; ++i) {
        const auto debut = Horloge::now();
        if (fichier.Lit() != FichierScores::Lecture::Lu) {
            std::fprintf(stderr, "rankscores: cannot read the file back\n");
            return 1;
        }
        const std::chrono::duration<double, std::milli> duree = Horloge::now() - debut;
        meilleur = std::min(meilleur, duree.count());
    }
    std::printf("lines %lld ranked %d read %.1f ms (least of %d)\n",
                static_cast<long long>(fichier.Lignes().size()), fichier.NbClassees(), meilleur,
                lectures);
    return 0;
}
