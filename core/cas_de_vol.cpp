// The flight case of a transfer from its orbit: direction, side and the
// apsides passed, read from the true anomalies at both ends.
#include "cas_de_vol.h"

#include <algorithm>
#include <cmath>

#include "constantes.h"

namespace orbitale {
namespace {

double Angle02Pi(double x) {
  x = std::fmod(x, DeuxPi);
  return x < 0 ? x + DeuxPi : x;
}

Vecteur3 Difference(const Vecteur3& a, const Vecteur3& b) {
  return Vecteur3(a[1] - b[1], a[2] - b[2], a[3] - b[3]);
}

Vecteur3 Vectoriel(const Vecteur3& a, const Vecteur3& b) {
  return Vecteur3(a[2] * b[3] - a[3] * b[2], a[3] * b[1] - a[1] * b[3], a[1] * b[2] - a[2] * b[1]);
}

double Scalaire(const Vecteur3& a, const Vecteur3& b) {
  return a[1] * b[1] + a[2] * b[2] + a[3] * b[3];
}

double Longueur(const Vecteur3& a) { return std::sqrt(Scalaire(a, a)); }

Vecteur3 Fois(double k, const Vecteur3& a) { return Vecteur3(k * a[1], k * a[2], k * a[3]); }

// Limit angle nuL of the branch of empty foci, rising transfer: the root of
// sin(nu + alpha1) = k (1 + eH cos nu) between alpha2 and pi - psi (the
// second root wins when both qualify); 0 when neither does.
double AngleLimiteMontee(double eH, double psi, double alpha1, double alpha2) {
  double k = 2 * eH / (eH * eH - 1);
  double A = std::sin(alpha1) - k * eH, B = std::cos(alpha1);
  double R = std::hypot(A, B);
  if (!(R > 0) || std::fabs(k / R) > 1) return 0;
  double phi1 = std::asin(std::clamp(A / R, -1.0, 1.0));
  double phi2 = std::asin(k / R);
  double nuL = 0;
  for (double nu : {phi2 - phi1, Pi - phi2 - phi1})
    if (alpha2 < nu && nu < Pi - psi) nuL = nu;
  return nuL;
}

}  // namespace

int CasDeVol(const Vecteur3& rd, const Vecteur3& ra, const Vecteur3& vDepart, double mu) {
  const double r1 = Longueur(rd), r2 = Longueur(ra);
  if (!(r1 > 0) || !(r2 > 0) || !(mu > 0) || r1 == r2) return 0;
  const Vecteur3 plan = Vectoriel(rd, ra);
  if (!(Longueur(plan) > 0)) return 0;

  // The orbit flown from rd: counterclockwise about +z, elliptic.
  const Vecteur3 h = Vectoriel(rd, vDepart);
  if (!(h[3] > 0)) return 0;
  const double v2 = Scalaire(vDepart, vDepart);
  const double a = 1 / (2 / r1 - v2 / mu);
  if (!(a > 0) || !std::isfinite(a)) return 0;
  const Vecteur3 ev =
      Difference(Fois((v2 - mu / r1) / mu, rd), Fois(Scalaire(rd, vDepart) / mu, vDepart));
  const double e = Longueur(ev);
  if (!(e > 0) || !(e < 1)) return 0;
  // The orbit must reach the arrival radius.
  if (r2 < a * (1 - e) * (1 - 1e-9) || r2 > a * (1 + e) * (1 + 1e-9)) return 0;

  // True anomalies in the orbit plane, counted from the perigee in the
  // direction of motion.
  const Vecteur3 hu = Fois(1 / Longueur(h), h);
  const Vecteur3 P = Fois(1 / e, ev), Q = Vectoriel(hu, P);
  const double f1 = Angle02Pi(std::atan2(Scalaire(rd, Q), Scalaire(rd, P)));
  const double f2 = Angle02Pi(std::atan2(Scalaire(ra, Q), Scalaire(ra, P)));
  const double balayage = Angle02Pi(f2 - f1);
  const double fin = f1 + balayage;  // arrival anomaly, f1 to f1 + 2 pi

  const bool montee = r2 > r1;
  const bool cote = balayage < Pi;  // s = +1
  const bool perigee = fin > DeuxPi;
  const bool apogee = (f1 < Pi && fin > Pi) || fin > 3 * Pi;
  const bool perigeeDAbord = f1 > Pi;  // first apsis met when both are passed

  if (montee && cote) {
    if (!perigee && !apogee) return 1;
    if (apogee && !perigee) return 3;
    if (!perigee || apogee) return 0;
    // Cases 2 and 4: where the empty focus lies on vorandel's branch.
    const double c = Longueur(Difference(ra, rd)) / 2;
    const double eH = c / (std::fabs(r2 - r1) / 2);
    const double psi = std::acos(1 / eH);
    const double theta = std::acos(std::clamp(Scalaire(rd, ra) / (r1 * r2), -1.0, 1.0));
    const double alpha1 =
        std::acos(std::clamp((4 * c * c + r1 * r1 - r2 * r2) / (4 * c * r1), -1.0, 1.0));
    const double alpha2 = (Pi - theta) - alpha1;
    const double nuPlus = 0.99 * (Pi - psi);
    const double nuL = AngleLimiteMontee(eH, psi, alpha1, alpha2);
    if (alpha1 < psi && nuL < nuPlus) {
      // Chord frame: x from rd toward ra, y toward the Sun's side, origin at
      // the middle of the chord; the empty focus of the ellipse is -2 a e.
      const Vecteur3 x = Fois(1 / (2 * c), Difference(ra, rd));
      const Vecteur3 y = Vectoriel(hu, x);
      const Vecteur3 milieu = Fois(0.5, Vecteur3(rd[1] + ra[1], rd[2] + ra[2], rd[3] + ra[3]));
      const Vecteur3 foyer = Difference(Fois(-2 * a, ev), milieu);
      const double X = Scalaire(foyer, x), Y = Scalaire(foyer, y);
      const double nu = std::atan2(Y, c - X);
      if (nu >= nuL && nu <= nuPlus) return 2;
    }
    return 4;
  }
  if (montee) {
    if (perigee && apogee) return perigeeDAbord ? 5 : 0;
    if (perigee) return 4;
    if (apogee) return 6;
    return 0;
  }
  if (cote) {
    if (perigee && apogee) return 0;
    if (perigee) return 7;
    if (apogee) return 9;
    return 8;
  }
  if (perigee && apogee) return perigeeDAbord ? 0 : 11;
  if (perigee) return 12;
  if (apogee) return 10;
  return 0;
}

}  // namespace orbitale
