// The walk follows the rack tile by tile in rack order (jokers last), each letter tried once per
// square and call, so its results come out in the order of the word generator's own walk.
#include "search/MarcheMotif.h"

#include "Casse.h"
#include "EngineGlobals.h"
#include "EngineHost.h"

#include <bit>
#include <stdexcept>

namespace {
constexpr uint32_t Bit(int lettre)
{
    return 1u << lettre;
}
} // namespace

void MarcheMotif::Cherche(std::string_view motif, std::string_view rack, int longMin,
                          const uint32_t* permises, Recepteur& recepteur)
{
    Prepare(motif, rack, longMin, permises, recepteur);
    if (!sansResultat_)
        Motif(0, 0);
}

void MarcheMotif::Prepare(std::string_view motif, std::string_view rack, int longMin,
                          const uint32_t* permises, Recepteur& recepteur)
{
    if (motif.size() > static_cast<size_t>(Largeur) || rack.size() > 32)
        throw std::out_of_range("MarcheMotif: pattern or rack too long");
    dico_ = &verif_.Dictionnaire();
    recepteur_ = &recepteur;
    permises_ = permises;
    longMin_ = longMin;
    longueur_ = static_cast<int>(motif.size());
    // From the last square back: the squares, the last free one and the next free one.
    derniereEtoile_ = -1;
    finFixes_[longueur_] = static_cast<int8_t>(longueur_);
    for (int i = longueur_ - 1; i >= 0; --i) {
        const char c = Majuscule(motif[static_cast<size_t>(i)]);
        motif_[i] = c;
        if (c == '*') {
            finFixes_[i] = static_cast<int8_t>(i);
            if (derniereEtoile_ < 0)
                derniereEtoile_ = i;
            continue;
        }
        if (!EstMajuscule(c))
            throw std::out_of_range("pattern: character outside A-Z and *");
        finFixes_[i] = finFixes_[i + 1];
    }
    // The tiles in walking order, kept while the rack is the same.
    if (rack != rackTuiles_) {
        const std::string ordre = ClsExpressions::RackEnOrdre(rack); // may throw: nothing changed
        tuiles_ = 0;
        for (char c : ordre)
            rack_[tuiles_++] = c == '?' ? 0 : c - '@';
        toutesTuiles_ = static_cast<uint32_t>((uint64_t{1} << tuiles_) - 1u);
        rackTuiles_ = rack;
        if (tuiles_ <= TuilesEnTable)
            for (uint32_t u = 0; u <= toutesTuiles_; ++u)
                lettresLibres_[u] = LettresDesTuiles(~u & toutesTuiles_);
    }
    utilises_ = 0;
    restants_ = tuiles_;
    nbJokers_ = 0;
    PrepareJokers();
    PrepareSuites();
}

uint32_t MarcheMotif::LettresDesTuiles(uint32_t tuiles) const
{
    uint32_t lettres = 0;
    for (; tuiles; tuiles &= tuiles - 1) {
        const int x = rack_[std::countr_zero(tuiles)];
        lettres |= x == 0 ? 0x7FFFFFEu : Bit(x);
    }
    return lettres;
}

inline uint32_t MarcheMotif::Utiles(int32_t noeud, int p) const
{
    // The letters that, laid on the free square p + 1 below `noeud`, end a word or lead on, among
    // those the square allows: any other letter would store nothing and walk nothing. A letter
    // whose node leads nowhere may still close a longer word on the pattern's last fixed letters
    // when it is the last tile.
    uint32_t m = dico_->FinsDeLaPlace(noeud);
    if (p + 1 < longueur_)
        m |= restants_ == 1 && FermeApres(p + 1) ? dico_->FilsDeLaPlace(noeud)
                                                 : dico_->SuitesDeLaPlace(noeud);
    return m & permises_[p];
}

inline bool MarcheMotif::Descend(int32_t fils, int p) const
{
    // With every tile down, only the fixed letters closing the pattern can still end a word.
    if (restants_ == 0)
        return FermeApres(p);
    const int profondeur = dico_->ProfondeurSousLaPlace(fils);
    return profondeur > 0 && p + profondeur >= longMin_ && p < longMax_;
}

void MarcheMotif::Motif(int32_t noeud, int p)
{
    // Invariant: p = letters of the word = squares covered. Fixed letters walked in this call
    // move `noeud` and p for the tiles tried after them, and are taken back at its end.
    const int p0 = p;
    uint32_t essayees = 0;
    // The tiles still free, in rack order. A tile laid below is free again on return.
    const uint32_t libres = ~utilises_ & toutesTuiles_;
    if (p < longueur_ && motif_[p] == '*') {
        const uint32_t utiles = Utiles(noeud, p);
        if (utiles & LettresLibres(utilises_))
            MotifSurCaseLibre(noeud, p, libres, utiles);
        if (p != 0 && restants_ == 0)
            FinDeMotif(p);
        return;
    }
    // The letters square p takes below `noeud`, read again when the fixed letters walked move
    // either.
    uint32_t utiles = 0;
    int32_t noeudUtiles = -1;
    int pUtiles = -1;
    for (uint32_t reste = libres; reste; reste &= reste - 1) {
        const int position = std::countr_zero(reste);
        const int x = rack_[position];
        if (x == 0) {
            Host().ProcessEvents();
            for (int l = 1; l <= 26 && p < longueur_; ++l) {
                if (motif_[p] == '*') {
                    if (noeud != noeudUtiles || p != pUtiles) {
                        utiles = Utiles(noeud, p);
                        noeudUtiles = noeud;
                        pUtiles = p;
                    }
                    const uint32_t reste = utiles & ~essayees & ~(Bit(l) - 1);
                    if (reste == 0)
                        break;
                    l = std::countr_zero(reste);
                } else if (essayees & Bit(l)) {
                    continue;
                }
                PoseLettre(position, l, true, essayees, noeud, p);
                if (Bloque(p))
                    break;
            }
            if (Bloque(p))
                break;
            continue;
        }
        if ((essayees & Bit(x)) || p >= longueur_)
            continue;
        if (motif_[p] == '*') {
            if (noeud != noeudUtiles || p != pUtiles) {
                utiles = Utiles(noeud, p);
                noeudUtiles = noeud;
                pUtiles = p;
            }
            if (!(utiles & Bit(x)))
                continue;
        }
        PoseLettre(position, x, false, essayees, noeud, p);
        if (Bloque(p))
            break;
    }
    if (p != 0 && restants_ == 0)
        FinDeMotif(p0);
}

void MarcheMotif::MotifSurCaseLibre(int32_t noeud, int p, uint32_t libres, uint32_t utiles)
{
    // Square p is free and takes the letters `utiles`: no fixed letter is walked in this call, so
    // `noeud` and p stay, and each tile tries the letters no tile before it tried.
    uint32_t essayees = 0;
    for (uint32_t reste = libres; reste; reste &= reste - 1) {
        const int position = std::countr_zero(reste);
        const int x = rack_[position];
        if (x == 0) {
            Host().ProcessEvents();
            for (uint32_t m = utiles & ~essayees & LettresDuJoker(); m; m &= m - 1)
                PoseSurCaseLibre(position, std::countr_zero(m), true, noeud, p);
            essayees |= utiles;
            continue;
        }
        if ((utiles & ~essayees & Bit(x)) != 0) {
            essayees |= Bit(x);
            PoseSurCaseLibre(position, x, false, noeud, p);
        }
    }
}

void MarcheMotif::PoseSurCaseLibre(int position, int lettre, bool joker, int32_t noeud, int p)
{
    // The letter goes on free square p, which takes it.
    if (joker)
        jokers_[nbJokers_++] = static_cast<char>('@' + lettre);
    mot_[p] = static_cast<char>('@' + lettre);
    utilises_ |= 1u << position;
    --restants_;
    ++p;
    const int32_t fils = dico_->Enfant(noeud, lettre);
    if (p >= longMin_ && dico_->FinitUnMot(noeud, lettre))
        Stocke(p, fils);
    if (p < longueur_) {
        if (fils != 0 && Descend(fils, p)) {
            if (restants_ == 0) {
                Motif(fils, p);
            } else if (motif_[p] != '*') {
                // With tiles left, the walk through the fixed letter finds something only when
                // the letter ends a word there or leads on.
                const uint32_t suivantes =
                    dico_->FinsDeLaPlace(fils) | dico_->SuitesDeLaPlace(fils);
                if (suivantes & Bit(motif_[p] - '@'))
                    Motif(fils, p);
            } else {
                // On a free square with tiles left, the walk goes on only when one of them can
                // go there; nothing closes the pattern while tiles are left.
                const uint32_t utiles = Utiles(fils, p);
                if (utiles & LettresLibres(utilises_))
                    MotifSurCaseLibre(fils, p, ~utilises_ & toutesTuiles_, utiles);
            }
        }
    }
    utilises_ &= ~(1u << position);
    ++restants_;
    if (joker)
        --nbJokers_;
}

void MarcheMotif::PoseLettre(int position, int lettre, bool joker, uint32_t& essayees,
                             int32_t& noeud, int& p)
{
    ++p;
    if (motif_[p - 1] != '*' && !MarcheFixes(noeud, p))
        return;
    // A letter its square does not allow is not laid: every word through it would be refused;
    // nor is a joker's letter no result can hold.
    if (!(permises_[p - 1] & Bit(lettre)) || (joker && !(LettresDuJoker() & Bit(lettre)))) {
        --p;
        return;
    }
    essayees |= Bit(lettre);
    if (joker)
        jokers_[nbJokers_++] = static_cast<char>('@' + lettre);
    mot_[p - 1] = static_cast<char>('@' + lettre);
    utilises_ |= 1u << position;
    --restants_;
    const int32_t fils = dico_->Enfant(noeud, lettre);
    if (dico_->FinitUnMot(noeud, lettre) && p >= longMin_)
        Stocke(p, fils);
    if (p < longueur_ && fils != 0 && Descend(fils, p))
        Motif(fils, p);
    utilises_ &= ~(1u << position);
    ++restants_;
    --p;
    if (joker)
        --nbJokers_;
}

bool MarcheMotif::MarcheFixes(int32_t& noeud, int& p)
{
    // Walks the fixed letters from square p on up to the next free square; they stay walked,
    // with the node below them, for the next tiles of the same call.
    for (;;) {
        const char f = motif_[p - 1];
        const int32_t fils = dico_->Enfant(noeud, f - '@');
        if (fils == 0) {
            --p;
            return false;
        }
        mot_[p - 1] = f;
        if (dico_->FinitUnMot(noeud, f - '@') && p >= longMin_)
            Stocke(p, fils);
        ++p;
        noeud = fils;
        if (p - 1 == longueur_) {
            --p;
            return false;
        }
        if (motif_[p - 1] == '*')
            return true;
    }
}

void MarcheMotif::FinDeMotif(int p)
{
    // Every tile is down: the word may still end on the fixed letters that close the pattern
    // (or be longer than the tree holds); it is then reported without them, unless it is a
    // word by itself, already reported when its last tile was laid.
    if (p == 0 || p >= longueur_ || p < longMin_ || p > longMax_)
        return;
    for (int i = p; i < longueur_; ++i) {
        if (motif_[i] == '*')
            return;
        candidat_[i] = motif_[i];
    }
    for (int i = 0; i < p; ++i)
        candidat_[i] = mot_[i];
    if (verif_.SubWordIsTrue(std::string_view(candidat_, static_cast<size_t>(longueur_)), 0) &&
        !verif_.SubWordIsTrue(std::string_view(mot_, static_cast<size_t>(p)), 0))
        Stocke(p, SuiteVue);
}

inline void MarcheMotif::Stocke(int longueur, int32_t noeud)
{
    if (verifieSuite_ && (longueur > longMax_ || !SuiteValide(mot_, longueur, noeud)))
        return;
    recepteur_->Resultat(std::string_view(mot_, static_cast<size_t>(longueur)),
                         std::string_view(jokers_, static_cast<size_t>(nbJokers_)));
}

bool MarcheMotif::SuiteValide(const char* mot, int longueur, int32_t noeud)
{
    const int fin = longueur < longueur_ ? finFixes_[longueur] : longueur;
    if (fin == longueur || noeud == SuiteVue)
        return true;
    // Below the word's node, the fixed letters are walked on as the word check would walk them.
    if (fin <= LongMaxDicoFixe) {
        int32_t n = noeud;
        for (int i = longueur; i + 1 < fin && n != 0; ++i)
            n = dico_->Enfant(n, motif_[i] - '@');
        return n != 0 && dico_->FinitUnMot(n, motif_[fin - 1] - '@');
    }
    for (int i = 0; i < fin; ++i)
        candidat_[i] = i < longueur ? mot[i] : motif_[i];
    return verif_.SubWordIsTrue(std::string_view(candidat_, static_cast<size_t>(fin)), 0);
}
