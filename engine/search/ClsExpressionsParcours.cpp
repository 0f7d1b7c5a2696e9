// The recursive walks of the word generator over the letter tree. The rack is walked position
// by position, skipping the tiles in use, so each call tries the tiles still free in their rack
// order, and the results come out in that order.
#include "search/ClsExpressions.h"

#include "EngineHost.h"

#include <bit>

namespace {
constexpr uint32_t Bit(int lettre)
{
    return 1u << lettre;
}

constexpr char Lettre(int indice)
{
    return static_cast<char>('@' + indice);
}
} // namespace

void ClsExpressions::SubAnagramme(int32_t noeud)
{
    // Each letter is tried once per call: real tiles first (jokers stand last in the rack), so
    // a joker never plays a letter a real tile already played at this depth.
    uint32_t essayees = 0;
    for (size_t p = 0; p < rack_.size(); ++p) {
        if (utilise_[p])
            continue;
        utilise_[p] = 1;
        --restants_;
        if (rack_[p] == '?') {
            for (int x = 1; x <= 26; ++x) {
                if (essayees & Bit(x))
                    continue;
                essayees |= Bit(x);
                JokersEnCours.push_back(Lettre(x));
                JoueAnagramme(x, noeud);
                JokersEnCours.pop_back();
            }
        } else {
            const int x = rack_[p] - '@';
            if (!(essayees & Bit(x))) {
                essayees |= Bit(x);
                JoueAnagramme(x, noeud);
            }
        }
        utilise_[p] = 0;
        ++restants_;
    }
}

void ClsExpressions::JoueAnagramme(int lettre, int32_t noeud)
{
    const ClsDico& dico = *MonDico;
    mot_.push_back(Lettre(lettre));
    if (dico.FinitUnMot(noeud, lettre))
        SubAjoute();
    if (restants_ > 0) {
        const int32_t fils = dico.Enfant(noeud, lettre);
        if (fils != 0)
            SubAnagramme(fils);
    }
    mot_.pop_back();
}

inline bool ClsExpressions::LettreUtile(int lettre, int32_t noeud, int p) const
{
    // Whether the letter, laid on the free square p + 1 below `noeud`, ends a word or leads on in
    // the tree.
    return MonDico->FinitUnMot(noeud, lettre) ||
           (p + 1 < static_cast<int>(motif_.size()) && MonDico->Enfant(noeud, lettre) != 0);
}

void ClsExpressions::SubMotif(int32_t& noeud, int& p)
{
    // Invariant: p = length of mot_ = squares of the pattern already covered.
    const int longMotif = static_cast<int>(motif_.size());
    EngineHost& host = Host();
    uint32_t essayees = 0;
    LettresUtiles utiles;
    for (size_t position = 0; position < rack_.size(); ++position) {
        if (utilise_[position])
            continue;
        if (rack_[position] == '?') {
            for (int x = 1; x <= 26; ++x) {
                host.ProcessEvents();
                if ((essayees & Bit(x)) || p >= longMotif)
                    continue;
                // On a free square a letter that could store nothing and lead nowhere is not
                // laid; a fixed square is walked by the first letter, whatever it is.
                if (motif_[p] == '*' && !(utiles.De(*this, noeud, p) & Bit(x)))
                    continue;
                PoseLettre(position, x, true, essayees, noeud, p);
            }
        } else {
            const int x = rack_[position] - '@';
            if (!(essayees & Bit(x)) && p < longMotif &&
                (motif_[p] != '*' || LettreUtile(x, noeud, p)))
                PoseLettre(position, x, false, essayees, noeud, p);
        }
    }
    if (mot_.empty())
        return;
    FinDeMotif(noeud, p);
}

uint32_t ClsExpressions::LettresUtiles::De(const ClsExpressions& e, int32_t noeud, int p)
{
    // The letters that, laid on the free square p + 1 below `noeud`, end a word or lead on in
    // the tree: any other letter would store nothing and walk nothing. Kept until the walk moves
    // `noeud` or p.
    if (noeud == noeud_ && p == p_)
        return lettres_;
    noeud_ = noeud;
    p_ = p;
    const ClsDico& dico = *e.MonDico;
    uint32_t m = dico.FinsDeLaPlace(noeud);
    if (p + 1 < static_cast<int>(e.motif_.size()))
        m |= dico.FilsDeLaPlace(noeud);
    lettres_ = m;
    return m;
}

void ClsExpressions::PoseLettre(size_t position, int lettre, bool joker, uint32_t& essayees,
                                int32_t& noeud, int& p)
{
    ++p;
    if (motif_[p - 1] != '*' && !MarcheLettresFixes(noeud, p))
        return;
    const ClsDico& dico = *MonDico;
    essayees |= Bit(lettre);
    if (joker)
        JokersEnCours.push_back(Lettre(lettre));
    mot_.push_back(Lettre(lettre));
    utilise_[position] = 1;
    --restants_;
    if (dico.FinitUnMot(noeud, lettre) && static_cast<int>(mot_.size()) >= longMin_)
        SubAjoute();
    if (p < static_cast<int>(motif_.size())) {
        int32_t fils = dico.Enfant(noeud, lettre);
        if (fils != 0)
            SubMotif(fils, p);
    }
    utilise_[position] = 0;
    ++restants_;
    mot_.pop_back();
    --p;
    if (joker)
        JokersEnCours.pop_back();
}

bool ClsExpressions::MarcheLettresFixes(int32_t& noeud, int& p)
{
    // Walks the fixed letters from square p up to the next free square. The letters walked
    // stay in the word, and the node below them, for the next tiles of the same call.
    const ClsDico& dico = *MonDico;
    const size_t longMotif = motif_.size();
    for (;;) {
        const char f = motif_[p - 1];
        const int32_t fils = dico.Enfant(noeud, f - '@');
        if (fils == 0) {
            --p;
            return false;
        }
        mot_.push_back(f);
        ++p;
        if (dico.FinitUnMot(noeud, f - '@') && static_cast<int>(mot_.size()) >= longMin_)
            SubAjoute();
        Pile.SubTirer(noeud);
        noeud = fils;
        if (mot_.size() == longMotif) {
            --p;
            return false;
        }
        if (motif_[p - 1] == '*')
            return true;
    }
}

void ClsExpressions::FinDeMotif(int32_t& noeud, int& p)
{
    // Takes back the fixed letters this call walked.
    while (!mot_.empty() && motif_[mot_.size() - 1] != '*') {
        mot_.pop_back();
        --p;
        Pile.SubMuse(noeud);
    }
    // Every tile is down: the word may still end on the fixed letters that close the pattern
    // (or be longer than the tree holds); it is then reported without them, unless it is a
    // word by itself, already reported when its last tile was laid.
    if (restants_ != 0 || mot_.empty() || mot_.size() >= motif_.size() ||
        static_cast<int>(mot_.size()) < longMin_)
        return;
    const std::string_view reste = std::string_view(motif_).substr(mot_.size());
    if (reste.find('*') != std::string_view::npos)
        return;
    candidat_.assign(mot_);
    candidat_ += reste;
    if (SubWordIsTrue(candidat_, 0) && !SubWordIsTrue(mot_, 0))
        SubAjoute();
}
