// Geometry of a two-point (Lambert) transfer around the Sun.
//
// Every ellipse with the Sun as one focus that passes through the departure
// point rd and the arrival point ra has its second, empty, focus on one
// branch of a hyperbola whose foci are rd and ra: the difference of the
// distances from the empty focus to the two points equals r2 - r1. The
// empty focus is described by its polar angle nu on that branch, seen from
// the point of larger radius; each nu gives one ellipse (a, e), and Kepler's
// equation gives its flight time from rd to ra on a chosen pair of
// half-orbits (the flight case, 1 to 12).
//
// All the operations work on one record of the transfer, EtatTransfert.
// Distances in km, times in s, velocities in km/s, angles in radians.
// The Sun's gravitational parameter is MuSoleilTransfert, and pi is Pi48,
// as the search was written.
#pragma once

#include "constantes.h"
#include "messages.h"
#include "vecteurs.h"

namespace orbitale {

struct EtatTransfert {
  // Given by the dialog.
  Vecteur3 rd, ra;        // departure and arrival positions, km
  double T = 0;           // imposed flight time, s
  Vecteur3 vplanete_dep;  // velocity of the departure planet (null for a point)
  Vecteur3 vplanete_arr;  // velocity of the arrival planet (null for a point)

  // GeometrieTransfert.
  double theta = 0;               // angle between rd and ra, 0 to pi
  Vecteur3 n;                     // unit normal of the plane, third component >= 0
  int s = 1;                      // +1: motion sweeps theta; -1: it sweeps 2 pi - theta
  double c = 0;                   // half the chord
  double aH = 0, eH = 0, pH = 0;  // hyperbola of the empty foci
  double psi = 0;                 // half-angle of its asymptotes
  double alpha1 = 0, alpha2 = 0;  // angles of the triangle Sun-rd-ra at rd and ra

  double nuL = 0;  // AngleLimite

  // Last evaluation.
  double nu = 0;          // angle of the empty focus
  double a = 0, e = 0;    // EllipsePourAngle
  double E1 = 0, E2 = 0;  // DureeDeVol, on the case's half-orbits, 0 to 2 pi

  // Search and result.
  int cas = 0;
  bool trouve = false;
  double duree_calculee = 0;
  Vecteur3 VDEPART, VARRIVEE;    // VitessesDeTir
  Vecteur3 vitinfdep, vitinfar;  // VitessesInfinies

  // The two checks added to the plain method (see recherche.h). Both are on
  // in the program; the coverage measurement turns them off to compare.
  bool controlePositions = true;
  bool rechercheComplete = true;
};

double RayonDepart(const EtatTransfert& et);
double RayonArrivee(const EtatTransfert& et);

// theta, n, s, c, the hyperbola of empty foci and the angles alpha1, alpha2.
// Points aligned with the Sun (theta within 0.001 of 0 or pi) get the
// warning "Theorie non applicable:trajectoire non unique", line left open.
void GeometrieTransfert(Messages& messages, EtatTransfert& et);

// True when the plane of the transfer is defined: rd x ra is not null
// (neither point at the Sun, and the points not exactly aligned with it).
bool PlanDefini(const EtatTransfert& et);

// True when the method applies: the plane is defined and r1 differs from
// r2. Otherwise GeometrieTransfert leaves the hyperbola and the angles
// alpha1, alpha2 at zero and no dispatcher is called.
bool TransfertCalculable(const EtatTransfert& et);

// a and e of the ellipse whose empty focus is at angle nu.
void EllipsePourAngle(EtatTransfert& et, double nu);

// Flight time of case `cas` on the ellipse (et.a, et.e); leaves E1 and E2 on
// the case's half-orbits.
double DureeDeVol(EtatTransfert& et, int cas);

// Unit vector toward the perigee rebuilt from rd, ra, E1, E2 (its length
// departs from 1 when E1, E2 do not fit the two points). False when the
// anomalies give no direction (sin E1 = sin E2 = 0).
bool VecteurPerigee(const EtatTransfert& et, Vecteur3& P);

// The anomalies fit the two vectors: |P| = 1 within 0.0001.
bool VerifieAnomalies(const EtatTransfert& et);

// The positions rebuilt from a, e, P, Q = n x P, E1 and E2 equal rd and ra
// (relative 1e-6): the half-orbits and the direction of motion are right.
bool PositionsRetrouvees(const EtatTransfert& et);

// Limit angle nuL of the cases 2, 6, 7 and 10.
void AngleLimite(Messages& messages, EtatTransfert& et);

// VDEPART and VARRIVEE on the transfer orbit.
void VitessesDeTir(EtatTransfert& et);

// Hyperbolic excess velocities at both ends.
void VitessesInfinies(EtatTransfert& et);

// Flight time of the parabola from rd to ra in the direction of motion
// (Euler's equation). Every elliptic transfer takes longer; every flight
// time beyond it is met by exactly one ellipse of less than one revolution.
double DureeParabolique(const EtatTransfert& et);

}  // namespace orbitale
