#include "lambert_transfert.h"

#include <cmath>

#include "kepler.h"

namespace orbitale {

namespace {

Vecteur3 PoleJ2000() { return Vecteur3(0, 0, 1); }

// ArcSin reports an argument beyond +-1 by 0.000001 or more and has no
// meaningful result for it.
bool HorsDomaineArcSin(double x) {
  double ax = std::fabs(x);
  return !(ax < 0.999999) && !(std::fabs(ax - 1) < 0.000001);
}

// A = B - C.
Vecteur3 Difference(Vecteur3 B, Vecteur3 C) {
  Vecteur3 moinsC, A;
  MultiplieScalaire(-1, C, moinsC);
  SommeVecteurs(B, moinsC, A);
  return A;
}

// k1 A + k2 B.
Vecteur3 Combinaison(double k1, Vecteur3 A, double k2, Vecteur3 B) {
  Vecteur3 u, v, w;
  MultiplieScalaire(k1, A, u);
  MultiplieScalaire(k2, B, v);
  SommeVecteurs(u, v, w);
  return w;
}

// How a flight case forms the mean-anomaly difference from E1, E2 in [0, pi]
// and on which half-orbit it puts each end.
enum class Formule { Montee, PerigeeSeul, ApogeeSeul, PerigeeApogee, Descente, ApogeePerigee };

struct Cas {
  Formule formule;
  bool departRetour;   // E1 stored as 2 pi - E1 (the body falls toward perigee)
  bool arriveeRetour;  // E2 stored as 2 pi - E2
};

// Cases 1 to 12.
constexpr Cas TableCas[12] = {
    {Formule::Montee, false, false},        {Formule::PerigeeSeul, true, false},
    {Formule::ApogeeSeul, false, true},     {Formule::PerigeeSeul, true, false},
    {Formule::PerigeeApogee, true, true},   {Formule::ApogeeSeul, false, true},
    {Formule::PerigeeSeul, true, false},    {Formule::Descente, true, true},
    {Formule::ApogeeSeul, false, true},     {Formule::ApogeeSeul, false, true},
    {Formule::ApogeePerigee, false, false}, {Formule::PerigeeSeul, true, false},
};

double EcartAnomalieMoyenne(Formule f, double E1, double E2, double e) {
  switch (f) {
    case Formule::Montee: return (E2 - E1) - e * (std::sin(E2) - std::sin(E1));
    case Formule::PerigeeSeul: return (E1 + E2) - e * (std::sin(E1) + std::sin(E2));
    case Formule::ApogeeSeul: return (DeuxPi48 - E1 - E2) + e * (std::sin(E1) + std::sin(E2));
    case Formule::PerigeeApogee: return (DeuxPi48 + E1 - E2) - e * (std::sin(E1) - std::sin(E2));
    case Formule::Descente: return (E1 - E2) - e * (std::sin(E1) - std::sin(E2));
    case Formule::ApogeePerigee: return (DeuxPi48 - E1 + E2) + e * (std::sin(E1) - std::sin(E2));
  }
  return 0;
}

// Position at eccentric anomaly E on the ellipse (a, e) of perifocal axes P, Q.
Vecteur3 PositionSurOrbite(double a, double e, Vecteur3 P, Vecteur3 Q, double E) {
  return Combinaison(a * (std::cos(E) - e), P, a * std::sqrt(1 - e * e) * std::sin(E), Q);
}

// Velocity at eccentric anomaly E (mean motion nm).
Vecteur3 VitesseSurOrbite(double a, double e, double nm, Vecteur3 P, Vecteur3 Q, double E) {
  double k = 1 - e * std::cos(E);
  double cP = -nm * std::sin(E) * a / k;
  double cQ = nm * std::cos(E) * std::sqrt(1 - e * e) * a / k;
  return Combinaison(cP, P, cQ, Q);
}

bool EcartRelatifFaible(Vecteur3 calcule, Vecteur3 attendu) {
  return Norme(Difference(calcule, attendu)) < 1e-6 * Norme(attendu);
}

}  // namespace

double RayonDepart(const EtatTransfert& et) { return Norme(et.rd); }
double RayonArrivee(const EtatTransfert& et) { return Norme(et.ra); }

bool TransfertCalculable(const EtatTransfert& et) {
  return PlanDefini(et) && RayonDepart(et) != RayonArrivee(et);
}

void GeometrieTransfert(Messages& messages, EtatTransfert& et) {
  double r1 = RayonDepart(et), r2 = RayonArrivee(et);
  et.theta = AngleVecteurs(messages, et.rd, et.ra);
  if (et.theta < 0.001 || std::fabs(Pi48 - et.theta) < 0.001)
    messages.Ecrire("Theorie non applicable:trajectoire non unique");

  Vecteur3 normale;
  ProduitVectoriel(et.rd, et.ra, normale);
  VecteurUnitaire(normale, et.n);
  et.s = 1;
  if (ProduitScalaire(et.n, PoleJ2000()) < 0) {
    MultiplieScalaire(-1, et.n, et.n);
    et.s = -1;
  }

  et.c = Norme(Difference(et.ra, et.rd)) / 2;
  // Without a plane, or with equal radii (the branch of empty foci
  // degenerates into a straight line), the hyperbola is not defined.
  if (!TransfertCalculable(et)) return;
  et.aH = std::fabs(r2 - r1) / 2;
  et.eH = et.c / et.aH;
  et.pH = (et.eH * et.eH - 1) * et.aH;
  et.psi = ArcCos(1 / et.eH);
  // Law of cosines in the triangle Sun-rd-ra, whose side rd-ra is 2c.
  et.alpha1 = ArcCos(((4 * et.c * et.c + r1 * r1 - r2 * r2) / 4) / et.c / r1);
  et.alpha2 = (Pi48 - et.theta) - et.alpha1;
}

bool PlanDefini(const EtatTransfert& et) {
  Vecteur3 normale;
  ProduitVectoriel(et.rd, et.ra, normale);
  return Norme(normale) > 0;
}

void EllipsePourAngle(EtatTransfert& et, double nu) {
  double r1 = RayonDepart(et), r2 = RayonArrivee(et);
  bool montee = r2 > r1;
  et.nu = nu;
  // Plane frame: x along the chord, rd at (-c, 0), ra at (c, 0). The branch
  // of empty foci surrounds the point of larger radius; rho is the distance
  // from that point to the empty focus (X, Y).
  double rho = et.pH / (et.eH * std::cos(nu) + 1);
  double X = montee ? et.c - rho * std::cos(nu) : -et.c + rho * std::cos(nu);
  double Y = rho * std::sin(nu);
  // Sum of the distances to the two foci at rd: 2a.
  et.a = (std::sqrt((X + et.c) * (X + et.c) + Y * Y) + r1) / 2;
  // The Sun, at distance r2 from ra, on the side of the chord given by s.
  double beta = et.s == 1 ? et.alpha2 : -et.alpha2;
  double xs = et.c - r2 * std::cos(beta), ys = r2 * std::sin(beta);
  double distanceFoyers = std::sqrt((xs - X) * (xs - X) + (ys - Y) * (ys - Y));
  et.e = (distanceFoyers / 2) / et.a;
}

double DureeDeVol(EtatTransfert& et, int cas) {
  double r1 = RayonDepart(et), r2 = RayonArrivee(et);
  double E1 = AnomalieExcentriqueDuRayon(r1, et.a, et.e);
  double E2 = AnomalieExcentriqueDuRayon(r2, et.a, et.e);
  double secondesParRadian = std::sqrt(et.a / MuSoleilTransfert) * et.a;  // 1 / mean motion
  const Cas& k = TableCas[cas - 1];
  double deltaM = EcartAnomalieMoyenne(k.formule, E1, E2, et.e);
  et.E1 = k.departRetour ? DeuxPi48 - E1 : E1;
  et.E2 = k.arriveeRetour ? DeuxPi48 - E2 : E2;
  return deltaM * secondesParRadian;
}

bool VecteurPerigee(const EtatTransfert& et, Vecteur3& P) {
  // sin E2 rd - sin E1 ra = D P, since the Q components cancel.
  double D =
      (std::sin(et.E2) * (std::cos(et.E1) - et.e) - std::sin(et.E1) * (std::cos(et.E2) - et.e)) *
      et.a;
  if (D == 0 || !std::isfinite(D)) return false;
  P = Combinaison(std::sin(et.E2) / D, et.rd, -std::sin(et.E1) / D, et.ra);
  return true;
}

bool VerifieAnomalies(const EtatTransfert& et) {
  Vecteur3 P;
  return VecteurPerigee(et, P) && std::fabs(Norme(P) - 1) < 0.0001;
}

bool PositionsRetrouvees(const EtatTransfert& et) {
  Vecteur3 P, Q;
  if (!VecteurPerigee(et, P)) return false;
  ProduitVectoriel(et.n, P, Q);
  return EcartRelatifFaible(PositionSurOrbite(et.a, et.e, P, Q, et.E1), et.rd) &&
         EcartRelatifFaible(PositionSurOrbite(et.a, et.e, P, Q, et.E2), et.ra);
}

void AngleLimite(Messages& messages, EtatTransfert& et) {
  bool montee = RayonArrivee(et) > RayonDepart(et);
  double gamma = montee ? et.alpha1 : et.alpha2;
  double delta = montee ? et.alpha2 : et.alpha1;
  double k = (2 * et.eH) / (et.eH * et.eH - 1);
  double A = std::sin(gamma) - k * et.eH;
  double B = std::cos(gamma);
  double R = std::sqrt(A * A + B * B);
  double phi1 = ArcSin(messages, A / R);
  double phi2 = ArcSin(messages, k / R);
  // An arc sine out of its domain (reported by ArcSin) gives no limit
  // angle: nuL keeps its value.
  if (HorsDomaineArcSin(A / R) || HorsDomaineArcSin(k / R)) return;
  double nu1 = phi2 - phi1;
  double nu2 = Pi48 - phi2 - phi1;
  double borne = Pi48 - et.psi;
  if (delta < nu1 && nu1 < borne) et.nuL = nu1;
  if (delta < nu2 && nu2 < borne) et.nuL = nu2;
}

void VitessesDeTir(EtatTransfert& et) {
  Vecteur3 P, Q;
  VecteurPerigee(et, P);
  ProduitVectoriel(et.n, P, Q);
  double nm = std::sqrt(MuSoleilTransfert / (et.a * et.a * et.a));
  et.VDEPART = VitesseSurOrbite(et.a, et.e, nm, P, Q, et.E1);
  et.VARRIVEE = VitesseSurOrbite(et.a, et.e, nm, P, Q, et.E2);
}

void VitessesInfinies(EtatTransfert& et) {
  et.vitinfdep = Difference(et.VDEPART, et.vplanete_dep);
  et.vitinfar = Difference(et.VARRIVEE, et.vplanete_arr);
}

double DureeParabolique(const EtatTransfert& et) {
  double r1 = RayonDepart(et), r2 = RayonArrivee(et);
  double corde = Norme(Difference(et.ra, et.rd));
  // The longer way round (s = -1, beyond pi) adds the second term.
  double signe = et.s == 1 ? -1 : 1;
  double grand = std::pow(r1 + r2 + corde, 1.5);
  double petit = std::pow(std::fmax(r1 + r2 - corde, 0), 1.5);
  return (grand + signe * petit) / (6 * std::sqrt(MuSoleilTransfert));
}

}  // namespace orbitale
