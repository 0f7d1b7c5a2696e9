// The letters the jokers may play when only words laying every tile are asked for. Such a word,
// as the row reads it, is made of the rack's letters and of the pattern's fixed letters up to
// the first free square after the last tile: once the jokers' letters are chosen, its letters
// are known, and the lists' anagram filters tell whether any word is made of them.
#include "EngineGlobals.h"
#include "lexicon/ListeLongue.h"
#include "search/MarcheMotif.h"

void MarcheMotif::PrepareJokers()
{
    sansResultat_ = false;
    premierJoker_ = ToutesLettres;
    if (secondRestreint_) {
        secondJoker_.fill(ToutesLettres);
        secondRestreint_ = false;
    }
    // Only results of the row checked with the fixed letters after them have known letters; a
    // result laying every tile covers at least as many squares as there are tiles.
    if (!verifieSuite_ || tuiles_ == 0 || longMin_ < tuiles_)
        return;
    // The square of the last tile: every result of longMin_ letters or more covers it.
    int etoiles = 0;
    int derniere = -1;
    for (int i = 0; i < longueur_ && derniere < 0; ++i)
        if (motif_[i] == '*' && ++etoiles == tuiles_)
            derniere = i;
    if (derniere < 0 || longMin_ <= derniere)
        return;
    const int fin = finFixes_[derniere + 1];
    const FiltreAnagrammes* filtre = nullptr;
    if (fin <= LongMaxDicoFixe) {
        filtre = &dico_->Anagrammes();
    } else if (const ListeLongue* liste = ListeDeLongueur(fin)) {
        filtre = &liste->Anagrammes();
    } else {
        return;
    }
    uint64_t somme = 0;
    int jokers = 0;
    for (int i = 0; i < tuiles_; ++i) {
        if (rack_[i] == 0)
            ++jokers;
        else
            somme += FiltreAnagrammes::Valeur(static_cast<char>('@' + rack_[i]));
    }
    for (int i = 0; i < fin; ++i)
        if (motif_[i] != '*')
            somme += FiltreAnagrammes::Valeur(motif_[i]);
    if (jokers == 0) {
        sansResultat_ = !filtre->PeutContenir(somme);
        return;
    }
    if (jokers > 2)
        return;
    const LettresDesJokers::Lettres& lettres = jokersPossibles_.De(*filtre, somme, jokers);
    premierJoker_ = lettres.premier;
    if (jokers == 2) {
        secondJoker_ = lettres.second;
        secondRestreint_ = true;
    }
    sansResultat_ = premierJoker_ == 0;
}

bool MarcheMotif::JokersPossibles(const char* jokers, int nbJokers) const
{
    const uint32_t premier = 1u << (jokers[0] - '@');
    if (!(premierJoker_ & premier))
        return false;
    return nbJokers < 2 ||
           (secondJoker_[static_cast<size_t>(jokers[0] - '@')] & (1u << (jokers[1] - '@'))) != 0;
}
