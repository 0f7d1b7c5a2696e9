#include "lexicon/ClsDico.h"

#include "EngineGlobals.h"
#include "EngineHost.h"
#include "lexicon/WordListFormat.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>

namespace {

constexpr uint32_t Bit(char lettre)
{
    return uint32_t{1} << (lettre - '@');
}

// A word of the list (2 to 9 letters), its index in it, and its letters as numbers that order as
// the word does: the first eight in `tete`, the first at the top, 0 past the word's end; the
// ninth in `neuvieme`.
struct MotDeLaListe
{
    uint64_t tete;
    uint32_t indice;
    uint8_t longueur;
    uint8_t neuvieme;

    MotDeLaListe() = default;
    MotDeLaListe(std::string_view mot, size_t i)
        : tete(0), indice(static_cast<uint32_t>(i)), longueur(static_cast<uint8_t>(mot.size())),
          neuvieme(mot.size() > 8 ? static_cast<uint8_t>(mot[8]) : 0)
    {
        for (size_t k = 0; k < 8; ++k)
            tete = tete << 8 | (k < mot.size() ? static_cast<uint8_t>(mot[k]) : 0u);
    }
    // Letter d of the word (0-based), 0 past its end.
    char Lettre(uint32_t d) const
    {
        return static_cast<char>(d < 8 ? tete >> (56 - 8 * d) & 0xFF : neuvieme);
    }
    bool operator<(const MotDeLaListe& autre) const
    {
        return tete != autre.tete ? tete < autre.tete : neuvieme < autre.neuvieme;
    }
    bool operator==(const MotDeLaListe& autre) const
    {
        return tete == autre.tete && neuvieme == autre.neuvieme;
    }
    // How many first letters the word shares with `autre`.
    uint32_t Commun(const MotDeLaListe& autre) const
    {
        if (*this == autre)
            return longueur;
        const uint64_t difference = tete ^ autre.tete;
        const uint32_t commun =
            difference == 0 ? 8u : static_cast<uint32_t>(std::countl_zero(difference)) / 8;
        return std::min<uint32_t>({commun, longueur, autre.longueur});
    }
};

// The next `nombre` elements of a table of bytes, from `debut` on.
template <typename T> T* Decoupe(ZeroedTable<std::byte>& table, size_t& debut, size_t nombre)
{
    if (nombre == 0)
        return nullptr;
    T* p = reinterpret_cast<T*>(&table[debut]);
    debut += nombre * sizeof(T);
    return p;
}

} // namespace

// Builds the table from the words in alphabetical order: each node's children are given their
// places side by side when the node is filled, then filled one after the other. Each child notes
// the first word, in the list's order, that reaches it: insertion in that order would create it
// for that word, so its number follows from the words before and how deep it lies.
class ClsDico::Construction
{
public:
    // Reads and checks the list's lines; false, with the dictionary's error set, when one breaks
    // the format.
    bool Lit(ClsDico& dico, std::string_view texte)
    {
        nbMots_ = CompteSautsDeLigne(texte);
        // The sort's two buffers and the count of nodes each word creates, in one table.
        brouillon_.Allocate(nbMots_ * (2 * sizeof(MotDeLaListe) + sizeof(int32_t)));
        size_t debut = 0;
        triees_ = Decoupe<MotDeLaListe>(brouillon_, debut, nbMots_);
        tampon_ = Decoupe<MotDeLaListe>(brouillon_, debut, nbMots_);
        parMot_ = Decoupe<int32_t>(brouillon_, debut, nbMots_);
        size_t i = 0;
        std::string_view precedent;
        return PourChaqueLigne(texte, [&](std::string_view ligne) {
            if (i == nbMots_)
                return VerifieFinDeListe(ligne, i, dico.erreur_);
            if (!VerifieMot(ligne, i, 2, LongMaxDicoFixe, nullptr, dico.erreur_))
                return false;
            triees_[i] = MotDeLaListe(ligne, i);
            if (i > 0 && ligne < precedent)
                ++desordres_;
            precedent = ligne;
            ++i;
            return true;
        });
    }

    size_t NbMots() const { return nbMots_; }

    void Construit(ClsDico& dico, EngineHost& host)
    {
        Trie();
        const size_t nbPlaces = CompteNoeuds();
        dico.table_.Allocate(nbPlaces * (sizeof(Noeud) + sizeof(Numeros)));
        size_t debut = 0;
        dico.noeuds_ = Decoupe<Noeud>(dico.table_, debut, nbPlaces);
        dico.numeros_ = Decoupe<Numeros>(dico.table_, debut, nbPlaces);
        noeuds_ = dico.noeuds_;
        // The first word reaching each node and its letters past the node's, in the sort's
        // spare buffer when they fit there.
        const size_t parPlace = nbPlaces * (sizeof(uint32_t) + sizeof(uint8_t));
        std::byte* place = reinterpret_cast<std::byte*>(tampon_);
        if (parPlace > nbMots_ * sizeof(MotDeLaListe) || !place) {
            suite_.Allocate(parPlace);
            place = &suite_[0];
        }
        premierMot_ = reinterpret_cast<uint32_t*>(place);
        reste_ = reinterpret_cast<uint8_t*>(place + nbPlaces * sizeof(uint32_t));
        libre_ = PremierNouveauNoeud;

        // The root leads to every letter's node, present whether a word starts with it or not.
        Noeud& racine = noeuds_[0];
        racine.fils = MasqueLettres;
        racine.premierFils = 1;
        uint32_t suites = 0;
        uint32_t profondeur = 0;
        for (size_t k = 0; k < nbMots_;) {
            const char c = triees_[k].Lettre(0);
            const size_t debutLettre = k;
            for (; k < nbMots_ && triees_[k].Lettre(0) == c; ++k)
                profondeur = std::max<uint32_t>(profondeur, triees_[k].longueur);
            suites |= Bit(c);
            Remplit(c - '@', debutLettre, k, 1);
        }
        racine.suites = suites | profondeur << DecalageProfondeur;
        dico.nbNoeuds_ = static_cast<int32_t>(nbPlaces) - 1;
        Numerote(dico, host, nbPlaces);
        dico.anagrammes_.Prepare(nbMots_);
        for (size_t k = 0; k < nbMots_; ++k) {
            uint64_t somme = 0;
            for (uint32_t d = 0; d < triees_[k].longueur; ++d)
                somme += FiltreAnagrammes::Valeur(triees_[k].Lettre(d));
            dico.anagrammes_.Marque(somme);
        }
    }

private:
    // The words in alphabetical order, equal words by index. The runs already in order are
    // merged two by two: a list sorted by length, then alphabetically, takes a few passes; a
    // list in no order takes as many as a merge sort.
    void Trie()
    {
        if (desordres_ == 0)
            return;
        std::vector<size_t> bornes{0};
        for (size_t i = 1; i < nbMots_; ++i)
            if (triees_[i] < triees_[i - 1])
                bornes.push_back(i);
        bornes.push_back(nbMots_);
        while (bornes.size() > 2) {
            std::vector<size_t> fusionnees{0};
            for (size_t k = 0; k + 1 < bornes.size(); k += 2) {
                const size_t milieu = bornes[k + 1];
                const size_t fin = k + 2 < bornes.size() ? bornes[k + 2] : milieu;
                std::merge(triees_ + bornes[k], triees_ + milieu, triees_ + milieu, triees_ + fin,
                           tampon_ + bornes[k]);
                fusionnees.push_back(fin);
            }
            std::swap(triees_, tampon_);
            bornes.swap(fusionnees);
        }
    }

    // 28 places, then a node for each prefix of two letters or more: each word in alphabetical
    // order adds those it does not share with the word before it.
    size_t CompteNoeuds() const
    {
        size_t n = PremierNouveauNoeud;
        for (size_t k = 0; k < nbMots_; ++k) {
            const uint32_t commun = k > 0 ? triees_[k].Commun(triees_[k - 1]) : 0;
            n += triees_[k].longueur - std::max<uint32_t>(commun, 1);
        }
        return n;
    }

    // The node at `place` stands for the first d letters of the words a..b - 1 (alphabetical
    // order), all longer than d.
    void Remplit(int32_t place, size_t a, size_t b, uint32_t d)
    {
        uint32_t fils = 0;
        uint32_t profondeur = 0;
        for (size_t k = a; k < b; ++k) {
            fils |= Bit(triees_[k].Lettre(d));
            profondeur = std::max<uint32_t>(profondeur, triees_[k].longueur - d);
        }
        const int32_t premier = libre_;
        libre_ += CompteBits(fils);
        uint32_t fins = 0;
        uint32_t suites = 0;
        int32_t enfant = premier;
        for (size_t k = a; k < b; ++enfant) {
            const char c = triees_[k].Lettre(d);
            const size_t debut = k;
            uint32_t premierMot = triees_[k].indice;
            uint32_t reste = triees_[k].longueur - d - 1;
            for (; k < b && triees_[k].Lettre(d) == c; ++k) {
                if (triees_[k].indice < premierMot) {
                    premierMot = triees_[k].indice;
                    reste = triees_[k].longueur - d - 1;
                }
            }
            // The words ending on this letter come first among those going through it.
            size_t suite = debut;
            while (suite < k && triees_[suite].longueur == d + 1)
                ++suite;
            if (suite > debut)
                fins |= Bit(c);
            premierMot_[enfant] = premierMot;
            reste_[enfant] = static_cast<uint8_t>(reste);
            if (suite < k) {
                suites |= Bit(c);
                Remplit(enfant, suite, k, d + 1);
            }
        }
        Noeud& n = noeuds_[place];
        n.fils = fils;
        n.fins = fins;
        n.suites = suites | profondeur << DecalageProfondeur;
        n.premierFils = premier;
    }

    // Inserted in the list's order, word i creates the nodes of its longest prefixes not made
    // before it, the whole word's last: with c of them, they take the c numbers after those of
    // the words before it, the shortest first.
    void Numerote(ClsDico& dico, EngineHost& host, size_t nbPlaces)
    {
        for (size_t place = PremierNouveauNoeud; place < nbPlaces; ++place)
            ++parMot_[premierMot_[place]];
        const float u = static_cast<float>(nbMots_);
        int32_t numero = PremierNouveauNoeud - 1;
        for (size_t i = 0; i < nbMots_; ++i) {
            if (i != 0 && i % 10000 == 0) {
                host.ProcessEvents();
                char texte[16];
                std::snprintf(texte, sizeof texte, "%02ld %%",
                              std::lround(static_cast<float>(i) * 100.0f / u - 6.0f));
                host.LoadingProgress(texte);
            }
            numero += parMot_[i];
            parMot_[i] = numero;
        }
        for (size_t place = 0; place < nbPlaces; ++place) {
            int32_t n = static_cast<int32_t>(place);
            if (place >= PremierNouveauNoeud)
                n = parMot_[premierMot_[place]] - reste_[place];
            dico.numeros_[n].place = static_cast<int32_t>(place);
            dico.numeros_[place].numero = n;
        }
    }

    size_t nbMots_ = 0;
    size_t desordres_ = 0; // words coming before the word above them
    ZeroedTable<std::byte> brouillon_;
    ZeroedTable<std::byte> suite_;   // the nodes' notes, when the sort's spare buffer is too small
    MotDeLaListe* triees_ = nullptr; // the words, in alphabetical order once sorted
    MotDeLaListe* tampon_ = nullptr; // the sort's other buffer
    int32_t* parMot_ = nullptr;      // by word index: nodes it creates, then its last number
    uint32_t* premierMot_ = nullptr; // by place: the first word reaching the node
    uint8_t* reste_ = nullptr;       // by place: that word's letters past the node's
    Noeud* noeuds_ = nullptr;
    int32_t libre_ = 0; // the next place to give
};

bool ClsDico::DictionaryOrg(std::string_view listeMots)
{
    EngineHost& host = Host();
    host.ProcessEvents();

    Vide();
    Construction construction;
    if (!construction.Lit(*this, listeMots))
        return false;
    // The element after the last line break is not a word.
    FixeValeursDuJeu(static_cast<int32_t>(construction.NbMots()));

    host.LoadingStatus("Chargement des mots du dictionnaire...");
    host.ProcessEvents();
    construction.Construit(*this, host);
    host.ProcessEvents();
    return true;
}

void ClsDico::Vide()
{
    table_.Free();
    anagrammes_.Vide();
    reponses_.clear();
    noeuds_ = nullptr;
    numeros_ = nullptr;
    nbNoeuds_ = 0;
    erreur_.clear();
}
