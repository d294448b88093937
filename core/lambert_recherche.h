// Search of the empty-focus angle nu whose ellipse flies from rd to ra in
// the imposed time T, case by case.
//
// The dispatchers try a fixed table of (case, interval of nu) attempts, in
// order, for the direction of the transfer (rising: r2 > r1, falling:
// r2 < r1) and its side s. An attempt succeeds when the scan of its interval
// meets T within 0.1 s and the candidate passes its checks: the anomalies
// fit the two vectors (VerifieAnomalies) and the positions rebuilt from the
// orbit are rd and ra (PositionsRetrouvees). When every attempt of the table
// fails, a complete search scans, for each case of the table, the whole
// branch [nu-, nu+] finely and refines every change of sign, taking the
// first candidate that passes the checks. Both checks can be turned off in
// EtatTransfert to measure the plain table method.
#pragma once

#include "lambert_transfert.h"
#include "messages.h"

namespace orbitale {

// Scans [nua, nub] in 50 steps for |T - t| < 0.1 s, narrowing to the first
// subinterval where T - t changes sign. Sets trouve and duree_calculee; on
// success a, e, E1, E2 and nu are those of the matching angle. A NaN flight
// time ends the scan; the narrowing stops once the subintervals are below
// the resolution of the reals.
void RechercheAngle(EtatTransfert& et, double nua, double nub);

// Rising (r2 > r1) and falling (r2 < r1) dispatchers. On success they call
// VitessesDeTir. Return et.trouve. The lines of ArcSin in AngleLimite go to
// `messages`.
bool CasMontee(Messages& messages, EtatTransfert& et);
bool CasDescente(Messages& messages, EtatTransfert& et);

// Half-width of the branch of empty foci that is searched: 0.99 of the
// angle of its asymptotes.
double NuPlus(const EtatTransfert& et);

}  // namespace orbitale
