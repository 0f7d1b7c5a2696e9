#pragma once

#include "search/ClsExpressions.h"
#include "search/MarcheMotif.h"
#include "search/MotsLongs.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The word generator's results for the patterns of the search under way, kept by pattern and
// letters allowed per square for one rack: a row searched from several anchors asks the same
// pattern again. Each result is kept in lower case as its word and the letters its jokers play;
// the results of every pattern lie in one list and one text, kept from search to search.
class CandidatsRangee
{
public:
    struct Candidat
    {
        uint32_t debut;   // where its letters start in the text
        uint8_t longueur; // letters of the word
        uint8_t jokers;   // letters played by jokers, after the word's
    };
    // The results of one pattern, valid until the next call of De or Oublie.
    class Liste
    {
    public:
        Liste(const Candidat* premier, const Candidat* fin, const char* texte)
            : premier_(premier), fin_(fin), texte_(texte)
        {
        }
        const Candidat* begin() const { return premier_; }
        const Candidat* end() const { return fin_; }
        std::string_view Mot(const Candidat& c) const { return {texte_ + c.debut, c.longueur}; }
        std::string_view Jokers(const Candidat& c) const
        {
            return {texte_ + c.debut + c.longueur, c.jokers};
        }

    private:
        const Candidat* premier_;
        const Candidat* fin_;
        const char* texte_;
    };

    // `verificateur` is the word checker of the board searched, bound to its dictionary.
    explicit CandidatsRangee(const ClsExpressions& verificateur) : marche_(verificateur)
    {
        marche_.VerifieSuite(true);
        longs_.Jokers(&marche_.Jokers());
    }

    // The results of the word generator's pattern search for `motif` whose square i takes only
    // the letters of permises[i], in the generator's order: those of longMin letters or more,
    // and possibly shorter ones, which the caller skips. A result followed in the pattern by
    // fixed letters is kept only when it makes a word with them, as it does on the row.
    // `lieu` (0 to NbLieux - 1) names where the pattern starts on the board searched: a pattern
    // of the same length asked again there on an unchanged board is found without its key.
    // `longs` names the lengths (bit n for n letters) of the words of ten letters or more asked
    // for; the list may hold others.
    Liste De(std::string_view motif, const std::string& rack, const uint32_t* permises, int longMin,
             int lieu, uint32_t longs = TousLesLongs);
    static constexpr uint32_t TousLesLongs = 0xFC00u; // 10 to 15 letters
    // The long words De would append for `longs` (any case), each as its word then the letters
    // its jokers play, in lower case, in De's order, with those the walk gives among them;
    // valid until the next call.
    const std::vector<std::string>& MotsLongsDe(std::string_view motif, const std::string& rack,
                                                const uint32_t* permises, int longMin,
                                                uint32_t longs, std::vector<uint8_t>& longueurs);
    static constexpr int NbLieux = 2 * 15 * 15;
    // The board searched changed: the patterns found by place are dropped.
    void GrilleChangee() { ++generation_; }
    // Drops every list kept, and the jokers' letters.
    void Oublie();
    // The letters jokers may play in words of known letters, kept until Oublie.
    LettresDesJokers& Jokers() { return marche_.Jokers(); }

private:
    // Keeps the long words of a pattern aside until they are compared with the walk's results.
    class Longs : public MarcheMotif::Recepteur
    {
    public:
        void Resultat(std::string_view mot, std::string_view jokers) override;
        std::vector<std::string> mots; // each word, then the letters its jokers play (upper case)
        std::vector<uint8_t> longueurs;
    };
    // Appends to the list from `premier` on the long words of the pattern the walk did not
    // give: the walk reaches a word of ten letters or more only through its last tile.
    void AjouteMotsLongs(std::string_view motif, const std::string& rack, const uint32_t* permises,
                         int longMin, uint32_t longs, uint32_t premier);
    // True when a result from `premier` on, with the fixed letters after it, is `mot` with the
    // joker letters `jokers` (upper case).
    bool DejaTrouve(std::string_view motif, uint32_t premier, std::string_view mot,
                    std::string_view jokers) const;

    // Appends each result of the walk to the list, in lower case.
    class Remplissage : public MarcheMotif::Recepteur
    {
    public:
        explicit Remplissage(CandidatsRangee& c) : c_(c) {}
        void Resultat(std::string_view mot, std::string_view jokers) override;

    private:
        CandidatsRangee& c_;
    };
    struct Plage
    {
        uint32_t tour = 0; // found for the rack of tour_ when equal to it
        uint32_t premier = 0;
        uint32_t fin = 0;
        int longMin = 0;    // shortest length kept
        uint32_t longs = 0; // lengths of the long words looked for
    };

    struct Raccourci
    {
        uint32_t generation = 0; // valid while equal to generation_
        size_t longueur = 0;     // of the pattern
        uint32_t plage = 0;
    };
    // An entry of the table of patterns of the rack, open addressing: a key in cles_ and its
    // lists in plages_.
    struct Entree
    {
        uint32_t tour = 0; // in use for the rack of tour_ when equal to it
        uint32_t empreinte = 0;
        uint32_t debutCle = 0;
        uint32_t longueurCle = 0;
        uint32_t plage = 0;
    };

    // Drops every list kept: they hold the results for another rack.
    void OublieListes();
    // The lists of the key cle_, made empty (tour 0) when the rack never asked it.
    Plage& PlageDe(uint32_t& numero);
    void Agrandit();
    // Room for `capacite` characters of text, those in use kept.
    void GrandirTexte(size_t capacite);

    Liste Vue(const Plage& p) const
    {
        return {candidats_.data() + p.premier, candidats_.data() + p.fin, texte_.get()};
    }

    MarcheMotif marche_;
    MotsLongs longs_;
    Longs trouvesLongs_;
    // The patterns the rack asked, by key; the table, keys and lists keep their room from rack
    // to rack.
    std::vector<Entree> table_;
    size_t enUsage_ = 0;
    std::string cles_;
    std::vector<Plage> plages_;
    uint32_t tour_ = 1;
    std::vector<Raccourci> raccourcis_; // by place
    uint32_t generation_ = 1;
    std::vector<Candidat> candidats_;
    // The results' letters: room for capaciteTexte_ characters, left unwritten until used, so
    // that growing costs no page beyond those in use.
    std::unique_ptr<char[]> texte_;
    size_t capaciteTexte_ = 0;
    size_t tailleTexte_ = 0;
    std::string rack_;
    std::string cle_;
};
