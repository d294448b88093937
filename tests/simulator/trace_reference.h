// An independent ground track, for checking orbiscope's points: written
// from the textbook formulas, sharing no code with the program.
//
// Kepler's equation E - e sin E = M is solved by bisection on [0, 2 pi] in
// long double until the bracket stops shrinking (every e from 0 to 1
// converges; about 64 halvings), the position follows from the perifocal
// unit vectors P and Q of the orbit (Vallado, Fundamentals of Astrodynamics,
// sect. 2.6), the Earth-fixed frame turns by the Greenwich angle
// theta0 + 2 pi t / 86164.1 s, and longitude and latitude come from atan2
// and asin. The sidereal angle at the perigee passage uses ERFA's calendar
// for the J2000 day and the suite's linear rule, 280.46 degrees at J2000 plus
// 360.9856474 degrees a day.
#pragma once

#include <erfa.h>
#include <erfam.h>

#include <cmath>
#include <numbers>

namespace reference {

constexpr long double Pi = std::numbers::pi_v<long double>;

struct Point {
  double longitude;  // degrees, (-180, 180]
  double latitude;   // degrees
};

// Greenwich sidereal angle of the suite, in degrees, at a date and hour.
inline double AngleSideral(int annee, int mois, int jour, int h, int mn, int s) {
  double djm0 = 0, djm = 0;
  if (eraCal2jd(annee, mois, jour, &djm0, &djm) != 0) return NAN;
  const double joursJ2000 = djm0 + djm - ERFA_DJ00 + (h + mn / 60.0 + s / 3600.0) / 24;
  const double angle = std::fmod(360.9856474 * joursJ2000 + 280.45692, 360);
  return angle < 0 ? angle + 360 : angle;
}

// Eccentric anomaly in [0, 2 pi) of a mean anomaly in radians.
inline long double AnomalieExcentrique(long double M, long double e) {
  M = std::fmod(M, 2 * Pi);
  if (M < 0) M += 2 * Pi;
  long double bas = 0, haut = 2 * Pi;  // E - e sin E grows from 0 to 2 pi
  for (;;) {
    const long double milieu = (bas + haut) / 2;
    if (milieu <= bas || milieu >= haut) return milieu;
    (milieu - e * std::sin(milieu) < M ? bas : haut) = milieu;
  }
}

// The point below the satellite t seconds after the perigee passage; a in
// km, angles in degrees, theta0 the sidereal angle then in degrees.
inline Point PointSousSatellite(double a, double e, double i, double w, double W, double theta0,
                                double t) {
  const long double mu = 398600, jourSideral = 86164.1L, rad = Pi / 180;
  const long double n = std::sqrt(mu / ((long double)a * a * a));
  const long double E = AnomalieExcentrique(n * t, e);
  // Perifocal coordinates.
  const long double xp = a * (std::cos(E) - e);
  const long double yp = a * std::sqrt(1 - (long double)e * e) * std::sin(E);
  // P towards the perigee, Q 90 degrees ahead in the orbit's plane.
  const long double cw = std::cos(w * rad), sw = std::sin(w * rad);
  const long double cW = std::cos(W * rad), sW = std::sin(W * rad);
  const long double ci = std::cos(i * rad), si = std::sin(i * rad);
  const long double P[3] = {cW * cw - sW * sw * ci, sW * cw + cW * sw * ci, sw * si};
  const long double Q[3] = {-cW * sw - sW * cw * ci, -sW * sw + cW * cw * ci, cw * si};
  long double r[3];
  for (int k = 0; k < 3; ++k) r[k] = xp * P[k] + yp * Q[k];
  // Into the frame that turns with the Earth.
  const long double theta = theta0 * rad + 2 * Pi * t / jourSideral;
  const long double x = std::cos(theta) * r[0] + std::sin(theta) * r[1];
  const long double y = -std::sin(theta) * r[0] + std::cos(theta) * r[1];
  const long double norme = std::sqrt(x * x + y * y + r[2] * r[2]);
  return {double(std::atan2(y, x) / rad), double(std::asin(r[2] / norme) / rad)};
}

// How far apart two points are, in degrees of arc on the sphere.
inline double Ecart(double lon1, double lat1, double lon2, double lat2) {
  const double rad = std::numbers::pi / 180;
  const double s = std::sin((lat2 - lat1) * rad / 2), c = std::sin((lon2 - lon1) * rad / 2);
  const double h = s * s + std::cos(lat1 * rad) * std::cos(lat2 * rad) * c * c;
  return 2 * std::asin(std::sqrt(std::min(1.0, h))) / rad;
}

}  // namespace reference
