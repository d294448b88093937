#include "programs/satreel/dialogue.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "console/fichier_elements.h"
#include "console/textes_dates.h"
#include "core/satellites/lecture_nombres.h"
#include "programs/satreel/calcul.h"
#include "programs/satreel/sorties.h"

namespace orbitale::satreel {

void Dialogue(Console& con) {
  con.Effacer();
  con.FinDeLigne().Ligne("         SATREEL : POSITION ET TRACE AU SOL D'UN SATELLITE REEL");
  con.Ligne("         (éléments orbitaux TLE ou OMM, modèle SGP4/SDP4)").FinDeLigne();

  std::string chemin;
  const FichierElements f = DemanderFichierElements(con, chemin);
  con.Ligne("     " + std::to_string(f.jeux.size()) +
            (f.jeux.size() == 1 ? " jeu d'éléments lu :" : " jeux d'éléments lus :"));
  const std::size_t montres = std::min<std::size_t>(f.jeux.size(), 20);
  for (std::size_t k = 0; k < montres; ++k) {
    con.Ligne(Format("        %9lld  %s", f.jeux[k].numeroCatalogue, f.jeux[k].nom.c_str()));
  }
  if (f.jeux.size() > montres) {
    con.Ligne("        ... et " + std::to_string(f.jeux.size() - montres) + " autres");
  }

  Calcul c;
  while (true) {
    con.Ecrire("     Satellite (nom ou numéro de catalogue) ? : ");
    const std::string cle = con.LireLigne();
    const RechercheSatellite r = TrouverSatellite(f.jeux, cle);
    c.jeu = r.jeu;
    if (c.jeu == nullptr && !r.candidats.empty()) {
      con.Ligne("     " + TexteSatelliteIntrouvable(r, cle, chemin));
      continue;
    }
    if (c.jeu == nullptr) {
      con.Ligne("     Satellite inconnu dans ce fichier : « " + std::string(SansBlancs(cle)) +
                " »");
      continue;
    }
    c.modele = InitialiserSgp4(*c.jeu);
    if (DonneUnEtat(c.modele.statut)) break;
    con.Ligne(std::string("     Éléments inutilisables par SGP4 : ") +
              TexteStatutSgp4(c.modele.statut));
  }
  con.Ligne("     Époque des éléments : " +
            TexteInstantUtc(c.jeu->jourJulienEpoque, c.jeu->fractionEpoque));

  int choix = 0;
  while (choix != 1 && choix != 2) {
    con.Ecrire("     Instant : 1 = date et heure, 2 = minutes depuis l'époque ? : ");
    choix = con.LireEntier();
  }
  if (choix == 1) {
    std::optional<double> jour, fraction;
    while (!jour) {
      con.Ecrire("     Donnez la date (12 mai 2026 = 12052026) ? : ");
      jour = JourJulienTexteDate(con.LireLigne());
      if (!jour) con.Ligne("     Date erronée");
    }
    while (!fraction) {
      con.Ecrire("     Donnez l'heure UTC (2 h 45 mn 7 s = 024507) ? : ");
      fraction = FractionTexteHeure(con.LireLigne());
      if (!fraction) con.Ligne("     Heure erronée");
    }
    c.debut = MinutesDepuisEpoque(*c.jeu, *jour, *fraction);
  } else {
    while (true) {
      con.Ecrire("     Minutes depuis l'époque ? : ");
      c.debut = con.LireReel();
      if (std::fabs(c.debut) <= MinutesSgp4Max) break;
      con.Ligne("     À plus de 100 ans de l'époque : recommencez");
    }
  }
  double duree = -1;
  while (!(duree >= 0)) {
    con.Ecrire("     Durée de la trace en minutes (0 pour un seul instant) ? : ");
    duree = con.LireReel();
  }
  if (duree > 0) {
    while (true) {
      con.Ecrire("     Pas en minutes ? : ");
      c.pas = con.LireReel();
      const double n = c.pas > 0 ? NombreDePoints(duree, c.pas) : 0;
      if (n >= 1 && n <= PointsMax) {
        c.points = static_cast<long long>(n);
        break;
      }
      con.Ligne(Format("     Il faut un pas positif et %lld points au plus", PointsMax));
    }
  }

  con.FinDeLigne().Ligne(
      "  ***********************************************************************");
  if (const std::string a = TexteAvertissement(c); !a.empty()) con.Ligne(a);
  std::string erreur;
  if (c.points == 1) {
    erreur = Parcourir(c, [&](const PositionSatellite& p) {
      for (const std::string& l : LignesEtat(c, p)) con.Ligne(l);
    });
  } else {
    con.Ligne(LigneSatellite(*c.jeu));
    con.Ligne(EnteteTrace);
    erreur = Parcourir(c, [&](const PositionSatellite& p) { con.Ligne(LigneTrace(p)); });
  }
  if (!erreur.empty()) con.Ligne("  " + erreur);
  con.Ligne("  ***********************************************************************")
      .FinDeLigne();

  if (erreur.empty()) {
    con.Ecrire("     Fichier CSV à écrire (Entrée pour aucun) ? : ");
    const std::string csv(SansBlancs(con.LireLigne()));
    bool ecrire = !csv.empty();
    SiExistant siExistant = SiExistant::Refuser;
    if (ecrire && !CsvInterdit(csv, chemin, true).empty()) {
      con.Ligne("     " + CsvInterdit(csv, chemin, true));
      ecrire = false;
    } else if (ecrire && !CsvInterdit(csv, chemin, false).empty()) {
      con.Ecrire("     Le fichier existe déjà : le remplacer (o/n) ? ");
      const char reponse = con.LireCaractere();
      ecrire = reponse == 'o' || reponse == 'O';
      siExistant = SiExistant::Remplacer;
    }
    if (ecrire) {
      const EcritureCsv e = EcrireCsv(c, csv, siExistant);
      con.Ligne(e.ecrit() ? "     Fichier CSV écrit : " + csv + " (" + std::to_string(e.lignes) +
                                " points)"
                          : "     " + e.erreur);
    }
  }
  con.FinDeLigne();
  con.Ligne("    Attention pour quitter APPUYEZ sur une TOUCHE");
  con.Ligne("    sans oublier de noter les résultats avant de partir");
  con.AttendreTouche();
}

}  // namespace orbitale::satreel
