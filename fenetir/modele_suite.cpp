// fenetir's calls into the planet model and the orbit routines, on a
// scripted console that nothing reads.
#include "modele_suite.h"

#include <sstream>

#include "console.h"
#include "dates.h"
#include "dates_fenetir.h"
#include "planetes.h"

namespace orbitale {

EtatDate EtatsPlanete(int numero, double joursJ2000) {
  std::istringstream entree;
  std::ostringstream sortie;
  Console muette(entree, sortie);
  ParametresOrbitaux par;
  std::string date, heure;
  TextesDateHeure(joursJ2000, date, heure);
  EtatDate etat;
  etat.joursJ2000 = JourJ2000(date, heure);
  CaracteristiquesPlanete(numero, muette, date, heure, MuSoleilFenetir, 0, Disposition::B, par,
                          etat.r, etat.v);
  etat.pole = PoleEquateur(numero, joursJ2000);
  return etat;
}

ParametresOrbitaux ElementsTransfert(const Vecteur3& r, const Vecteur3& v, double joursJ2000) {
  std::istringstream entree;
  std::ostringstream sortie;
  Console muette(entree, sortie);
  ParametresOrbitaux par;
  std::string date, heure;
  TextesDateHeure(joursJ2000, date, heure);
  ParametresDepuisRV(muette, r, v, date, heure, MuSoleilFenetir, par);
  return par;
}

}  // namespace orbitale
