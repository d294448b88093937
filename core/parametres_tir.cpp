#include "parametres_tir.h"

#include <cmath>
#include <numbers>

#include "console.h"
#include "dates.h"
#include "matrices.h"
#include "repere_local.h"

namespace {

constexpr double pi = std::numbers::pi;
constexpr double SecondesParJour = 86400;

// The date and hour texts of the J2000 day 0 (1 January 2000, 12 h): elements
// computed at this epoch carry their perigee date relative to the launch.
const char* const DateJ2000 = "01012000";
const char* const HeureJ2000 = "120000";

}  // namespace

void ParametresDepuisTir(Console& console, double mu, double t, double r, double V, double gamma,
                         double Az, double phi, double lambda, ParametresOrbitaux& P) {
  const double degre = pi / 180;
  gamma = gamma * degre;
  Az = Az * degre;
  phi = phi * degre;
  lambda = lambda * degre;

  // Position and velocity in the local frame East, North, Zenith.
  Vecteur3 R(0, 0, r);
  Vecteur3 Venz(V * std::cos(gamma) * std::sin(Az), V * std::cos(gamma) * std::cos(Az),
                V * std::sin(gamma));

  // Right ascension of the launch meridian, then the same vectors in I, J, K.
  double alpha = AngleSideralDegres(t) * degre + lambda;
  Matrice3 M = MatriceRepereLocal(alpha, phi);
  ProduitMatriceVecteur(M, R, R);
  ProduitMatriceVecteur(M, Venz, Venz);

  ParametresDepuisRV(console, R, Venz, DateJ2000, HeureJ2000, mu, P);
  P.tp = P.tp + t;
}

void CorrigeTirAuPerigee(double mu, double r, double V, double gamma, ParametresOrbitaux& P) {
  if (V >= std::sqrt(mu / r) && gamma == 0) {
    double periode = 2 * pi * std::exp(1.5 * std::log(P.a) - 0.5 * std::log(mu)) / SecondesParJour;
    P.tp = P.tp - periode;
  }
  if (std::fabs(P.tp) < 1e-8) P.tp = 0;
}

bool VerifieTirElliptique(Console& console, double mu, double r, double V, double gamma) {
  const char* raison = nullptr;
  if (!(mu > 0 && r > 0))
    raison = "   Rayon vecteur et constante de gravitation doivent etre positifs";
  else if (!(V * V < 2 * mu / r))
    raison = "   Vitesse de tir egale ou superieure a la vitesse de liberation";
  else if (V * std::cos(gamma * pi / 180) == 0)
    raison = "   Vitesse de tir nulle : le corps tombe sans orbite";
  if (!raison) return true;
  console.line(raison);
  console.line("   Pas de parametres orbitaux pour ces conditions de tir");
  return false;
}

namespace {

void EcrireAngle(Console& console, const char* libelle, double radians) {
  console.write(libelle).writeFixed(radians * 180 / pi, 5, 2).write(" degres").newline();
}

}  // namespace

void EcrireParametresTir(Console& console, double mu, const ParametresOrbitaux& P) {
  // mu exactly 1e9 takes the wide layout: the widths are minimums, so the
  // wider one never cuts a figure.
  int largeurA = mu >= 1e9 ? 11 : 7;
  console.newline();
  console.write("   Demi grand axe = ").writeFixed(P.a, largeurA, 1).write(" km").newline();
  console.write("   Excentricite = ").writeFixed(P.e, 1, 5).newline();
  EcrireAngle(console, "   Inclinaison orbitale = ", P.i);
  EcrireAngle(console, "   Argument nodal du perigee = ", P.w);
  EcrireAngle(console, "   Longitude vernale de la ligne des noeuds = ", P.W);
  EcrireAngle(console, "   Anomalie excentrique du point de tir = ", P.fi);
  console.write("   Date julienne de premier duvizi du perigee = ")
      .writeReal(P.tp)
      .write(" jour julien")
      .newline();
}

void ResultatsDuTir(Console& console, double mu, double t, double r, double V, double gamma,
                    double Az, double phi, double lambda) {
  if (!VerifieTirElliptique(console, mu, r, V, gamma)) return;
  ParametresOrbitaux P;
  ParametresDepuisTir(console, mu, t, r, V, gamma, Az, phi, lambda, P);
  CorrigeTirAuPerigee(mu, r, V, gamma, P);
  EcrireParametresTir(console, mu, P);
}
