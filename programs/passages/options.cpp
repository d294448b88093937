#include "programs/passages/options.h"

#include <iostream>
#include <optional>

#include "console/aide.h"
#include "console/ecriture_sure.h"
#include "console/fichier_elements.h"
#include "console/ligne_commande.h"
#include "core/base/constantes.h"
#include "programs/passages/calcul.h"
#include "programs/passages/saisie.h"
#include "programs/passages/sorties.h"

namespace orbitale::passages {

namespace {

const OptionCommande Options[] = {
    {"--fichier", "FICHIER",
     "éléments orbitaux : TLE (deux ou trois lignes) ou OMM en CSV, XML ou JSON"},
    {"--satellite",
     "ID",
     "nom du satellite (ou une partie de son nom) ou numéro de catalogue ;\n"
     "l'option peut être répétée",
     {},
     true},
    {"--tous", "", "tous les satellites du fichier"},
    {"--latitude", "DEG", "latitude géodésique de la station (WGS-84), nord positif"},
    {"--longitude", "DEG", "longitude de la station, est positif"},
    {"--altitude-m", "M", "altitude au-dessus de l'ellipsoïde, en mètres (0 par défaut)"},
    {"--date", "JJMMAAAA", "début de la période, date UTC (21 janvier 2018 = 21012018) ..."},
    {"--heure", "HHMMSS", "... et heure UTC (000000)"},
    {"--jours", "N", "durée de la période en jours, jusqu'à 366"},
    {"--elevation-min", "DEG", "élévation minimale d'un passage (0 par défaut)"},
    {"--masque", "FICHIER",
     "ou bien un masque d'horizon : une ligne par secteur, l'azimut où il\n"
     "commence et l'élévation minimale, en degrés (« 0 5 », « 90 12,5 »)"},
    {"--frequence-mhz", "F", "fréquence d'émission : décalage Doppler au lever et au coucher"},
    {"--visibles", "", "seulement les passages visibles à l'oeil (satellite éclairé, nuit)"},
    {"--nuit", "DEG", "élévation du Soleil sous laquelle il fait nuit (-6 par défaut)"},
    {"--pas", "S", "écrit aussi la trace de chaque passage, un point toutes les S secondes"},
    {"--csv", "FICHIER",
     "écrit les passages dans un fichier CSV (point décimal, heures UTC), colonnes :\n"
     "satellite,aos_date,aos_heure,aos_azimut_deg,tca_date,tca_heure,\n"
     "tca_azimut_deg,elevation_max_deg,los_date,los_heure,los_azimut_deg,\n"
     "duree_s,distance_tca_km,visible,debut_visible,fin_visible"},
    {"--json", "FICHIER", "écrit les passages (et leurs traces) dans un fichier JSON"},
    {"--remplacer", "", "remplace les fichiers CSV et JSON s'ils existent déjà"},
    {"--help", "", "ce texte ; --version : la version"},
    {"--version", "", ""},
};

int Usage(const std::string& message) { return RefuserUsage(std::cerr, "passages", message); }

std::string Exemple() {
  return "passages --fichier " + FichierExemple() +
         " --satellite ISS --latitude 48.8566 --longitude 2.3522 --altitude-m 35"
         " --date 21012018 --heure 000000 --jours 2 --elevation-min 10";
}

// The station, the span and the options' values, or the usage fault.
struct Lecture {
  Demande demande;
  std::string faute;
};

Lecture LireDemande(const ArgumentsLus& lus) {
  Lecture l;
  Demande& d = l.demande;
  auto manque = [&](const char* option) {
    l.faute = std::string("il manque ") + option;
    return l;
  };
  const auto latitude = lus.valeur("--latitude"), longitude = lus.valeur("--longitude"),
             date = lus.valeur("--date"), heure = lus.valeur("--heure"),
             jours = lus.valeur("--jours");
  if (!latitude) return manque("--latitude");
  if (!longitude) return manque("--longitude");
  if (!date || !heure) return manque(date ? "--heure" : "--date");
  if (!jours) return manque("--jours");
  if (lus.donne("--elevation-min") && lus.donne("--masque")) {
    l.faute = "--elevation-min et --masque s'excluent";
    return l;
  }
  // Each value in turn; the first fault is the message.
  auto prendre = [&](Valeur v, double& cible) {
    if (!l.faute.empty()) return;
    if (v.nombre) {
      cible = *v.nombre;
    } else {
      l.faute = v.faute;
    }
  };
  prendre(LireLatitude(*latitude), d.observateur.latitude);
  prendre(LireLongitude(*longitude), d.observateur.longitude);
  if (const auto a = lus.valeur("--altitude-m")) prendre(LireAltitude(*a), d.observateur.altitude);
  double duree = 0, elevation = 0;
  prendre(LireJours(*jours), duree);
  if (const auto e = lus.valeur("--elevation-min")) prendre(LireElevation(*e), elevation);
  d.masque = MasqueUniforme(elevation);
  if (const auto f = lus.valeur("--frequence-mhz")) {
    double hz = 0;
    prendre(LireFrequence(*f), hz);
    d.frequence = hz;
  }
  if (const auto n = lus.valeur("--nuit")) prendre(LireElevation(*n), d.seuilNuit);
  if (const auto p = lus.valeur("--pas")) prendre(LirePas(*p), d.pasTrace);
  if (!l.faute.empty()) return l;
  const Instant i = LireInstant(*date, *heure);
  if (!i.jour) {
    l.faute = i.faute;
    return l;
  }
  d.debut = *i.jour;
  d.fin = d.debut + duree;
  d.visiblesSeulement = lus.donne("--visibles");
  return l;
}

// Writes one output file; false (and the message) when it could not be.
bool Ecrire(const std::optional<std::string>& chemin, const char* quoi, bool remplacer,
            const ContenuFichier& contenu) {
  if (!chemin) return true;
  const ResultatEcriture r =
      EcrireFichierSur(*chemin, remplacer ? SiExistant::Remplacer : SiExistant::Refuser, contenu);
  if (r.reussi()) return true;
  std::cerr << "passages : " << TexteEchecEcriture(quoi, *chemin) << "\n";
  return false;
}

}  // namespace

std::string TexteAide() {
  return "Usage : passages\n"
         "        passages --fichier FICHIER (--satellite ID ... | --tous) --latitude DEG\n"
         "                 --longitude DEG [--altitude-m M] --date JJMMAAAA --heure HHMMSS\n"
         "                 --jours N [--elevation-min DEG | --masque FICHIER] [--frequence-mhz F]\n"
         "                 [--visibles] [--nuit DEG] [--pas S] [--csv FICHIER] [--json FICHIER]\n"
         "                 [--remplacer]\n"
         "\n"
         "Passages d'un satellite réel au-dessus d'une station : lever (AOS), culmination\n"
         "(TCA) et coucher (LOS) avec l'azimut de chacun, élévation maximale, durée, distance\n"
         "à la culmination, et si le passage est visible à l'oeil (satellite au soleil, station\n"
         "dans la nuit). Éléments orbitaux TLE ou OMM, modèle SGP4/SDP4. Sans option, le\n"
         "programme pose ses questions au clavier (ou les lit dans un tube). Par exemple :\n"
         "  " +
         Exemple() +
         "\n"
         "\n" +
         ListeOptions(Options, {2, 24, true}) +
         "\n"
         "Azimut compté du nord vers l'est ; élévation géométrique (sans réfraction). Un passage\n"
         "déjà commencé au début de la période n'a pas de lever, un passage encore en cours à\n"
         "la fin pas de coucher (laissés vides dans le CSV). Le mouvement du pôle est négligé\n"
         "et UT1 est pris égal à UTC.\n"
         "Statut de sortie : 0 si tout va bien, 2 pour une option, une valeur, un fichier ou\n"
         "un satellite en erreur, 1 si un fichier n'a pas pu être écrit.\n";
}

int LigneDeCommande(const std::vector<std::string>& arguments) {
  const ArgumentsLus lus = LireArguments(Options, arguments);
  if (lus.faute) return Usage(TexteFaute(*lus.faute));
  if (lus.aide) {
    std::cout << TexteAide();
    return StatutReussite;
  }
  if (lus.version) {
    std::cout << TexteVersion("passages");
    return StatutReussite;
  }
  const std::optional<std::string> fichier = lus.valeur("--fichier"), csv = lus.valeur("--csv"),
                                   json = lus.valeur("--json"), masque = lus.valeur("--masque");
  const std::vector<std::string> satellites = lus.valeurs("--satellite");
  const bool remplacer = lus.donne("--remplacer");
  if (!fichier) return Usage("il manque --fichier");
  if (satellites.empty() && !lus.donne("--tous")) return Usage("il manque --satellite ou --tous");
  if (!satellites.empty() && lus.donne("--tous")) return Usage("--satellite et --tous s'excluent");
  if (remplacer && !csv && !json) return Usage("--remplacer ne sert qu'avec --csv ou --json");
  Lecture l = LireDemande(lus);
  if (!l.faute.empty()) return Usage(l.faute);
  Demande& d = l.demande;
  if (const std::string conflit = SortiesEnConflit(
          {{"--fichier", *fichier}, {"--csv", csv.value_or("")}, {"--json", json.value_or("")}});
      !conflit.empty()) {
    return Usage(conflit);
  }
  const SiExistant si = remplacer ? SiExistant::Remplacer : SiExistant::Refuser;
  for (const auto& sortie : {csv, json}) {
    if (!sortie) continue;
    const ResultatEcriture r = ExaminerCible(*sortie, si);
    if (r.erreur == EEXIST) return Usage(TexteFichierExistant(*sortie));
  }
  if (masque) {
    const MasqueLu m = LireFichierMasque(*masque);
    if (!m.masque) return Usage(m.faute);
    d.masque = *m.masque;
  }
  const FichierElements f = LireFichierElements(*fichier);
  if (!f.erreur.empty()) return Usage(f.erreur);
  for (const std::string& a : f.avertissements) std::cerr << "passages : " << a << "\n";
  const std::string faute = ChoisirJeux(f, lus.donne("--tous"), satellites, *fichier, d.jeux);
  if (!faute.empty()) return Usage(faute);
  std::vector<ResultatSatellite> r = Calculer(d);
  if (d.pasTrace > 0) {
    const long long points = PointsTrace(r, d.pasTrace);
    if (points > PointsTraceMax) {
      return Usage("trace trop longue : " + std::to_string(points) + " points (" +
                   std::to_string(PointsTraceMax) + " au plus) ; augmentez --pas");
    }
    TracerPassages(d, r);
  }
  for (const std::string& ligne : LignesTableau(d, r)) std::cout << ligne << "\n";
  std::cout.flush();
  const bool ecrits =
      Ecrire(csv, "le fichier CSV", remplacer, [&](std::ostream& flux) { EcrireCsv(flux, r); }) &&
      Ecrire(json, "le fichier JSON", remplacer,
             [&](std::ostream& flux) { EcrireJson(flux, d, r); });
  return ecrits ? StatutReussite : StatutEchecEcriture;
}

}  // namespace orbitale::passages
