#include "conditions_tir.h"

#include <cmath>
#include <numbers>

#include "console.h"
#include "dates.h"
#include "repere_local.h"
#include "vecteurs.h"

namespace {

constexpr double pi = std::numbers::pi;

// Below this eccentricity the point is treated as on a circle: the instant is
// the perigee date itself.
constexpr double ExcentriciteCirculaire = 0.001;
// Relative tolerance within which a distance equals the perigee distance.
constexpr double TolerancePerigee = 0.0001;
constexpr double SecondesParJour = 86400;

// Angle of the velocity above the horizontal plane, radians, never negative.
double AngleAuDessusDeLHorizon(Console& console, Vecteur3 R, Vecteur3 V) {
  double d = ProduitScalaire(R, V);
  double theta = AngleVecteurs(console, R, V);
  return d > 0 ? pi / 2 - theta : theta - pi / 2;
}

// J2000 day of the last passage at the point before the perigee date tp:
// the eccentric anomaly comes back from the distance, and the mean anomaly
// sets how long before perigee the body passes there.
double InstantDInjection(const ParametresOrbitaux& el, double mu, Vecteur3 R, Vecteur3 V) {
  if (el.e <= ExcentriciteCirculaire) return el.tp;
  double rho = Norme(R);
  double E = ArcCos((1 - rho / el.a) / el.e);
  if (ProduitScalaire(R, V) < 0) E = 2 * pi - E;  // moving toward perigee
  if (std::fabs(1 - (rho / el.a) / (1 - el.e)) < TolerancePerigee) E = 0;
  double periode = 2 * pi * std::exp(1.5 * std::log(el.a)) / std::sqrt(mu) / SecondesParJour;
  double M = E - el.e * std::sin(E);
  return el.tp + M * periode / (2 * pi) - periode;
}

}  // namespace

bool ParametresElliptiques(const ParametresOrbitaux& el) {
  return el.a > 0 && el.e >= 0 && el.e < 1;
}

void ConditionsDeTir(Console& console, double mu, ParametresOrbitaux el, double& VitesseAbsolue,
                     double& AngleDeTir, double& Altitude, double& Azimut, double& Latitude,
                     double& Longitude, double& Instant) {
  Vecteur3 P, Q, W, R, V;
  RVDepuisParametres(mu, el, P, Q, W, R, V);

  Altitude = Norme(R);
  VitesseAbsolue = Norme(V);
  AngleDeTir = AngleAuDessusDeLHorizon(console, R, V) * 180 / pi;
  Instant = InstantDInjection(el, mu, R, V);

  double thetaG = AngleSideralDegres(Instant);
  double alpha = 0;
  if (AscensionDroite(R[1], R[2], alpha))
    Longitude = alpha * 180 / pi - thetaG;
  else
    console.line("   Cas singulier Longitude non calculee");

  Latitude = ArcSin(console, R[3] / Norme(R)) * 180 / pi;
  // sin(azimuth) = cos i / cos(latitude), from the spherical triangle of the
  // node, the point and the pole.
  Azimut = ArcSin(console, std::cos(el.i) / std::cos(Latitude * pi / 180)) * 57.2957795130823;
}
