#include "console/fichier_elements.h"

#include <algorithm>
#include <filesystem>

#include "console/console.h"
#include "console/lecture_bornee.h"
#include "console/textes_dates.h"
#include "core/satellites/lecture_nombres.h"

namespace orbitale {

namespace {

// The warnings of the sets skipped (the first ones, then how many more) and
// of the numbers given twice.
constexpr std::size_t AvertissementsDetailles = 20;

std::vector<std::string> Avertissements(const LectureElements& lecture,
                                        const std::vector<DoublonCatalogue>& doublons) {
  std::vector<std::string> a;
  auto resume = [&](std::size_t total, const char* quoi) {
    if (total > AvertissementsDetailles)
      a.push_back("... et " + std::to_string(total - AvertissementsDetailles) + " autres " + quoi);
  };
  for (std::size_t k = 0; k < lecture.ignores.size() && k < AvertissementsDetailles; ++k)
    a.push_back("jeu d'éléments ignoré, " + TexteErreur(lecture.ignores[k]));
  resume(lecture.ignores.size(), "jeux d'éléments ignorés");
  for (std::size_t k = 0; k < doublons.size() && k < AvertissementsDetailles; ++k) {
    const DoublonCatalogue& d = doublons[k];
    a.push_back("numéro de catalogue " + std::to_string(d.numero) + " donné " +
                std::to_string(d.ecartes + 1) + " fois : seule l'époque la plus récente (" +
                TexteInstantUtc(d.jourJulien, d.fraction) + ") est gardée");
  }
  resume(doublons.size(), "numéros donnés plusieurs fois");
  return a;
}

}  // namespace

FichierElements LireFichierElements(const std::string& chemin) {
  FichierElements f;
  std::error_code code;
  if (std::filesystem::is_directory(chemin, code)) {
    f.erreur = "« " + chemin + " » est un dossier, pas un fichier d'éléments";
    return f;
  }
  const FichierBorne texte = LireFichierBorne(chemin, TailleMaxFichierElements);
  if (!texte.ouvert) {
    f.erreur = "impossible d'ouvrir le fichier « " + chemin + " »";
    return f;
  }
  if (texte.tropGrand) {
    f.erreur = "fichier « " + chemin + " » trop grand : plus de 1 Gio d'éléments";
    return f;
  }
  LectureElements lecture = LireElements(texte.texte, Tolerance::SauterJeux);
  if (lecture.erreur) {
    f.erreur = "fichier « " + chemin + " » illisible : " + TexteErreur(*lecture.erreur);
    f.illisible = lecture.erreur;
    return f;
  }
  const std::vector<DoublonCatalogue> doublons = GarderDernieresEpoques(lecture.jeux);
  f.avertissements = Avertissements(lecture, doublons);
  f.doublons = doublons.size();
  f.ignores = std::move(lecture.ignores);
  f.jeux = std::move(lecture.jeux);
  return f;
}

std::string TexteSatelliteIntrouvable(const RechercheSatellite& r, const std::string& cle,
                                      const std::string& fichier) {
  const std::string cite = "« " + std::string(SansBlancs(cle)) + " »";
  if (r.candidats.empty()) return "satellite " + cite + " absent du fichier « " + fichier + " »";
  std::string noms;
  const std::size_t montres = std::min<std::size_t>(r.candidats.size(), 5);
  for (std::size_t k = 0; k < montres; ++k) noms += (k ? ", " : "") + r.candidats[k]->nom;
  if (r.candidats.size() > montres) noms += ", ...";
  return "satellite " + cite + " ambigu : " + std::to_string(r.candidats.size()) +
         " noms le contiennent (" + noms + ") ; donnez le nom entier ou le numéro de catalogue";
}

std::string ChoisirJeux(const FichierElements& f, bool tous, const std::vector<std::string>& cles,
                        const std::string& fichier, std::vector<const JeuElements*>& choisis) {
  if (tous) {
    for (const JeuElements& j : f.jeux) choisis.push_back(&j);
    return {};
  }
  for (const std::string& cle : cles) {
    const RechercheSatellite r = TrouverSatellite(f.jeux, cle);
    if (r.jeu == nullptr) return TexteSatelliteIntrouvable(r, cle, fichier);
    if (std::find(choisis.begin(), choisis.end(), r.jeu) == choisis.end()) choisis.push_back(r.jeu);
  }
  return {};
}

FichierElements DemanderFichierElements(Console& con, std::string& chemin) {
  FichierElements f;
  while (true) {
    con.Ecrire("     Fichier d'éléments (TLE, 3LE, OMM en CSV, XML ou JSON) ? : ");
    chemin = std::string(SansBlancs(con.LireLigne()));
    f = LireFichierElements(chemin);
    if (f.erreur.empty()) break;
    con.Ligne("     " + f.erreur);
  }
  for (const std::string& a : f.avertissements) con.Ligne("     " + a);
  return f;
}

// The sample element sets where an install puts them, from the program's
// folder (bin/../share/orbiscope; the build tree has the same layout): the
// file the examples of the help pages name, so that they run as pasted.
std::string FichierExemple() {
  namespace fs = std::filesystem;
  std::error_code code;
  const fs::path programme = fs::read_symlink("/proc/self/exe", code);
  return (programme.parent_path() / SUITE_DONNEES_RELATIF / "satellites-exemple.tle")
      .lexically_normal()
      .string();
}

}  // namespace orbitale
