// Loads the main word list into the letter tree, the six long-word lists and the definitions,
// as the start-up does, and prints the time taken, the node count and the peak resident memory.
// Usage: loaddict [word-list folder]   (default: the source tree's resources/wordlists)

#include "ChargementListes.h"
#include "EngineGlobals.h"
#include "ListesMots.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

namespace {

long PicMemoireKo()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char* argv[])
{
    DossierListes source(argc > 1 ? argv[1] : DossierListesDuSource());
    using Horloge = std::chrono::steady_clock;
    const auto debut = Horloge::now();

    // The pieces one by one, in the start-up's order, to time the tree apart.
    auto arbre = debut;
    for (const PieceListes piece : ToutesLesPieces) {
        if (!ChargePieceOuDit(piece, source))
            return 1;
        if (piece == PieceListes::Principale)
            arbre = Horloge::now();
    }
    size_t motsLongs = 0;
    for (int n = 10; n <= 15; ++n)
        motsLongs += ListeDeLongueur(n)->NbMots();
    const auto fin = Horloge::now();

    const auto ms = [](auto d) { return std::chrono::duration<double, std::milli>(d).count(); };
    std::printf("words in tree     %d\n", NbMotsDico);
    std::printf("nodes             %d\n", Dico->NbNoeuds());
    std::printf("long words        %zu\n", motsLongs);
    std::printf("tree built        %.1f ms\n", ms(arbre - debut));
    std::printf("other lists       %.1f ms\n", ms(fin - arbre));
    std::printf("total             %.1f ms\n", ms(fin - debut));
    std::printf("peak resident     %.1f MB\n", PicMemoireKo() / 1024.0);
    return 0;
}
