// Temporary stand-in for orbitale::ResoudreLambert, linked only while the
// suite's own solver (core/lambert_izzo.cpp) is not in the tree. It solves
// the same problem by the universal-variable formulation (Bate, Mueller and
// White, "Fundamentals of Astrodynamics", 1971, chapter 5): bisection on
// z = (change of eccentric anomaly)^2 of the flight-time equation
//   sqrt(mu) t = x^3 S(z) + A sqrt(y(z)),  y = r1 + r2 + A (z S - 1) / sqrt(C),
// monotonic in z for N = 0; for N >= 1 the flight time has one minimum on
// ((2 pi N)^2, (2 pi (N + 1))^2), found by golden section, and a root on each
// side of it. Slow but robust; not meant to stay.
#include <cmath>

#include "lambert_izzo.h"

namespace orbitale {
namespace {

constexpr double DeuxPi = 6.283185307179586;

double Scalaire(const Vecteur3& a, const Vecteur3& b) {
  return a[1] * b[1] + a[2] * b[2] + a[3] * b[3];
}
double Longueur(const Vecteur3& a) { return std::sqrt(Scalaire(a, a)); }

void Stumpff(double z, double& C, double& S) {
  if (z > 1e-6) {
    double s = std::sqrt(z);
    C = (1 - std::cos(s)) / z;
    S = (s - std::sin(s)) / (s * z);
  } else if (z < -1e-6) {
    double s = std::sqrt(-z);
    C = (std::cosh(s) - 1) / -z;
    S = (std::sinh(s) - s) / (s * -z);
  } else {
    C = 0.5 - z / 24 + z * z / 720;
    S = 1.0 / 6 - z / 120 + z * z / 5040;
  }
}

struct Geometrie {
  double r1 = 0, r2 = 0, A = 0, mu = 0;
};

// y(z); false when y <= 0 (no orbit for this z).
bool Y(const Geometrie& g, double z, double& y) {
  double C, S;
  Stumpff(z, C, S);
  if (!(C > 0)) return false;
  y = g.r1 + g.r2 + g.A * (z * S - 1) / std::sqrt(C);
  return y > 0;
}

// Flight time at z, s; -1 when y <= 0.
double Temps(const Geometrie& g, double z) {
  double y;
  if (!Y(g, z, y)) return -1;
  double C, S;
  Stumpff(z, C, S);
  double x = std::sqrt(y / C);
  return (x * x * x * S + g.A * std::sqrt(y)) / std::sqrt(g.mu);
}

// Root of Temps(z) = t on [lo, hi] where Temps - t changes sign; Temps < 0
// (y <= 0) counts as too short.
double Racine(const Geometrie& g, double t, double lo, double hi, bool croissant) {
  for (int k = 0; k < 200 && hi - lo > 1e-14 * (1 + std::fabs(lo)); ++k) {
    double m = 0.5 * (lo + hi);
    double tm = Temps(g, m);
    bool tropCourt = tm < t;
    if (tropCourt == croissant)
      lo = m;
    else
      hi = m;
  }
  return 0.5 * (lo + hi);
}

// z of least flight time on the N-revolution interval.
double ZMinimal(const Geometrie& g, int N) {
  double lo = DeuxPi * N, hi = DeuxPi * (N + 1);
  lo = lo * lo * (1 + 1e-12);
  hi = hi * hi * (1 - 1e-12);
  const double or_ = 0.6180339887498949;
  double a = lo, b = hi;
  double c = b - or_ * (b - a), d = a + or_ * (b - a);
  double tc = Temps(g, c), td = Temps(g, d);
  for (int k = 0; k < 200 && b - a > 1e-12 * b; ++k) {
    if (tc < td) {
      b = d;
      d = c;
      td = tc;
      c = b - or_ * (b - a);
      tc = Temps(g, c);
    } else {
      a = c;
      c = d;
      tc = td;
      d = a + or_ * (b - a);
      td = Temps(g, d);
    }
  }
  return 0.5 * (a + b);
}

bool Prepare(const ProblemeLambert& p, Geometrie& g, StatutLambert& statut) {
  g.r1 = Longueur(p.r1);
  g.r2 = Longueur(p.r2);
  g.mu = p.mu;
  statut = StatutLambert::EntreeInvalide;
  if (!(g.r1 > 0) || !(g.r2 > 0) || !(p.duree > 0) || !std::isfinite(p.duree) || !(p.mu > 0) ||
      !std::isfinite(p.mu) || p.revolutions < 0)
    return false;
  const Vecteur3 h(p.r1[2] * p.r2[3] - p.r1[3] * p.r2[2], p.r1[3] * p.r2[1] - p.r1[1] * p.r2[3],
                   p.r1[1] * p.r2[2] - p.r1[2] * p.r2[1]);
  double cosNu = Scalaire(p.r1, p.r2) / (g.r1 * g.r2);
  if (Longueur(h) <= 1e-14 * g.r1 * g.r2) {
    statut = StatutLambert::PlanIndefini;
    return false;
  }
  bool court = (h[3] >= 0) != p.retrograde;
  g.A = (court ? 1 : -1) * std::sqrt(g.r1 * g.r2 * (1 + cosNu));
  statut = StatutLambert::Solution;
  return true;
}

}  // namespace

SolutionLambert ResoudreLambert(const ProblemeLambert& p) {
  SolutionLambert s;
  Geometrie g;
  if (!Prepare(p, g, s.statut)) return s;
  double z;
  if (p.revolutions == 0) {
    double hi = DeuxPi * DeuxPi * (1 - 1e-12);
    double lo = -DeuxPi * DeuxPi;
    while (Temps(g, lo) > p.duree && lo > -1e9) lo *= 2;
    z = Racine(g, p.duree, lo, hi, true);
  } else {
    double zm = ZMinimal(g, p.revolutions);
    if (Temps(g, zm) > p.duree) {
      s.statut = StatutLambert::PasDeSolution;
      return s;
    }
    double lo = DeuxPi * p.revolutions, hi = DeuxPi * (p.revolutions + 1);
    lo = lo * lo * (1 + 1e-12);
    hi = hi * hi * (1 - 1e-12);
    // Larger z (more eccentric-anomaly travel, smaller orbit) for the left
    // branch.
    z = p.branche == BrancheLambert::Gauche ? Racine(g, p.duree, zm, hi, true)
                                            : Racine(g, p.duree, lo, zm, false);
  }
  double y;
  if (!Y(g, z, y)) {
    s.statut = StatutLambert::NonConvergence;
    return s;
  }
  double f = 1 - y / g.r1, gg = g.A * std::sqrt(y / g.mu), gp = 1 - y / g.r2;
  for (int k = 1; k <= 3; ++k) {
    s.v1[k] = (p.r2[k] - f * p.r1[k]) / gg;
    s.v2[k] = (gp * p.r2[k] - p.r1[k]) / gg;
  }
  s.x = z;
  s.statut = StatutLambert::Solution;
  return s;
}

int RevolutionsMaximales(const ProblemeLambert& p) {
  Geometrie g;
  StatutLambert statut;
  if (!Prepare(p, g, statut)) return 0;
  int N = 0;
  while (N < 10000 && Temps(g, ZMinimal(g, N + 1)) <= p.duree) ++N;
  return N;
}

}  // namespace orbitale
