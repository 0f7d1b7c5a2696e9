#include "search/MotsLongs.h"

#include "Casse.h"
#include "EngineGlobals.h"

#include <algorithm>
#include <bit>

namespace {
// The first of the records bas to haut - 1 of `mots` (`longueur` letters each, sorted) whose
// letter k comes at `lettre` or after.
size_t PremierA(const char* mots, size_t longueur, size_t k, char lettre, size_t bas, size_t haut)
{
    if (bas >= haut)
        return bas;
    const char* colonne = mots + k;
    const auto c = static_cast<unsigned char>(lettre);
    // Halving the stretch without a branch on the letters, which a bisection mostly mispredicts.
    size_t n = haut - bas;
    while (n > 1) {
        const size_t moitie = n / 2;
        bas =
            static_cast<unsigned char>(colonne[(bas + moitie) * longueur]) < c ? bas + moitie : bas;
        n -= moitie;
    }
    return bas + (static_cast<unsigned char>(colonne[bas * longueur]) < c ? 1 : 0);
}
} // namespace

int MotsLongs::Cherche(std::string_view motif, std::string_view rack, int longMin,
                       const uint32_t* permises, uint32_t longueurs,
                       MarcheMotif::Recepteur& recepteur)
{
    const int n = std::min(static_cast<int>(motif.size()), Largeur);
    if (n < 10)
        return 0;
    recepteur_ = &recepteur;
    permises_ = permises;
    trouves_ = 0;
    for (int i = 0; i < n; ++i)
        motif_[i] = Majuscule(motif[static_cast<size_t>(i)]);
    tuiles_.fill(0);
    lettresTuiles_ = 0;
    restants_ = 0;
    for (char c : rack) {
        const char m = Majuscule(c);
        if (m == '?')
            ++tuiles_[0];
        else if (EstMajuscule(m)) {
            ++tuiles_[static_cast<size_t>(m - '@')];
            lettresTuiles_ |= 1u << (m - '@');
        } else
            continue;
        ++restants_;
    }
    for (int l = std::max(10, longMin); l <= n; ++l) {
        // The row word would run on over a fixed letter after the word.
        if (!(longueurs & (1u << l)) || (l < n && motif_[l] != '*'))
            continue;
        etoilesApres_[l] = 0;
        for (int i = l - 1; i >= 0; --i)
            etoilesApres_[i] = static_cast<int8_t>(etoilesApres_[i + 1] + (motif_[i] == '*'));
        if (etoilesApres_[0] == 0 || etoilesApres_[0] > restants_)
            continue;
        liste_ = ListeDeLongueur(l);
        if (!liste_ || liste_->NbMots() == 0 || liste_->Longueur() != l || !MotifPossible(l))
            continue;
        if (tuiles_[0] == 0 ? !AnagrammePossible(l) : !PrepareJokers(l))
            continue;
        mots_ = liste_->Mots();
        longueur_ = l;
        nbJokers_ = 0;
        index_ = &IndexDe(*liste_);
        prefixe_ = 0;
        if (!ParLaFin(l))
            Descend(0, 0, liste_->NbMots());
    }
    return trouves_;
}

bool MotsLongs::AnagrammePossible(int l)
{
    // Without a joker, a word of l letters is the fixed letters of its squares and as many of
    // the rack's tiles as it has free squares: one of those multisets must be some word's. The
    // sums of every choice of tiles are made once per rack.
    if (tuilesSommes_ != tuiles_) {
        tuilesSommes_ = tuiles_;
        for (std::vector<uint64_t>& s : sommes_)
            s.clear();
        AjouteSommes(lettresTuiles_, 0, 0);
    }
    uint64_t fixes = 0;
    for (int i = 0; i < l; ++i)
        if (motif_[i] != '*')
            fixes += FiltreAnagrammes::Valeur(motif_[i]);
    const FiltreAnagrammes& filtre = liste_->Anagrammes();
    for (const uint64_t somme : sommes_[static_cast<size_t>(etoilesApres_[0])])
        if (filtre.PeutContenir(fixes + somme))
            return true;
    return false;
}

bool MotsLongs::PrepareJokers(int l)
{
    premierJoker_ = 0x7FFFFFEu;
    secondJoker_.fill(0x7FFFFFEu);
    const int jokers = tuiles_[0];
    if (!lettresJokers_ || jokers > 2 || etoilesApres_[0] != restants_)
        return true;
    // Every tile laid: the word is the rack's letters, the jokers' and the fixed ones.
    uint64_t somme = 0;
    for (int x = 1; x <= 26; ++x)
        somme += FiltreAnagrammes::Valeur(static_cast<char>('@' + x)) *
                 static_cast<uint64_t>(tuiles_[static_cast<size_t>(x)]);
    for (int i = 0; i < l; ++i)
        if (motif_[i] != '*')
            somme += FiltreAnagrammes::Valeur(motif_[i]);
    const LettresDesJokers::Lettres& lettres =
        lettresJokers_->De(liste_->Anagrammes(), somme, jokers);
    premierJoker_ = lettres.premier;
    if (jokers == 2)
        secondJoker_ = lettres.second;
    return premierJoker_ != 0;
}

void MotsLongs::AjouteSommes(uint32_t lettres, int nombre, uint64_t somme)
{
    if (lettres == 0) {
        sommes_[static_cast<size_t>(nombre)].push_back(somme);
        return;
    }
    // None, one or more tiles of the first letter left, then the letters after it.
    const int x = std::countr_zero(lettres);
    const uint32_t apres = lettres & (lettres - 1);
    const uint64_t valeur = FiltreAnagrammes::Valeur(static_cast<char>('@' + x));
    for (int k = 0; k <= tuiles_[static_cast<size_t>(x)] && nombre + k < 8; ++k)
        AjouteSommes(apres, nombre + k, somme + valeur * static_cast<uint64_t>(k));
}

void MotsLongs::Indexe(const ListeLongue& liste)
{
    if (liste.NbMots() == 0 || liste.Longueur() < 10 || liste.Longueur() > 15)
        return;
    Index& x = IndexDe(liste);
    for (int a = 0; a < 26 && x.utilisable; ++a)
        if (!x.fait[static_cast<size_t>(a)])
            Partie(x, liste, a);
    if (!x.finales)
        Finales(x, liste);
}

MotsLongs::Index& MotsLongs::IndexDe(const ListeLongue& liste)
{
    static std::array<Index, 6> index;
    Index& x = index.at(static_cast<size_t>(liste.Longueur() - 10));
    if (x.version == liste.Version())
        return x;
    x.version = liste.Version();
    x.fait.fill(false);
    x.parFin = nullptr;
    x.finales = nullptr;
    x.propres = {};
    x.fins.clear();
    x.debuts.assign(26 * ParLettre, 0);
    x.lettres.assign(NbTetes * Largeur, 0);
    // Under no letter given, every letter may stand on every square.
    std::fill(x.lettres.begin(), x.lettres.begin() + Largeur, ~0u);
    x.utilisable = true;
    const size_t taille = liste.NbMots();
    const auto longueur = static_cast<size_t>(liste.Longueur());
    for (int a = 0; a <= 26; ++a)
        x.lettre[static_cast<size_t>(a)] = static_cast<uint32_t>(
            PremierA(liste.Mots(), longueur, 0, static_cast<char>('A' + a), 0, taille));
    // Words before A or after Z.
    if (x.lettre[0] != 0 || x.lettre[26] != taille)
        x.utilisable = false;
    return x;
}

void MotsLongs::Partie(Index& x, const ListeLongue& liste, int a)
{
    const auto longueur = static_cast<size_t>(liste.Longueur());
    x.fait[static_cast<size_t>(a)] = true;
    const uint32_t premier = x.lettre[static_cast<size_t>(a)];
    const uint32_t dernier = x.lettre[static_cast<size_t>(a) + 1];
    uint32_t* debuts = x.debuts.data() + static_cast<size_t>(a) * ParLettre;
    int suivant = 0; // the next two letters whose start is not yet set
    for (uint32_t i = premier; i < dernier; ++i) {
        const char* mot = liste.Mots() + i * longueur;
        const int b = mot[1] - 'A';
        const int c = mot[2] - 'A';
        if (b < 0 || b >= 26 || c < 0 || c >= 26 || b * 26 + c + 1 < suivant) {
            x.utilisable = false; // not three letters A-Z, or out of order
            return;
        }
        const int code = b * 26 + c;
        for (; suivant <= code; ++suivant)
            debuts[suivant] = i;
        uint32_t* lettres = x.lettres.data() + (27 + static_cast<size_t>(a * 26 + b)) * Largeur;
        const size_t n = std::min(longueur, static_cast<size_t>(Largeur));
        for (size_t j = 0; j < n; ++j)
            lettres[j] |= 1u << ((mot[j] - '@') & 31);
    }
    for (; suivant <= 26 * 26; ++suivant)
        debuts[suivant] = dernier;
    // The words of the first letter hold the letters of their stretches.
    uint32_t* tete = x.lettres.data() + (1 + static_cast<size_t>(a)) * Largeur;
    for (size_t b = 0; b < 26; ++b)
        for (size_t j = 0; j < static_cast<size_t>(Largeur); ++j)
            tete[j] |= x.lettres[(27 + static_cast<size_t>(a) * 26 + b) * Largeur + j];
}

bool MotsLongs::Possible(int k) const
{
    const size_t tete = k == 0   ? 0
                        : k == 1 ? 1 + static_cast<size_t>(prefixe_)
                                 : 27 + static_cast<size_t>(prefixe_);
    const uint32_t* lettres = index_->lettres.data() + tete * Largeur;
    // A free square none of whose letters a tile left can lay takes a joker.
    int jokers = tuiles_[0];
    for (int i = k; i < longueur_; ++i) {
        if (motif_[i] != '*') {
            if (!(lettres[i] & (1u << (motif_[i] - '@'))))
                return false;
            continue;
        }
        const uint32_t voulues = lettres[i] & permises_[i];
        if (!(voulues & lettresTuiles_) && (!voulues || --jokers < 0))
            return false;
    }
    return true;
}

void MotsLongs::Resserre(int k, char lettre, size_t& bas, size_t& haut)
{
    if (k < 3 && index_->utilisable) {
        // The part of the first letter chosen, made when first asked for.
        const int a = k == 0 ? lettre - 'A' : prefixe_ / (k == 1 ? 1 : 26);
        if (!index_->fait[static_cast<size_t>(a)])
            Partie(*index_, *liste_, a);
        if (!index_->utilisable)
            return Resserre(k, lettre, bas, haut);
        const uint32_t* debuts = index_->debuts.data() + static_cast<size_t>(a) * ParLettre;
        if (k == 0) {
            bas = debuts[0];
            haut = debuts[26 * 26];
        } else if (k == 1) {
            bas = debuts[(lettre - 'A') * 26];
            haut = debuts[(lettre - 'A') * 26 + 26];
        } else {
            const int j = (prefixe_ % 26) * 26 + (lettre - 'A');
            bas = debuts[j];
            haut = debuts[j + 1];
        }
        return;
    }
    if (haut - bas <= 16) {
        // A short stretch is read in order, down the column of letter k.
        const auto largeur = static_cast<size_t>(longueur_);
        const char* colonne = mots_ + k;
        const auto c = static_cast<unsigned char>(lettre);
        while (bas < haut && static_cast<unsigned char>(colonne[bas * largeur]) < c)
            ++bas;
        size_t fin = bas;
        while (fin < haut && static_cast<unsigned char>(colonne[fin * largeur]) == c)
            ++fin;
        haut = fin;
        return;
    }
    const auto largeur = static_cast<size_t>(longueur_);
    const auto k_ = static_cast<size_t>(k);
    bas = PremierA(mots_, largeur, k_, lettre, bas, haut);
    haut = PremierA(mots_, largeur, k_, static_cast<char>(lettre + 1), bas, haut);
}

void MotsLongs::Descend(int k, size_t bas, size_t haut)
{
    if (k == longueur_) {
        // Each word once, should the list hold it twice.
        recepteur_->Resultat(std::string_view(Mot(bas), static_cast<size_t>(longueur_)),
                             std::string_view(jokers_, static_cast<size_t>(nbJokers_)));
        ++trouves_;
        return;
    }
    if (etoilesApres_[k] > restants_)
        return;
    if (k <= 2 && index_->utilisable && !Possible(k))
        return;
    if (haut - bas <= MotsLus) {
        // A few words are checked one by one, in their order.
        for (size_t i = bas; i < haut; ++i)
            Verifie(k, Mot(i));
        return;
    }
    const int prefixe = prefixe_;
    if (motif_[k] != '*') {
        Resserre(k, motif_[k], bas, haut);
        if (k < 3)
            prefixe_ = prefixe * 26 + (motif_[k] - 'A');
        if (bas < haut)
            Descend(k + 1, bas, haut);
        prefixe_ = prefixe;
        return;
    }
    const uint32_t lettres = (tuiles_[0] > 0 ? 0x7FFFFFEu : lettresTuiles_) & permises_[k];
    if (k < 3 && index_->utilisable) {
        // Each letter's stretch read from the index.
        for (uint32_t m = lettres; m; m &= m - 1) {
            const int l = std::countr_zero(m);
            size_t b = bas;
            size_t h = haut;
            Resserre(k, static_cast<char>('@' + l), b, h);
            if (b < h)
                Pose(k, l, b, h);
        }
        return;
    }
    // The letters the stretch holds on square k, in order, each with its own stretch; the
    // stretches of letters that cannot be laid there are stepped over at once.
    while (bas < haut) {
        const auto c = static_cast<unsigned char>(Mot(bas)[k]);
        const int l = c - '@';
        if (l >= 1 && l <= 26 && (lettres & (1u << l))) {
            const size_t h = PremierDepuis(k, c + 1, bas + 1, haut);
            Pose(k, l, bas, h);
            bas = h;
            continue;
        }
        const uint32_t suivantes = l < 1 ? lettres : (l < 26 ? lettres & ~((2u << l) - 1) : 0);
        if (suivantes == 0)
            return;
        bas = PremierDepuis(k, static_cast<unsigned>('@' + std::countr_zero(suivantes)), bas + 1,
                            haut);
    }
}

size_t MotsLongs::PremierDepuis(int k, unsigned c, size_t bas, size_t haut) const
{
    const auto largeur = static_cast<size_t>(longueur_);
    const char* colonne = mots_ + k;
    const auto avant = [&](size_t i) {
        return static_cast<unsigned char>(colonne[i * largeur]) < c;
    };
    if (bas >= haut || !avant(bas))
        return bas;
    // Steps doubling from bas pass the first record at c or after, then a bisection below.
    size_t pas = 1;
    while (bas + pas < haut && avant(bas + pas)) {
        bas += pas;
        pas *= 2;
    }
    size_t fin = std::min(bas + pas, haut);
    ++bas;
    while (bas < fin) {
        const size_t milieu = bas + (fin - bas) / 2;
        if (avant(milieu))
            bas = milieu + 1;
        else
            fin = milieu;
    }
    return bas;
}

void MotsLongs::Verifie(int k, const char* mot)
{
    // The same choices as the walk from square k on: fixed letters met, each free square's letter
    // allowed there and laid by a tile of that letter while one is left, else by a joker.
    std::array<int, 27> tuiles = tuiles_;
    int nbJokers = nbJokers_;
    for (int i = k; i < longueur_; ++i) {
        const char c = mot[i];
        if (motif_[i] != '*') {
            if (c != motif_[i])
                return;
            continue;
        }
        const int l = c - '@';
        if (l < 1 || l > 26 || !(permises_[i] & (1u << l)))
            return;
        if (tuiles[static_cast<size_t>(l)] > 0) {
            --tuiles[static_cast<size_t>(l)];
        } else if (tuiles[0] > 0) {
            --tuiles[0];
            jokers_[nbJokers++] = c;
        } else {
            return;
        }
    }
    recepteur_->Resultat(std::string_view(mot, static_cast<size_t>(longueur_)),
                         std::string_view(jokers_, static_cast<size_t>(nbJokers)));
    ++trouves_;
}

void MotsLongs::Pose(int k, int l, size_t bas, size_t haut)
{
    // A tile of the letter when one is left, otherwise a joker, which only plays a letter some
    // word can be made with.
    const size_t t = tuiles_[static_cast<size_t>(l)] > 0 ? static_cast<size_t>(l) : 0;
    if (t == 0 && nbJokers_ < 2) {
        const uint32_t permis =
            nbJokers_ == 0 ? premierJoker_ : secondJoker_[static_cast<size_t>(jokers_[0] - '@')];
        if (!(permis & (1u << l)))
            return;
    }
    if (--tuiles_[t] == 0 && t != 0)
        lettresTuiles_ &= ~(1u << l);
    --restants_;
    if (t == 0)
        jokers_[nbJokers_++] = static_cast<char>('@' + l);
    const int prefixe = prefixe_;
    if (k < 3)
        prefixe_ = prefixe * 26 + (l - 1);
    Descend(k + 1, bas, haut);
    prefixe_ = prefixe;
    if (t == 0)
        --nbJokers_;
    ++restants_;
    if (++tuiles_[t] == 1 && t != 0)
        lettresTuiles_ |= 1u << l;
}
