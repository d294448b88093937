// The coefficient tables of the planet model, guarded: each planet at dates
// in 1901, 1950, 2050 and 2099 (where a wrong rate or long-period term shows
// most) against values computed once by planetes_dorees.py, from tables typed
// again apart from planets/. Elements and state vector to 1e-10 relative.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <ostream>
#include <sstream>
#include <string>

#include "console.h"
#include "planetes.h"

namespace {

constexpr double Mu = 1.3272e11;  // km^3/s^2, as in the golden values
constexpr double Tolerance = 1e-10;

struct ValeurDoree {
  int numero;
  const char* date;
  const char* heure;
  // a (km), e, i, w, W, fi (rad), tp (J2000 day), r (km), v (km/s)
  std::array<double, 13> valeurs;
};

// Named in the messages of a failed case by its planet, date and hour.
void PrintTo(const ValeurDoree& d, std::ostream* os) {
  *os << "planete " << d.numero << ", " << d.date << " " << d.heure;
}

constexpr ValeurDoree Dorees[] = {
#include "planetes_dorees.inc"
};

using Operation = void (*)(Console&, std::string, std::string, double, int, Disposition,
                           ParametresOrbitaux&, Vecteur3&, Vecteur3&);

constexpr Operation Operations[] = {CaracteristiquesMercure, CaracteristiquesVenus,
                                    CaracteristiquesTerre,   CaracteristiquesMars,
                                    CaracteristiquesJupiter, CaracteristiquesSaturne,
                                    CaracteristiquesUranus,  CaracteristiquesNeptune};

struct Etat {
  ParametresOrbitaux par;
  Vecteur3 r, v;
  std::string sortie;
};

// Planet `numero` through the operation of that planet (numero 1..8) or
// through the numbered entry, on a console that writes into a string.
Etat Evalue(int numero, const char* date, const char* heure, bool parNumero) {
  std::istringstream entree;
  std::ostringstream sortie;
  Console console(entree, sortie);
  Etat etat;
  if (parNumero)
    CaracteristiquesPlanete(numero, console, date, heure, Mu, 0, Disposition::A, etat.par, etat.r,
                            etat.v);
  else
    Operations[numero - 1](console, date, heure, Mu, 0, Disposition::A, etat.par, etat.r, etat.v);
  console.flush();
  etat.sortie = sortie.str();
  return etat;
}

double Norme(double x, double y, double z) { return std::sqrt(x * x + y * y + z * z); }

void CompareAuxDorees(const ValeurDoree& d, const Etat& etat) {
  const char* noms[] = {"a", "e", "i", "w", "W", "fi", "tp"};
  const double elements[] = {etat.par.a, etat.par.e,  etat.par.i, etat.par.w,
                             etat.par.W, etat.par.fi, etat.par.tp};
  for (int n = 0; n < 7; ++n)
    EXPECT_NEAR(elements[n], d.valeurs[n], Tolerance * std::fabs(d.valeurs[n])) << noms[n];
  // The state vector, relative to its length (a component can be near 0).
  const auto& g = d.valeurs;
  double echelleR = Norme(g[7], g[8], g[9]), echelleV = Norme(g[10], g[11], g[12]);
  for (int c = 1; c <= 3; ++c) {
    EXPECT_NEAR(etat.r[c], g[6 + c], Tolerance * echelleR) << "r" << c;
    EXPECT_NEAR(etat.v[c], g[9 + c], Tolerance * echelleV) << "v" << c;
  }
}

class PlanetesDorees : public testing::TestWithParam<ValeurDoree> {};

TEST_P(PlanetesDorees, ElementsEtVecteurs) {
  const ValeurDoree& d = GetParam();
  CompareAuxDorees(d, Evalue(d.numero, d.date, d.heure, false));
  CompareAuxDorees(d, Evalue(d.numero, d.date, d.heure, true));
}

INSTANTIATE_TEST_SUITE_P(QuatreDates, PlanetesDorees, testing::ValuesIn(Dorees),
                         [](const testing::TestParamInfo<ValeurDoree>& info) {
                           return std::string(NomsPlanetes[info.param.numero - 1]) + "_" +
                                  info.param.date;
                         });

TEST(PlanetesDorees, NumeroHorsDeUnAHuitNeFaitRien) {
  // The record, the vectors and the console are left as they were.
  for (int numero : {0, 9, -1, 100, INT_MIN, INT_MAX}) {
    std::istringstream entree;
    std::ostringstream sortie;
    Console console(entree, sortie);
    ParametresOrbitaux par{1, 0.5, 2, 3, 4, 5, 6};
    Vecteur3 r, v;
    for (int c = 1; c <= 3; ++c) r[c] = v[c] = c;
    CaracteristiquesPlanete(numero, console, "15052026", "000000", Mu, 1, Disposition::A, par, r,
                            v);
    console.flush();
    EXPECT_EQ(sortie.str(), "") << numero;
    EXPECT_EQ(par.a, 1);
    EXPECT_EQ(par.e, 0.5);
    EXPECT_EQ(par.i, 2);
    EXPECT_EQ(par.w, 3);
    EXPECT_EQ(par.W, 4);
    EXPECT_EQ(par.fi, 5);
    EXPECT_EQ(par.tp, 6);
    for (int c = 1; c <= 3; ++c) {
      EXPECT_EQ(r[c], c);
      EXPECT_EQ(v[c], c);
    }
  }
}

}  // namespace
