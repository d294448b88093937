#include "core/satellites/repere_terrestre.h"

#include <cmath>

#include "core/base/constantes.h"
#include "core/temps/calendrier.h"

namespace orbitale {

double TempsSideralGreenwich82(double jourJulien, double fraction) {
  // GMST = 24110.54841 s + 8640184.812866 s T + 0.093104 s T^2 - 6.2e-6 s T^3
  // at 0 h UT1, plus the sidereal share of the day: written for the instant
  // itself, the day's own UT1 seconds take the place of the whole-day
  // multiple of the rate, so the large part of T never multiplies.
  const double t = ((jourJulien - JourJulienJ2000) + fraction) / 36525.0;
  // Seconds of UT1 since 0 h, from each part's fraction of a day (Julian
  // days begin at 12 h, so 0 h is at .5).
  const double jour = std::fmod(jourJulien, 1.0) + std::fmod(fraction, 1.0) - 0.5;
  const double secondes =
      24110.54841 + (8640184.812866 + (0.093104 - 6.2e-6 * t) * t) * t + SecondesParJour * jour;
  double angle = std::fmod(secondes / SecondesParJour * DeuxPi, DeuxPi);
  if (angle < 0) angle += DeuxPi;
  return angle;
}

RotationTerre82 RotationTerreUt1(double jourJulien, double fraction) {
  const double theta = TempsSideralGreenwich82(jourJulien, fraction);
  // The rate of that angle, rad/s: one turn a UT1 day plus the sidereal
  // gain of the formula (1.0027379...), which includes the precession.
  const double t = ((jourJulien - JourJulienJ2000) + fraction) / 36525.0;
  const double gain =
      (8640184.812866 + (2 * 0.093104 - 3 * 6.2e-6 * t) * t) / (36525.0 * SecondesParJour);
  return {std::cos(theta), std::sin(theta), DeuxPi / SecondesParJour * (1 + gain)};
}

EtatTerrestre TerrestreDepuisTeme(const Vecteur3& position, const Vecteur3& vitesse,
                                  double jourJulien, double fraction) {
  return TerrestreDepuisTeme(position, vitesse, RotationTerreUt1(jourJulien, fraction));
}

EtatTerrestre TerrestreDepuisTeme(const Vecteur3& position, const Vecteur3& vitesse,
                                  const RotationTerre82& r) {
  const double c = r.cosinus, s = r.sinus, omega = r.vitesse;
  EtatTerrestre e;
  e.position =
      Vecteur3(c * position[1] + s * position[2], -s * position[1] + c * position[2], position[3]);
  e.vitesse = Vecteur3(c * vitesse[1] + s * vitesse[2] + omega * e.position[2],
                       -s * vitesse[1] + c * vitesse[2] - omega * e.position[1], vitesse[3]);
  return e;
}

PointGeodesique GeodesiqueWgs84(const Vecteur3& r) {
  const double a = DemiGrandAxeWgs84;
  const double f = AplatissementWgs84;
  const double b = a * (1 - f);
  const double e2 = f * (2 - f);                // first eccentricity squared
  const double ep2 = e2 / ((1 - f) * (1 - f));  // second eccentricity squared
  const double x = r[1], y = r[2], z = r[3];
  const double p = std::hypot(x, y);
  PointGeodesique g;
  if (p < 1e-12 * a) {
    // On the axis: a pole (or the centre, given the north pole's latitude).
    g.latitude = z < 0 ? -Pi / 2 : Pi / 2;
    g.longitude = 0;
    g.altitude = std::fabs(z) - b;
    return g;
  }
  g.longitude = std::atan2(y, x);
  // Bowring: from the parametric latitude beta, the geodetic latitude
  // tan(phi) = (z + e'^2 b sin^3 beta) / (p - e^2 a cos^3 beta), and back
  // tan(beta) = (1 - f) tan(phi). Converges in 2 or 3 turns.
  double beta = std::atan2(z, (1 - f) * p);
  double phi = 0;
  for (int k = 0; k < 20; ++k) {
    const double sb = std::sin(beta), cb = std::cos(beta);
    const double nouveau = std::atan2(z + ep2 * b * sb * sb * sb, p - e2 * a * cb * cb * cb);
    const double ecart = std::fabs(nouveau - phi);
    phi = nouveau;
    beta = std::atan2((1 - f) * std::sin(phi), std::cos(phi));
    if (ecart < 1e-15) break;
  }
  const double sp = std::sin(phi), cp = std::cos(phi);
  const double n = a / std::sqrt(1 - e2 * sp * sp);
  // Height along the normal, well conditioned at every latitude.
  g.latitude = phi;
  g.altitude = p * cp + z * sp - a * a / n;
  return g;
}

Vecteur3 PositionWgs84(const PointGeodesique& g) {
  // The normal through the point meets the polar axis at N (1 - e^2) below
  // the centre's plane; N is the radius of curvature in the prime vertical.
  const double e2 = AplatissementWgs84 * (2 - AplatissementWgs84);
  const double sp = std::sin(g.latitude), cp = std::cos(g.latitude);
  const double n = DemiGrandAxeWgs84 / std::sqrt(1 - e2 * sp * sp);
  return Vecteur3((n + g.altitude) * cp * std::cos(g.longitude),
                  (n + g.altitude) * cp * std::sin(g.longitude), (n * (1 - e2) + g.altitude) * sp);
}

}  // namespace orbitale
