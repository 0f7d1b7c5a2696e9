// Shared opening walks. Patterns that open with the same k free squares (same rack, same
// letters allowed) are walked identically over them: the results found inside those squares
// and the states reached on the k-th square come out in the same order whatever follows, as
// long as a square follows. That walk is kept once; each pattern replays it, running the walk
// on from every state kept in turn, so its results keep the order of a walk of its own.
#include "search/MarcheMotif.h"

#include <algorithm>
#include <bit>
#include <cstring>

void MarcheMotif::Oublie()
{
    // The openings stay with their room, marked stale, so that the next rack asking the same
    // opening walks it without allocating.
    ++tour_;
    rackOuvertures_.clear();
    texte_.clear();
}

void MarcheMotif::ChercheOuvertures(std::string_view motif, std::string_view rack, int longMin,
                                    const uint32_t* permises, Recepteur& recepteur)
{
    // The opening: the free squares that take every letter before the first fixed letter or
    // the first square with fewer letters, and never the pattern's last square. Such openings
    // serve every pattern of the rack that starts with as many open squares.
    size_t k = 0;
    while (k + 1 < motif.size() && motif[k] == '*' &&
           (permises[k] & ToutesLettres) == ToutesLettres)
        ++k;
    Prepare(motif, rack, longMin, permises, recepteur);
    if (sansResultat_)
        return;
    // A walk whose jokers' letters are narrowed goes through far fewer states than an opening
    // holds: it is walked on its own.
    if (k == 0 || premierJoker_ != ToutesLettres) {
        Motif(0, 0);
        return;
    }
    if (rack != rackOuvertures_) {
        Oublie();
        rackOuvertures_ = rack;
    }
    Rejoue(OuvertureDe(static_cast<int>(k)));
}

void MarcheMotif::AjouteCle(std::string& cle, std::string_view motif, const uint32_t* permises)
{
    constexpr uint32_t toutes = 0x7FFFFFEu;
    if (motif.size() > static_cast<size_t>(Largeur)) {
        // Longer than any pattern walked: a key of its own squares.
        cle.append(motif);
        return;
    }
    char octets[Largeur * (1 + sizeof(uint32_t))];
    size_t n = 0;
    for (size_t i = 0; i < motif.size(); ++i) {
        if (motif[i] != '*' || permises[i] == toutes) {
            octets[n++] = motif[i];
            continue;
        }
        octets[n++] = '#';
        std::memcpy(octets + n, &permises[i], sizeof(uint32_t));
        n += sizeof(uint32_t);
    }
    cle.append(octets, n);
}

const MarcheMotif::Ouverture& MarcheMotif::OuvertureDe(int k)
{
    Ouverture& o = ouvertures_.at(static_cast<size_t>(k));
    if (o.tour == tour_)
        return o;
    // A walk left half done by an exception is not kept.
    struct Garde
    {
        Ouverture& o;
        bool fini = false;
        ~Garde()
        {
            if (!fini)
                o.tour = 0;
        }
    } garde{o};
    o.tour = tour_;
    o.k = k;
    o.trouves.clear();
    o.frontieres.clear();
    o.suivantes = 0;
    o.jouables = 0;
    o.profondeur = 0;
    o.sansTuiles = false;
    if (k == 1) {
        // From the empty word at the root.
        Ouverture racine;
        Frontiere f{};
        f.restants = static_cast<uint8_t>(tuiles_);
        racine.frontieres.push_back(f);
        Prolonge(racine, o);
    } else {
        // The walk over k squares is the walk over k - 1 squares carried one square further.
        const Ouverture& base = OuvertureDe(k - 1);
        o.frontieres.reserve(base.frontieres.size() * 2);
        o.trouves.reserve(base.trouves.size() * 2);
        Prolonge(base, o);
    }
    garde.fini = true;
    return o;
}

void MarcheMotif::Prolonge(const Ouverture& base, Ouverture& o)
{
    // From each state of the shorter walk, every tile left, in rack order, lays each letter not
    // tried yet that ends a word or leads on, among those square k allows (a joker each such
    // letter in turn): the word is kept, then the state below it.
    const int k = o.k;
    const uint32_t permis = permises_[k - 1] & 0x7FFFFFEu;
    size_t r = 0;
    for (const Frontiere& f : base.frontieres) {
        for (; r < f.avant; ++r)
            o.trouves.push_back(base.trouves[r]);
        // A square always follows an opening: a letter is worth laying when it ends a word or
        // leads on; with the last tile, a node leading nowhere may still close a longer word on
        // fixed letters that close the pattern.
        const uint32_t suites =
            f.restants == 1 ? dico_->FilsDeLaPlace(f.noeud) : dico_->SuitesDeLaPlace(f.noeud);
        const uint32_t utiles = (dico_->FinsDeLaPlace(f.noeud) | suites) & permis;
        if (!(utiles & LettresLibres(f.utilises)))
            continue;
        uint32_t essayees = 0;
        for (uint32_t libres = ~f.utilises & toutesTuiles_; libres; libres &= libres - 1) {
            const int i = std::countr_zero(libres);
            if (rack_[i] == 0) {
                for (uint32_t m = utiles & ~essayees; m; m &= m - 1) {
                    essayees |= m & (~m + 1);
                    Prolonge(o, f, i, std::countr_zero(m), true);
                }
                continue;
            }
            const int x = rack_[i];
            const uint32_t bit = 1u << x;
            if (utiles & ~essayees & bit) {
                essayees |= bit;
                Prolonge(o, f, i, x, false);
            }
        }
    }
    for (; r < base.trouves.size(); ++r)
        o.trouves.push_back(base.trouves[r]);
}

void MarcheMotif::Prolonge(Ouverture& o, const Frontiere& f, int tuile, int lettre, bool joker)
{
    const int k = o.k;
    const char c = static_cast<char>('@' + lettre);
    const int32_t fils = dico_->Enfant(f.noeud, lettre);
    if (dico_->FinitUnMot(f.noeud, lettre)) {
        const Trouve t{static_cast<uint32_t>(texte_.size()), fils, static_cast<uint8_t>(k),
                       static_cast<uint8_t>(f.nbJokers + (joker ? 1 : 0))};
        texte_.append(f.mot, static_cast<size_t>(k - 1));
        texte_ += c;
        for (uint32_t m = f.placesJokers; m; m &= m - 1)
            texte_ += f.mot[std::countr_zero(m)];
        if (joker)
            texte_ += c;
        o.trouves.push_back(t);
    }
    // A state without tiles left is kept even where the tree ends: the fixed letters closing a
    // pattern may still make a longer word of it.
    if (fils == 0 || (f.restants > 1 && dico_->ProfondeurSousLaPlace(fils) == 0))
        return;
    Frontiere suite = f;
    suite.noeud = fils;
    // With one tile left, a letter whose node leads nowhere may still close a longer word.
    suite.suivantes = dico_->FinsDeLaPlace(fils) |
                      (f.restants == 2 ? dico_->FilsDeLaPlace(fils) : dico_->SuitesDeLaPlace(fils));
    suite.profondeur = static_cast<uint8_t>(dico_->ProfondeurSousLaPlace(fils));
    suite.avant = static_cast<uint32_t>(o.trouves.size());
    suite.utilises = f.utilises | (1u << tuile);
    suite.restants = static_cast<uint8_t>(f.restants - 1);
    suite.mot[k - 1] = c;
    if (joker) {
        suite.placesJokers = static_cast<uint16_t>(suite.placesJokers | 1u << (k - 1));
        ++suite.nbJokers;
    }
    o.frontieres.push_back(suite);
    if (suite.restants == 0) {
        o.sansTuiles = true;
    } else if (suite.profondeur > 0) {
        o.suivantes |= suite.suivantes;
        o.jouables |= suite.suivantes & LettresLibres(suite.utilises);
        o.profondeur = std::max<int>(o.profondeur, suite.profondeur);
    }
}

inline void MarcheMotif::Rend(const Trouve& t)
{
    if (t.longueur < longMin_ || t.longueur > longMax_)
        return;
    if (verifieSuite_ && !SuiteValide(texte_.data() + t.debut, t.longueur, t.noeud))
        return;
    recepteur_->Resultat(std::string_view(texte_.data() + t.debut, t.longueur),
                         std::string_view(texte_.data() + t.debut + t.longueur, t.jokers));
}

void MarcheMotif::Rejoue(const Ouverture& o)
{
    // The opening's results, and the walk on from each of its states, in walk order.
    const int k = o.k;
    const bool fixe = motif_[k] != '*';
    // The opening's results are at most k letters long.
    const bool rendre = longMin_ <= k;
    size_t r = 0;
    // No state may go on when none with a tile left takes the next square or reaches deep
    // enough, and none without tiles can close on fixed letters: only the results are left.
    const uint32_t peutSuivre =
        fixe ? o.suivantes & (1u << (motif_[k] - '@')) : o.jouables & permises_[k];
    if ((!peutSuivre || k + o.profondeur < longMin_ || k >= longMax_) &&
        !(o.sansTuiles && fixe && FermeApres(k) && k <= longMax_)) {
        if (rendre)
            for (const Trouve& t : o.trouves)
                Rend(t);
        return;
    }
    for (const Frontiere& f : o.frontieres) {
        if (rendre)
            for (; r < f.avant; ++r)
                Rend(o.trouves[r]);
        // With tiles left, the walk on from here finds nothing when no word goes on through
        // the fixed letter, when no tile left can be laid on the next square, or when no word
        // below is long enough; with none left, only fixed letters closing the pattern can end
        // a word. The state's own notes tell, without reading the tree.
        if (f.restants > 0) {
            const uint32_t suivantes =
                fixe ? 1u << (motif_[k] - '@') : permises_[k] & LettresLibres(f.utilises);
            if (!(f.suivantes & suivantes) || f.profondeur == 0 || k + f.profondeur < longMin_ ||
                k >= longMax_)
                continue;
        } else if (!FermeApres(k) || k > longMax_) {
            continue;
        }
        // The jokers' letters, left to right as they were laid.
        int j = 0;
        for (uint32_t m = f.placesJokers; m; m &= m - 1)
            jokers_[j++] = f.mot[std::countr_zero(m)];
        if (j > 0 && !JokersPossibles(jokers_, j))
            continue;
        utilises_ = f.utilises;
        restants_ = f.restants;
        nbJokers_ = f.nbJokers;
        // A whole array: a copy of fixed size, past the k letters.
        std::memcpy(mot_, f.mot, sizeof f.mot);
        Motif(f.noeud, k);
    }
    if (rendre)
        for (; r < o.trouves.size(); ++r)
            Rend(o.trouves[r]);
}
