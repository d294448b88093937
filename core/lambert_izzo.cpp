// Lambert's problem by Izzo's method (Celestial Mechanics and Dynamical
// Astronomy 121, 2015). Notation of the paper: c the chord, s the
// semi-perimeter (r1 + r2 + c) / 2, lambda^2 = 1 - c/s, T = sqrt(2 mu / s^3) t
// the non-dimensional time, x the unknown, y = sqrt(1 - lambda^2 (1 - x^2)).
#include "lambert_izzo.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orbitale {

namespace {

constexpr double PiExact = 3.14159265358979323846;

Vecteur3 Vectoriel(const Vecteur3& a, const Vecteur3& b) {
  return {a[2] * b[3] - a[3] * b[2], a[3] * b[1] - a[1] * b[3], a[1] * b[2] - a[2] * b[1]};
}
Vecteur3 Fois(double k, const Vecteur3& a) { return {k * a[1], k * a[2], k * a[3]}; }
Vecteur3 Plus(const Vecteur3& a, const Vecteur3& b) {
  return {a[1] + b[1], a[2] + b[2], a[3] + b[3]};
}
Vecteur3 Moins(const Vecteur3& a, const Vecteur3& b) {
  return {a[1] - b[1], a[2] - b[2], a[3] - b[3]};
}
// Euclidean norm, scaled so that it neither overflows nor underflows.
double Longueur(const Vecteur3& a) { return std::hypot(a[1], a[2], a[3]); }
bool Fini(const Vecteur3& a) {
  return std::isfinite(a[1]) && std::isfinite(a[2]) && std::isfinite(a[3]);
}

// The geometry of one problem in Izzo's variables.
struct Geometrie {
  double lambda = 0;     // signed: negative when the transfer angle exceeds pi
  double unMoinsL2 = 0;  // 1 - lambda^2 = c / s, without cancellation
  double T = 0;          // non-dimensional time
  double r1 = 0, r2 = 0, c = 0, s = 0;
  double sigma = 0;             // sqrt(1 - rho^2), rho = (r1 - r2) / c
  Vecteur3 ir1, ir2, it1, it2;  // radial and tangential unit vectors at both ends
};

enum class Preparation { Prete, EntreeInvalide, PlanIndefini };

Preparation Preparer(const ProblemeLambert& p, Geometrie& g) {
  if (!Fini(p.r1) || !Fini(p.r2) || !std::isfinite(p.duree) || !std::isfinite(p.mu) ||
      !(p.duree > 0) || !(p.mu > 0) || p.revolutions < 0)
    return Preparation::EntreeInvalide;
  g.r1 = Longueur(p.r1);
  g.r2 = Longueur(p.r2);
  if (!(g.r1 > 0) || !(g.r2 > 0) || !std::isfinite(g.r1) || !std::isfinite(g.r2))
    return Preparation::EntreeInvalide;
  g.ir1 = Fois(1 / g.r1, p.r1);
  g.ir2 = Fois(1 / g.r2, p.r2);
  Vecteur3 h = Vectoriel(g.ir1, g.ir2);  // sin(theta) times the unit normal
  double sinTheta = Longueur(h);
  if (!(sinTheta > 1e-14)) return Preparation::PlanIndefini;
  Vecteur3 ih = Fois(1 / sinTheta, h);

  g.c = Longueur(Moins(p.r2, p.r1));
  g.s = (g.r1 + g.r2 + g.c) / 2;
  // lambda^2 = 1 - c/s = r1 r2 (1 + cos theta) / (2 s^2), and
  // 1 + cos theta = |ir1 + ir2|^2 / 2: no cancellation near theta = pi.
  g.lambda = std::sqrt(g.r1 * g.r2) * Longueur(Plus(g.ir1, g.ir2)) / (2 * g.s);
  g.unMoinsL2 = g.c / g.s;
  // 1 - rho^2 = (c^2 - (r1 - r2)^2) / c^2 = r1 r2 |ir1 - ir2|^2 / c^2.
  g.sigma = std::sqrt(g.r1 * g.r2) * Longueur(Moins(g.ir1, g.ir2)) / g.c;
  if (g.sigma > 1) g.sigma = 1;

  // The short way is counterclockwise about ih. Prograde motion (about +z)
  // takes it when ih points up, the long way (lambda < 0) otherwise.
  if (ih[3] < 0) {
    g.lambda = -g.lambda;
    g.it1 = Vectoriel(g.ir1, ih);
    g.it2 = Vectoriel(g.ir2, ih);
  } else {
    g.it1 = Vectoriel(ih, g.ir1);
    g.it2 = Vectoriel(ih, g.ir2);
  }
  if (p.retrograde) {
    g.lambda = -g.lambda;
    g.it1 = Fois(-1, g.it1);
    g.it2 = Fois(-1, g.it2);
  }
  g.T = std::sqrt(2 * p.mu / g.s) / g.s * p.duree;
  // Beyond these non-dimensional times the root leaves the doubles: below
  // 1e-30 x passes 1e30 and the powers of dT/dx underflow (speeds 1e30 times
  // the natural speed sqrt(mu/s)); above 1e20 a single revolution has 1 + x
  // below 1e-13, not resolved next to -1.
  if (!std::isfinite(g.s) || !(g.T >= 1e-30 && g.T <= 1e20)) return Preparation::EntreeInvalide;
  return Preparation::Prete;
}

// The non-dimensional time T(x) and its first three derivatives.
struct Duree {
  double T, d1, d2, d3;
};

// The function G(q) = sum over k of C(2k, k) / 4^k q^k / (k + 3/2) and its
// first three derivatives. With q = sin^2(u), 2 q^(3/2) G(q) = 2u - sin 2u
// (for q < 0, q = -sinh^2(u), it is sinh 2u - 2u): Lagrange's time as a
// series, exact at the parabola (G(0) = 2/3). Used for |q| <= 0.1 and x > 0
// (u = alpha/2 below pi/2, the branch of the arc sine).
struct SerieG {
  double G, d1, d2, d3;
};

SerieG Serie(double q) {
  SerieG r{0, 0, 0, 0};
  double ck = 1;  // C(2k, k) / 4^k
  // q^k, q^(k-1), q^(k-2) and q^(k-3), each zero until k reaches it.
  double p0 = 1, p1 = 0, p2 = 0, p3 = 0;
  // Terms of G''' shrink as k^3 |q|^k; 40 terms cover |q| <= 0.1 to the
  // last bit, and the loop ends earlier once a term no longer counts.
  for (int k = 0; k < 40; ++k) {
    double t = ck / (k + 1.5);
    r.G += t * p0;
    r.d1 += k * t * p1;
    r.d2 += k * (k - 1) * t * p2;
    double terme = k * (k - 1) * (k - 2) * t * p3;
    r.d3 += terme;
    if (k >= 3 && std::fabs(terme) <= 1e-17 * std::fabs(r.d3)) break;
    p3 = p2;
    p2 = p1;
    p1 = p0;
    p0 *= q;
    ck *= (2 * k + 1.0) / (2 * k + 2.0);
  }
  return r;
}

// x - lambda y and y - lambda x, whose cancellations (x lambda > 0) are taken
// out with y^2 - lambda^2 x^2 = 1 - lambda^2.
double Eta(double x, double y, double lambda, double unMoinsL2) {
  if (x * lambda > 0)
    return unMoinsL2 * (x * x * (1 + lambda * lambda) - lambda * lambda) / (x + lambda * y);
  return x - lambda * y;
}
double YMoinsLambdaX(double x, double y, double lambda, double unMoinsL2) {
  if (x * lambda > 0) return unMoinsL2 / (y + lambda * x);
  return y - lambda * x;
}

double YDe(double x, double lambda, double unMoinsL2) {
  return std::sqrt(unMoinsL2 + lambda * lambda * x * x);
}

Duree DureeDeVol(double x, double lambda, double unMoinsL2, int N) {
  double q = (1 - x) * (1 + x);  // 1 - x^2
  double y = YDe(x, lambda, unMoinsL2);
  double l2 = lambda * lambda, l3 = l2 * lambda;
  Duree d;
  if (N == 0 && x > 0 && std::fabs(q) <= 0.1) {
    // T = G(q) - lambda^3 G(lambda^2 q), with dq/dx = -2x.
    SerieG a = Serie(q), b = Serie(l2 * q);
    double l5 = l3 * l2, l7 = l5 * l2, l9 = l7 * l2;
    double g1 = a.d1 - l5 * b.d1, g2 = a.d2 - l7 * b.d2, g3 = a.d3 - l9 * b.d3;
    d.T = a.G - l3 * b.G;
    d.d1 = -2 * x * g1;
    d.d2 = -2 * g1 + 4 * x * x * g2;
    d.d3 = 12 * x * g2 - 8 * x * x * x * g3;
    return d;
  }
  double eta = Eta(x, y, lambda, unMoinsL2);
  double ymlx = YMoinsLambdaX(x, y, lambda, unMoinsL2);
  if (q > 0) {
    // Ellipse: x = cos(alpha/2), and psi = (alpha - beta)/2 in [0, pi] with
    // cos psi = x y + lambda (1 - x^2), sin psi = sqrt(1 - x^2) (y - lambda x).
    double sq = std::sqrt(q);
    double psi = std::atan2(sq * ymlx, x * y + lambda * q);
    d.T = ((psi + N * PiExact) / sq - eta) / q;
  } else {
    // Hyperbola: sinh psi = sqrt(x^2 - 1) (y - lambda x).
    double sq = std::sqrt(-q);
    double psi = std::asinh(sq * ymlx);
    d.T = (psi / sq - eta) / q;
  }
  double y3 = y * y * y, y5 = y3 * y * y;
  d.d1 = (3 * d.T * x - 2 + 2 * l3 * x / y) / q;
  d.d2 = (3 * d.T + 5 * x * d.d1 + 2 * unMoinsL2 * l3 / y3) / q;
  d.d3 = (7 * x * d.d2 + 8 * d.d1 - 6 * unMoinsL2 * l3 * l2 * x / y5) / q;
  return d;
}

// The x of the shortest N-revolution time (N >= 1), by Halley's iteration on
// dT/dx = 0, kept inside (0, 1): dT/dx is -2 at x = 0 and grows without
// bound toward x = 1.
struct Minimum {
  double x, T;
  bool converge;
};

Minimum DureeMinimale(double lambda, double unMoinsL2, int N) {
  double lo = 0, hi = 1, x = 0;
  for (int it = 0; it < 60; ++it) {
    Duree d = DureeDeVol(x, lambda, unMoinsL2, N);
    if (d.d1 < 0)
      lo = x;
    else
      hi = x;
    double suivant = x - 2 * d.d1 * d.d2 / (2 * d.d2 * d.d2 - d.d1 * d.d3);
    if (!(suivant > lo && suivant < hi)) suivant = (lo + hi) / 2;
    if (std::fabs(suivant - x) <= 1e-13 || hi - lo <= 1e-15) {
      return {suivant, DureeDeVol(suivant, lambda, unMoinsL2, N).T, true};
    }
    x = suivant;
  }
  return {x, 0, false};
}

// Householder's third-order iteration on T(x) = T, from x0, inside the bracket
// (lo, hi) of the root (hi may be infinite). T(x) decreases on the bracket
// when `decroissante`, increases otherwise.
struct Racine {
  double x;
  int iterations;
  bool converge;
};

Racine Householder(double T, double x0, double lo, double hi, bool decroissante, double lambda,
                   double unMoinsL2, int N, double tolerance) {
  auto dansIntervalle = [&](double v) { return v > lo && v < hi; };
  auto milieu = [&]() { return std::isfinite(hi) ? (lo + hi) / 2 : std::max(2 * lo, lo + 1); };
  double x = dansIntervalle(x0) ? x0 : milieu();
  for (int it = 1; it <= 60; ++it) {
    Duree d = DureeDeVol(x, lambda, unMoinsL2, N);
    double f = d.T - T;
    if (f == 0) return {x, it, true};
    if ((f > 0) == decroissante)
      lo = x;
    else
      hi = x;
    double f2 = f * f, d1s = d.d1 * d.d1;
    double suivant = x - f * (d1s - f * d.d2 / 2) / (d.d1 * (d1s - f * d.d2) + d.d3 * f2 / 6);
    // A step below the tolerance ends the iteration: the fourth-order
    // convergence leaves the new x at the resolution of the reals.
    if (std::fabs(suivant - x) <= tolerance * std::max(1.0, std::fabs(x)))
      return {suivant, it, true};
    if (!dansIntervalle(suivant)) suivant = milieu();
    if (!(hi - lo > 0)) return {suivant, it, true};
    x = suivant;
  }
  return {x, 60, false};
}

}  // namespace

SolutionLambert ResoudreLambert(const ProblemeLambert& p) {
  SolutionLambert sol;
  Geometrie g;
  switch (Preparer(p, g)) {
    case Preparation::EntreeInvalide: sol.statut = StatutLambert::EntreeInvalide; return sol;
    case Preparation::PlanIndefini: sol.statut = StatutLambert::PlanIndefini; return sol;
    case Preparation::Prete: break;
  }
  const int N = p.revolutions;
  const double l = g.lambda, l2 = l * l, T = g.T;
  // 1 - lambda, 1 - lambda^3 and 1 - lambda^5 without cancellation near 1.
  double unMoinsL = l > 0 ? g.unMoinsL2 / (1 + l) : 1 - l;
  // T at x = 0 (a = s/2, the minimum-energy ellipse) and at the parabola.
  double T00 = std::atan2(std::sqrt(g.unMoinsL2), l) + l * std::sqrt(g.unMoinsL2);

  Racine r{0, 0, false};
  if (N == 0) {
    double T1 = 2.0 / 3 * unMoinsL * (1 + l + l2);
    double x0;
    if (T >= T00)
      x0 = std::pow(T00 / T, 2.0 / 3) - 1;
    else if (T < T1)
      x0 = 2.5 * T1 * (T1 - T) / (T * unMoinsL * (1 + l + l2 + l2 * l + l2 * l2)) + 1;
    else
      x0 = std::exp(std::log(2.0) * std::log(T / T00) / std::log(T1 / T00)) - 1;
    r = Householder(T, x0, -1, std::numeric_limits<double>::infinity(), true, l, g.unMoinsL2, 0,
                    1e-9);
  } else {
    // Both roots straddle the x of the shortest time; when T is not below
    // T(0) (> the shortest, reached for some x > 0), x = 0 separates them.
    double Tzero = T00 + N * PiExact;
    double xmin = 0;
    if (T < Tzero) {
      Minimum m = DureeMinimale(l, g.unMoinsL2, N);
      if (!m.converge) {
        sol.statut = StatutLambert::NonConvergence;
        return sol;
      }
      if (T < m.T) {
        sol.statut = StatutLambert::PasDeSolution;
        return sol;
      }
      xmin = m.x;
    }
    if (p.branche == BrancheLambert::Gauche) {
      double a = std::pow((N + 1) * PiExact / (8 * T), 2.0 / 3);
      r = Householder(T, (a - 1) / (a + 1), -1, xmin, true, l, g.unMoinsL2, N, 1e-11);
    } else {
      double b = std::pow(8 * T / (N * PiExact), 2.0 / 3);
      r = Householder(T, (b - 1) / (b + 1), xmin, 1, false, l, g.unMoinsL2, N, 1e-11);
    }
  }
  sol.iterations = r.iterations;
  if (!r.converge || !std::isfinite(r.x)) {
    sol.statut = StatutLambert::NonConvergence;
    return sol;
  }

  // Velocities (Izzo's section 2): radial and tangential components at both
  // ends, gamma = sqrt(mu s / 2), rho = (r1 - r2) / c.
  double x = r.x, y = YDe(x, l, g.unMoinsL2);
  double gamma = std::sqrt(p.mu * g.s / 2);
  double rho = (g.r1 - g.r2) / g.c;
  double lymx = -Eta(x, y, l, g.unMoinsL2);  // lambda y - x
  double lypx = l * y + x;
  double vr1 = gamma * (lymx - rho * lypx) / g.r1;
  double vr2 = -gamma * (lymx + rho * lypx) / g.r2;
  double vt = gamma * g.sigma * (y + l * x);
  Vecteur3 v1 = Plus(Fois(vr1, g.ir1), Fois(vt / g.r1, g.it1));
  Vecteur3 v2 = Plus(Fois(vr2, g.ir2), Fois(vt / g.r2, g.it2));
  if (!Fini(v1) || !Fini(v2)) {
    sol.statut = StatutLambert::EntreeInvalide;
    return sol;
  }
  sol.statut = StatutLambert::Solution;
  sol.v1 = v1;
  sol.v2 = v2;
  sol.x = x;
  return sol;
}

int RevolutionsMaximales(const ProblemeLambert& p) {
  Geometrie g;
  if (Preparer(p, g) != Preparation::Prete) return 0;
  // T(x) >= N pi (1 - x^2)^(-3/2) >= N pi, and T(0) <= N pi + pi: the largest
  // N is floor(T / pi) or one less.
  double borne = std::floor(g.T / PiExact);
  if (borne >= 1073741824.0) return 1073741824;
  int N = static_cast<int>(borne);
  if (N == 0) return 0;
  double T00 = std::atan2(std::sqrt(g.unMoinsL2), g.lambda) + g.lambda * std::sqrt(g.unMoinsL2);
  if (g.T >= T00 + N * PiExact) return N;
  Minimum m = DureeMinimale(g.lambda, g.unMoinsL2, N);
  return (m.converge && g.T >= m.T) ? N : N - 1;
}

}  // namespace orbitale
