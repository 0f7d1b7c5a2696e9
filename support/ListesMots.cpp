#include "ListesMots.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <utility>

bool LitFichier(const std::string& chemin, std::string& contenu)
{
    std::ifstream f(chemin, std::ios::binary);
    if (!f)
        return false;
    contenu.assign(std::istreambuf_iterator<char>(f), {});
    return true;
}

std::string DossierListesDuSource()
{
    return std::string(ARDOISINE_SOURCE_DIR) + "/resources/wordlists";
}

std::string FichierDefinitionsDuSource()
{
    return std::string(ARDOISINE_SOURCE_DIR) + "/resources/definitions/m23.txt";
}

DossierListes::DossierListes(std::string dossier, std::string definitions)
    : dossier_(std::move(dossier)), definitions_(std::move(definitions))
{
}

bool DossierListes::Octets(PieceListes piece, std::string& octets)
{
    return LitFichier(Chemin(piece), octets);
}

std::string DossierListes::Chemin(PieceListes piece) const
{
    switch (piece) {
    case PieceListes::Principale: return dossier_ + "/mots02a09.txt";
    case PieceListes::Definitions: return definitions_;
    default: return dossier_ + "/mots" + std::to_string(LongueurDeLaPiece(piece)) + ".txt";
    }
}

namespace {
bool Reussite(ResultatChargement resultat, PieceListes piece, const DossierListes& source,
              const std::string& erreur)
{
    if (resultat == ResultatChargement::Introuvable)
        std::fprintf(stderr, "cannot read %s\n", source.Chemin(piece).c_str());
    else if (resultat == ResultatChargement::Refusee)
        std::fprintf(stderr, "%s: %s\n", source.Chemin(piece).c_str(), erreur.c_str());
    return resultat == ResultatChargement::Chargee;
}
} // namespace

bool ChargePieceOuDit(PieceListes piece, DossierListes& source)
{
    std::string erreur;
    return Reussite(ChargePiece(piece, source, erreur), piece, source, erreur);
}

bool ChargeListesMots(const std::string& dossier)
{
    DossierListes source(dossier);
    PieceListes fautive{};
    std::string erreur;
    return Reussite(ChargeListes(source, fautive, erreur), fautive, source, erreur);
}
