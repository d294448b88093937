// The eight planet operations: one date conversion, one evaluation of the
// model, and the printed block on request.
#include "planetes.h"

#include <utility>

#include "dates.h"
#include "modele_planetes.h"

namespace {

void Caracteristiques(int numero, Console& console, std::string date, std::string heure, double mu,
                      int affichage, Disposition disposition, ParametresOrbitaux& par, Vecteur3& r,
                      Vecteur3& v) {
  double millenaires, siecles, joursJ2000, jourJulien;
  JoursDepuisDate(date, heure, millenaires, siecles, joursJ2000, jourJulien);
  const DonneesPlanete& planete = DonneesDePlanete(numero);
  EtatPlanete etat = EvaluePlanete(planete, millenaires, joursJ2000, mu, par.fi);
  par = etat.par;
  r = etat.r;
  v = etat.v;
  if (affichage == 1) EcritBlocPlanete(console, planete, disposition, date, etat);
}

}  // namespace

int NumeroPlanete(std::string_view nom) {
  for (std::size_t n = 0; n < NomsPlanetes.size(); ++n)
    if (NomsPlanetes[n] == nom) return static_cast<int>(n) + 1;
  return 0;
}

void CaracteristiquesPlanete(int numero, Console& console, std::string date, std::string heure,
                             double mu, int affichage, Disposition disposition,
                             ParametresOrbitaux& par, Vecteur3& r, Vecteur3& v) {
  if (numero < 1 || numero > 8) return;
  Caracteristiques(numero, console, std::move(date), std::move(heure), mu, affichage, disposition,
                   par, r, v);
}

void CaracteristiquesMercure(Console& console, std::string date, std::string heure, double mu,
                             int affichage, Disposition disposition, ParametresOrbitaux& par,
                             Vecteur3& r, Vecteur3& v) {
  Caracteristiques(1, console, std::move(date), std::move(heure), mu, affichage, disposition, par,
                   r, v);
}

void CaracteristiquesVenus(Console& console, std::string date, std::string heure, double mu,
                           int affichage, Disposition disposition, ParametresOrbitaux& par,
                           Vecteur3& r, Vecteur3& v) {
  Caracteristiques(2, console, std::move(date), std::move(heure), mu, affichage, disposition, par,
                   r, v);
}

void CaracteristiquesTerre(Console& console, std::string date, std::string heure, double mu,
                           int affichage, Disposition disposition, ParametresOrbitaux& par,
                           Vecteur3& r, Vecteur3& v) {
  Caracteristiques(3, console, std::move(date), std::move(heure), mu, affichage, disposition, par,
                   r, v);
}

void CaracteristiquesMars(Console& console, std::string date, std::string heure, double mu,
                          int affichage, Disposition disposition, ParametresOrbitaux& par,
                          Vecteur3& r, Vecteur3& v) {
  Caracteristiques(4, console, std::move(date), std::move(heure), mu, affichage, disposition, par,
                   r, v);
}

void CaracteristiquesJupiter(Console& console, std::string date, std::string heure, double mu,
                             int affichage, Disposition disposition, ParametresOrbitaux& par,
                             Vecteur3& r, Vecteur3& v) {
  Caracteristiques(5, console, std::move(date), std::move(heure), mu, affichage, disposition, par,
                   r, v);
}

void CaracteristiquesSaturne(Console& console, std::string date, std::string heure, double mu,
                             int affichage, Disposition disposition, ParametresOrbitaux& par,
                             Vecteur3& r, Vecteur3& v) {
  Caracteristiques(6, console, std::move(date), std::move(heure), mu, affichage, disposition, par,
                   r, v);
}

void CaracteristiquesUranus(Console& console, std::string date, std::string heure, double mu,
                            int affichage, Disposition disposition, ParametresOrbitaux& par,
                            Vecteur3& r, Vecteur3& v) {
  Caracteristiques(7, console, std::move(date), std::move(heure), mu, affichage, disposition, par,
                   r, v);
}

void CaracteristiquesNeptune(Console& console, std::string date, std::string heure, double mu,
                             int affichage, Disposition disposition, ParametresOrbitaux& par,
                             Vecteur3& r, Vecteur3& v) {
  Caracteristiques(8, console, std::move(date), std::move(heure), mu, affichage, disposition, par,
                   r, v);
}
