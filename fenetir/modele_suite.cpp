// fenetir's calls into the planet model and the orbit routines, on a
// scripted console that nothing reads.
#include "modele_suite.h"

#include <sstream>

#include "console.h"
#include "dates_fenetir.h"
#include "planetes.h"

namespace orbitale {

EtatDate EtatsPlanete(int numero, double joursJ2000) {
  std::istringstream entree;
  std::ostringstream sortie;
  Console muette(entree, sortie);
  ParametresOrbitaux par;
  EtatDate etat;
  etat.joursJ2000 = joursJ2000;
  CaracteristiquesPlanete(numero, muette, TexteDate(joursJ2000), "000000", MuSoleilFenetir, 0,
                          Disposition::B, par, etat.r, etat.v);
  etat.pole = PoleEquateur(numero, joursJ2000);
  return etat;
}

ParametresOrbitaux ElementsTransfert(const Vecteur3& r, const Vecteur3& v, double joursJ2000) {
  std::istringstream entree;
  std::ostringstream sortie;
  Console muette(entree, sortie);
  ParametresOrbitaux par;
  ParametresDepuisRV(muette, r, v, TexteDate(joursJ2000), "000000", MuSoleilFenetir, par);
  return par;
}

}  // namespace orbitale
