#include "programs/satreel/options.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>

#include "console/aide.h"
#include "console/fichier_elements.h"
#include "console/ligne_commande.h"
#include "core/satellites/lecture_nombres.h"
#include "programs/satreel/calcul.h"
#include "programs/satreel/sorties.h"

namespace orbitale::satreel {

namespace {

const OptionCommande Options[] = {
    {"--fichier", "FICHIER",
     "éléments orbitaux : TLE (deux ou trois lignes) ou OMM en CSV, XML ou JSON"},
    {"--satellite",
     "ID",
     "nom du satellite (ou une partie de son nom) ou numéro de catalogue ;\n"
     "répétée, plusieurs satellites à la fois",
     {},
     true},
    {"--tous", "", "tous les satellites du fichier"},
    {"--date", "JJMMAAAA", "date UTC (12 mai 2026 = 12052026), avec --heure HHMMSS (024507)"},
    {"--heure", "HHMMSS", ""},
    {"--minutes", "M", "ou bien l'instant en minutes depuis l'époque des éléments"},
    {"--duree", "MIN", "trace au sol : durée en minutes depuis cet instant ..."},
    {"--pas", "MIN", "... et pas en minutes entre deux points"},
    {"--instant", "", "une ligne par satellite à cet instant (aussi pour un seul satellite)"},
    {"--csv", "FICHIER",
     "écrit aussi les points dans un fichier CSV (point décimal), colonnes :\n"
     "minutes_depuis_epoque,date,heure,x_km,y_km,z_km,vx_km_s,vy_km_s,\n"
     "vz_km_s,latitude_deg,longitude_deg,altitude_km ; pour plusieurs\n"
     "satellites, numero_catalogue,nom d'abord"},
    {"--remplacer", "", "remplace le fichier CSV s'il existe déjà (sinon il est laissé tel quel)"},
    {"--help", "", "ce texte ; --version : la version"},
    {"--version", "", ""},
};

// A fault of the element file, the satellite or the computation.
int Echec(const std::string& message) {
  std::cerr << "satreel : " << message << "\n";
  return StatutUsage;
}

// satreel's own words for a fault of its arguments.
std::string TexteFauteSatreel(const FauteArguments& faute) {
  using Genre = FauteArguments::Genre;
  switch (faute.genre) {
    case Genre::ValeurManquante: return "valeur manquante après " + faute.option;
    case Genre::DonneeDeuxFois: return "option " + faute.option + " donnée deux fois";
    default: return "option inconnue « " + faute.mot + " »";
  }
}

int Usage(const std::string& message) {
  std::cerr << "satreel : " << message << "\nEssayez « satreel --help ».\n";
  return StatutUsage;
}

}  // namespace

std::string TexteAide() {
  return "Usage : satreel\n"
         "        satreel --fichier FICHIER --satellite ID (--date JJMMAAAA --heure HHMMSS | "
         "--minutes M)\n"
         "                [--duree MIN --pas MIN] [--csv FICHIER [--remplacer]]\n"
         "        satreel --fichier FICHIER (--tous | --satellite ID --satellite ID ...) ...\n"
         "\n"
         "Position (repère TEME, km et km/s), latitude, longitude et altitude (ellipsoïde "
         "WGS-84)\n"
         "d'un satellite réel, calculées par SGP4/SDP4 depuis ses éléments orbitaux.\n"
         "Sans option, le programme pose ses questions au clavier ; dans un tube, il lit\n"
         "ses réponses ligne après ligne et les écrit après chaque question, par exemple :\n"
         "  printf '" +
         ArgumentPrintf(FichierExemple() + "\nISS\n2\n0\n0\n\n\n") +
         "' | satreel\n"
         "\n" +
         ListeOptions(Options, {2, 21, true}) +
         "\n"
         "Le mouvement du pôle est négligé et UT1 est pris égal à UTC. Au-delà de 14 jours de\n"
         "l'époque des éléments, la position n'est qu'indicative.\n"
         "Un jeu d'éléments fautif est ignoré (avertissement avec sa ligne et sa colonne) ;\n"
         "un numéro de catalogue donné deux fois garde l'époque la plus récente. Un satellite\n"
         "qui retombe donne ses points jusque-là, puis le message et le statut 2.\n"
         "Plusieurs satellites sont calculés ensemble, sur tous les cœurs ; tous ceux du\n"
         "fichier à un même instant, une ligne chacun, par exemple :\n"
         "  satreel --fichier " +
         FichierExemple() +
         " --tous --instant --date 21012018 --heure 000000\n"
         "Statut de sortie : 0 si tout va bien, 2 pour une option, un fichier, un satellite ou\n"
         "une propagation en erreur, 1 si le fichier CSV n'a pas pu être écrit.\n";
}

namespace {

// The instants asked for, read and checked.
struct Instants {
  std::optional<double> jourJulien, fraction, debut, duree, pas;
  long long points = 1;
};

// The progress of a long run, on standard error when it is a terminal.
class Avancement {
 public:
  explicit Avancement(long long travail) : actif_(travail > 2000000 && isatty(2)) {}
  ~Avancement() {
    if (actif_) std::cerr << "\r" << std::string(60, ' ') << "\r" << std::flush;
  }
  void operator()(long long fait, long long total) const {
    if (actif_) std::cerr << "\r  satreel : " << fait << " instants sur " << total << std::flush;
  }

 private:
  bool actif_;
};

// The satellites asked for, each once, in the order given; the text of the
// first that cannot be found or used.
std::string Choisir(const FichierElements& f, const ArgumentsLus& lus, const std::string& fichier,
                    std::vector<const JeuElements*>& choisis) {
  std::vector<const JeuElements*> candidats;
  const std::string faute =
      ChoisirJeux(f, lus.donne("--tous"), lus.valeurs("--satellite"), fichier, candidats);
  if (!faute.empty()) return faute;
  for (const JeuElements* j : candidats) {
    const StatutSgp4 s = InitialiserSgp4(*j).statut;
    if (DonneUnEtat(s)) {
      choisis.push_back(j);
    } else {
      std::cerr << "satreel : " << (j->nom.empty() ? "(sans nom)" : j->nom) << ", numéro "
                << j->numeroCatalogue
                << " : éléments inutilisables par SGP4 : " << TexteStatutSgp4(s) << "\n";
    }
  }
  return choisis.empty() ? "aucun satellite utilisable" : "";
}

// Several satellites: the table on standard output, or with --csv the CSV
// and a summary; a satellite that stops is said on standard error.
int Catalogue(const FichierElements& f, const ArgumentsLus& lus, const Instants& t) {
  const std::string fichier = *lus.valeur("--fichier");
  const std::optional<std::string> csv = lus.valeur("--csv");
  CalculCatalogue c;
  if (const std::string e = Choisir(f, lus, fichier, c.jeux); !e.empty()) return Echec(e);
  c.depuisEpoques = t.debut.has_value();
  c.jourJulien = t.jourJulien.value_or(0);
  c.fraction = t.fraction.value_or(0);
  c.debut = t.debut.value_or(0);
  c.pas = t.pas.value_or(0);
  c.points = t.points;
  const SiExistant mode = lus.donne("--remplacer") ? SiExistant::Remplacer : SiExistant::Refuser;
  if (csv && !ExaminerCible(*csv, mode).reussi()) {
    Echec(TexteEchecEcriture("le fichier", *csv));
    return StatutEchecEcriture;
  }
  const Avancement avancement(c.points * static_cast<long long>(c.jeux.size()));
  std::vector<ArretSatellite> arrets;
  long long lignes = 0;
  // The lines of a block formatted on every core, then written in order.
  auto ecrire = [&](std::ostream& flux, const std::vector<PointCatalogue>& bloc, auto ligne) {
    std::vector<std::string> textes(bloc.size());
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, bloc.size(), 1024),
                      [&](const tbb::blocked_range<std::size_t>& r) {
                        for (std::size_t i = r.begin(); i < r.end(); ++i)
                          textes[i] = ligne(*bloc[i].jeu, bloc[i].position) + '\n';
                      });
    for (const std::string& t : textes) flux << t;
    lignes += static_cast<long long>(bloc.size());
  };
  ResultatEcriture r;
  if (csv) {
    r = EcrireFichierSur(*csv, mode, [&](std::ostream& flux) {
      flux << EnteteCsvCatalogue << '\n';
      arrets = ParcourirCatalogue(
          c,
          [&](const std::vector<PointCatalogue>& bloc) { ecrire(flux, bloc, LigneCsvCatalogue); },
          std::cref(avancement));
    });
  } else {
    std::cout << EnteteTableCatalogue << '\n';
    arrets = ParcourirCatalogue(
        c,
        [&](const std::vector<PointCatalogue>& bloc) {
          ecrire(std::cout, bloc, LigneTableCatalogue);
        },
        std::cref(avancement));
  }
  for (const ArretSatellite& a : arrets) {
    std::cerr << "satreel : " << (a.jeu->nom.empty() ? "(sans nom)" : a.jeu->nom) << ", numéro "
              << a.jeu->numeroCatalogue << " : " << TexteErreurPropagation(a.position) << "\n";
  }
  if (csv && !r.reussi()) {
    Echec(TexteEchecEcriture("le fichier", *csv));
    return StatutEchecEcriture;
  }
  if (csv) {
    std::cout << "  " << c.jeux.size() << " satellites ; fichier CSV écrit : " << *csv << " ("
              << lignes << " points)\n";
  }
  return arrets.empty() ? StatutReussite : StatutUsage;
}

}  // namespace

int LigneDeCommande(const std::vector<std::string>& arguments) {
  const ArgumentsLus lus = LireArguments(Options, arguments);
  if (lus.faute) return Usage(TexteFauteSatreel(*lus.faute));
  if (lus.aide) {
    std::cout << TexteAide();
    return StatutReussite;
  }
  if (lus.version) {
    std::cout << TexteVersion("satreel");
    return StatutReussite;
  }
  const std::optional<std::string> fichier = lus.valeur("--fichier"),
                                   satellite = lus.valeur("--satellite"),
                                   date = lus.valeur("--date"), heure = lus.valeur("--heure"),
                                   minutes = lus.valeur("--minutes"), duree = lus.valeur("--duree"),
                                   pas = lus.valeur("--pas"), csv = lus.valeur("--csv");
  const bool remplacer = lus.donne("--remplacer");
  const bool tous = lus.donne("--tous"), instant = lus.donne("--instant");
  if (!fichier) return Usage("il manque --fichier");
  if (!satellite && !tous) return Usage("il manque --satellite");
  if (satellite && tous) return Usage("--tous exclut --satellite");
  if (instant && (duree || pas)) return Usage("--instant exclut --duree et --pas");
  const bool catalogue = tous || instant || lus.valeurs("--satellite").size() > 1;
  if (minutes && (date || heure)) return Usage("--minutes exclut --date et --heure");
  if (!minutes && !(date && heure)) {
    return Usage("il faut --date et --heure, ou bien --minutes");
  }
  if (duree.has_value() != pas.has_value()) return Usage("--duree et --pas vont ensemble");
  if (remplacer && !csv) return Usage("--remplacer ne sert qu'avec --csv");

  auto reel = [](const std::string& texte) { return LireDecimal(SansBlancs(texte), true); };
  std::optional<double> jourJulien, fraction, debut, valeurDuree, valeurPas;
  if (minutes) {
    debut = reel(*minutes);
    if (!debut) return Usage("nombre de minutes illisible « " + *minutes + " »");
  } else {
    jourJulien = JourJulienTexteDate(*date);
    if (!jourJulien) return Usage("date erronée « " + *date + " » (forme JJMMAAAA)");
    fraction = FractionTexteHeure(*heure);
    if (!fraction) return Usage("heure erronée « " + *heure + " » (forme HHMMSS)");
  }
  long long points = 1;
  if (duree) {
    valeurDuree = reel(*duree);
    valeurPas = reel(*pas);
    if (!valeurDuree || *valeurDuree < 0) return Usage("durée erronée « " + *duree + " »");
    if (!valeurPas || *valeurPas <= 0) return Usage("pas erroné « " + *pas + " »");
    const double n = NombreDePoints(*valeurDuree, *valeurPas);
    if (!(n <= PointsMax)) {
      return Usage("trop de points (" + TexteNombre(n, 0) + ") : " + std::to_string(PointsMax) +
                   " au plus");
    }
    points = static_cast<long long>(n);
  }

  FichierElements f = LireFichierElements(*fichier);
  if (!f.erreur.empty()) return Echec(f.erreur);
  for (const std::string& a : f.avertissements) std::cerr << "satreel : " << a << "\n";
  if (csv) {
    if (const std::string e = CsvInterdit(*csv, *fichier, remplacer); !e.empty()) return Echec(e);
  }
  if (catalogue) {
    Instants t{jourJulien, fraction, debut, valeurDuree, valeurPas, points};
    return Catalogue(f, lus, t);
  }
  Calcul c;
  const RechercheSatellite recherche = TrouverSatellite(f.jeux, *satellite);
  c.jeu = recherche.jeu;
  if (c.jeu == nullptr) return Echec(TexteSatelliteIntrouvable(recherche, *satellite, *fichier));
  c.modele = InitialiserSgp4(*c.jeu);
  if (!DonneUnEtat(c.modele.statut)) {
    return Echec(std::string("éléments inutilisables par SGP4 : ") +
                 TexteStatutSgp4(c.modele.statut));
  }
  c.debut = debut ? *debut : MinutesDepuisEpoque(*c.jeu, *jourJulien, *fraction);
  c.pas = valeurPas.value_or(0);
  c.points = points;

  if (const std::string a = TexteAvertissement(c); !a.empty()) std::cerr << a.substr(2) << "\n";
  // One pass over the points: standard output and the CSV together, the
  // points up to a propagation that fails, then its message.
  const bool etat = points == 1 && !duree;
  if (!etat) std::cout << LigneSatellite(*c.jeu) << "\n" << EnteteTrace << "\n";
  long long lignes = 0;
  std::string erreur;
  auto afficher = [&](const PositionSatellite& p) {
    if (etat) {
      for (const std::string& l : LignesEtat(c, p)) std::cout << l << "\n";
    } else {
      std::cout << LigneTrace(p) << "\n";
    }
  };
  const SiExistant mode = remplacer ? SiExistant::Remplacer : SiExistant::Refuser;
  // A target refused before anything is written (no folder, say): the
  // points on standard output all the same, then the refusal.
  ResultatEcriture r;
  if (csv) r = ExaminerCible(*csv, mode);
  if (csv && r.reussi()) {
    r = EcrireFichierSur(*csv, mode, [&](std::ostream& flux) {
      flux << EnteteCsv << '\n';
      erreur = Parcourir(c, [&](const PositionSatellite& p) {
        afficher(p);
        flux << LigneCsv(p) << '\n';
        ++lignes;
      });
    });
  } else {
    erreur = Parcourir(c, afficher);
  }
  std::cout.flush();
  if (csv && !r.reussi()) {
    if (!erreur.empty()) Echec(erreur);
    Echec(TexteEchecEcriture("le fichier", *csv));
    return StatutEchecEcriture;
  }
  if (csv) std::cout << "  Fichier CSV écrit : " << *csv << " (" << lignes << " points)\n";
  if (!erreur.empty()) return Echec(erreur);
  return StatutReussite;
}

}  // namespace orbitale::satreel
