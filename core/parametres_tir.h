// Orbital elements from absolute launch conditions, and the result block that
// prints them.
//
// The launch point is given by its distance r from the centre of the body,
// its latitude phi and longitude lambda (east positive); the launch by the
// inertial speed V, the angle gamma above the local horizontal and the
// azimuth Az from north toward east. Angles are typed in degrees.
#pragma once

#include "parametres_orbitaux.h"

class Console;

// Elements of the orbit of a body launched at the J2000 day t. The launch
// meridian lies at the right ascension of the Greenwich sidereal angle at t
// plus lambda; the speed is inertial (no rotation of the body is added).
// The case lines of ParametresDepuisRV are written when they apply; P.tp is
// the next perigee passage after t.
void ParametresDepuisTir(Console& console, double mu, double t, double r, double V, double gamma,
                         double Az, double phi, double lambda, ParametresOrbitaux& P);

// A launch at perigee: when V is at least the circular speed at r and gamma,
// as typed, is exactly 0, the launch point is the perigee, and P.tp (dated one
// period later by ParametresDepuisRV) is brought back to the launch. A perigee
// date of magnitude below 1e-8 day becomes 0.
void CorrigeTirAuPerigee(double mu, double r, double V, double gamma, ParametresOrbitaux& P);

// True when the launch conditions give an ellipse (mu > 0, r > 0, V below
// the escape speed, a non-null angular momentum). Otherwise writes why and
// "   Pas de parametres orbitaux pour ces conditions de tir", and returns false.
bool VerifieTirElliptique(Console& console, double mu, double r, double V, double gamma);

// The result block of the elements, from the blank line before the semi-major
// axis to the perigee date, in the console's real form. The semi-major axis
// takes 11 columns when mu is 1e9 or more (a heliocentric orbit), 7 below.
void EcrireParametresTir(Console& console, double mu, const ParametresOrbitaux& P);

// The whole results of a launch at the J2000 day t: the check of
// VerifieTirElliptique, then ParametresDepuisTir, CorrigeTirAuPerigee and
// EcrireParametresTir.
void ResultatsDuTir(Console& console, double mu, double t, double r, double V, double gamma,
                    double Az, double phi, double lambda);
