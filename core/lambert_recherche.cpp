#include "lambert_recherche.h"

#include <cmath>
#include <span>

namespace orbitale {

namespace {

constexpr int Subdivisions = 50;
constexpr double ToleranceDuree = 0.1;  // s
// Each narrowing divides the interval by 50; after a dozen of them it is
// below the spacing of the reals and collapses to one angle, where no change
// of sign remains. The bound guards the narrowing anyway (at a jump of the
// flight time it must end without a match) and never cuts a solution.
constexpr int ResserrementsMax = 40;
// Grid of the complete search over [nu-, nu+].
constexpr int PointsRechercheComplete = 4000;

// Bounds of the search intervals.
enum class Borne { NuL, MoinsNuL, Alpha1, MoinsAlpha1, Alpha2, MoinsAlpha2, NuPlus, NuMoins };

struct Essai {
  int cas;
  bool avecAngleLimite;  // condition: alpha < psi, then AngleLimite and nuL < nu+
  Borne debut, fin;
};

// The attempts of each dispatcher, in order. s = +1: the transfer sweeps the
// angle theta between the two points (less than pi); s = -1: 2 pi - theta.
constexpr Essai MonteePetitArc[] = {{2, true, Borne::NuL, Borne::NuPlus},
                                    {1, false, Borne::Alpha2, Borne::NuPlus},
                                    {4, false, Borne::Alpha2, Borne::NuPlus},
                                    {3, false, Borne::NuMoins, Borne::Alpha2}};
constexpr Essai MonteeGrandArc[] = {{6, true, Borne::NuMoins, Borne::MoinsNuL},
                                    {5, false, Borne::NuMoins, Borne::MoinsAlpha2},
                                    {4, false, Borne::MoinsAlpha2, Borne::NuPlus}};
constexpr Essai DescentePetitArc[] = {{7, true, Borne::NuL, Borne::NuPlus},
                                      {8, false, Borne::Alpha1, Borne::NuPlus},
                                      {9, false, Borne::NuMoins, Borne::Alpha2}};
constexpr Essai DescenteGrandArc[] = {{10, true, Borne::NuMoins, Borne::MoinsNuL},
                                      {11, false, Borne::NuMoins, Borne::MoinsAlpha1},
                                      {12, false, Borne::MoinsAlpha1, Borne::NuPlus}};

double ValeurBorne(const EtatTransfert& et, Borne b) {
  switch (b) {
    case Borne::NuL: return et.nuL;
    case Borne::MoinsNuL: return -et.nuL;
    case Borne::Alpha1: return et.alpha1;
    case Borne::MoinsAlpha1: return -et.alpha1;
    case Borne::Alpha2: return et.alpha2;
    case Borne::MoinsAlpha2: return -et.alpha2;
    case Borne::NuPlus: return NuPlus(et);
    case Borne::NuMoins: return -NuPlus(et);
  }
  return 0;
}

double DureePourAngle(EtatTransfert& et, double nu) {
  EllipsePourAngle(et, nu);
  return DureeDeVol(et, et.cas);
}

bool Accepte(EtatTransfert& et, double t) {
  if (!(std::fabs(et.T - t) < ToleranceDuree)) return false;
  et.duree_calculee = t;
  et.trouve = true;
  return true;
}

// The candidate left by RechercheAngle passes the checks.
bool CandidatValide(const EtatTransfert& et) {
  return et.trouve && VerifieAnomalies(et) && (!et.controlePositions || PositionsRetrouvees(et));
}

// Condition of the attempts of cases 2, 6, 7 and 10: the angle at the point
// of smaller radius is within the asymptotes, and the limit angle inside
// the searched branch.
bool ConditionAngleLimite(Messages& messages, EtatTransfert& et) {
  bool montee = RayonArrivee(et) > RayonDepart(et);
  double alpha = montee ? et.alpha1 : et.alpha2;
  if (!(alpha < et.psi)) return false;
  AngleLimite(messages, et);
  return et.nuL < NuPlus(et);
}

bool EssaiTableau(Messages& messages, EtatTransfert& et, const Essai& essai) {
  if (essai.avecAngleLimite && !ConditionAngleLimite(messages, et)) return false;
  et.cas = essai.cas;
  RechercheAngle(et, ValeurBorne(et, essai.debut), ValeurBorne(et, essai.fin));
  et.trouve = CandidatValide(et);
  return et.trouve;
}

// Scans the whole branch for case `cas` and refines every change of sign of
// T - t until a candidate passes the checks.
bool RechercheCompleteCas(EtatTransfert& et, int cas) {
  et.cas = cas;
  double nuMax = NuPlus(et);
  double pas = 2 * nuMax / PointsRechercheComplete;
  double nuPrecedent = -nuMax;
  double ecartPrecedent = et.T - DureePourAngle(et, nuPrecedent);
  for (int i = 1; i <= PointsRechercheComplete; ++i) {
    double nu = -nuMax + i * pas;
    double ecart = et.T - DureePourAngle(et, nu);
    bool changement = ecart * ecartPrecedent < 0 || std::fabs(ecartPrecedent) < ToleranceDuree ||
                      std::fabs(ecart) < ToleranceDuree;
    if (changement) {
      RechercheAngle(et, nuPrecedent, nu);
      if (CandidatValide(et)) return true;
    }
    nuPrecedent = nu;
    ecartPrecedent = ecart;
  }
  et.trouve = false;
  return false;
}

bool Dispatcher(Messages& messages, EtatTransfert& et, std::span<const Essai> essais) {
  et.trouve = false;
  for (const Essai& essai : essais)
    if (EssaiTableau(messages, et, essai)) break;
  if (!et.trouve && et.rechercheComplete)
    for (const Essai& essai : essais)
      if (RechercheCompleteCas(et, essai.cas)) break;
  if (!et.trouve) return false;

  VitessesDeTir(et);
  return true;
}

}  // namespace

double NuPlus(const EtatTransfert& et) { return (Pi48 - et.psi) * 0.99; }

void RechercheAngle(EtatTransfert& et, double nua, double nub) {
  et.trouve = false;
  for (int resserrement = 0; resserrement <= ResserrementsMax; ++resserrement) {
    double pas = (nub - nua) / Subdivisions;
    bool signeChange = false;
    for (int i = 1; i <= Subdivisions && !signeChange; ++i) {
      double t0 = DureePourAngle(et, nua + (i - 1) * pas);
      if (std::isnan(t0) || Accepte(et, t0)) return;
      double t1 = DureePourAngle(et, nua + i * pas);
      if (std::isnan(t1) || Accepte(et, t1)) return;
      if ((et.T - t1) * (et.T - t0) < 0) {
        nub = nua + i * pas;
        nua = nub - pas;
        signeChange = true;
      }
    }
    if (!signeChange) return;
  }
}

bool CasMontee(Messages& messages, EtatTransfert& et) {
  if (et.s == 1) return Dispatcher(messages, et, MonteePetitArc);
  return Dispatcher(messages, et, MonteeGrandArc);
}

bool CasDescente(Messages& messages, EtatTransfert& et) {
  if (et.s == 1) return Dispatcher(messages, et, DescentePetitArc);
  return Dispatcher(messages, et, DescenteGrandArc);
}

}  // namespace orbitale
