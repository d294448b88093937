// Launch geometry: the absolute (inertial) launch conditions that put a body
// on an elliptic orbit at the point its elements give.
#pragma once

#include "parametres_orbitaux.h"

class Console;

// True for the elements ConditionsDeTir can use: a > 0 and 0 <= e < 1.
bool ParametresElliptiques(const ParametresOrbitaux& el);

// Launch conditions at the point of eccentric anomaly el.fi of the orbit el
// (a in km, angles in radians, tp the J2000 day of the first perigee passage
// wanted), around a body of gravitational parameter mu (km^3/s^2):
//  - VitesseAbsolue: inertial speed, km/s;
//  - AngleDeTir: angle of the velocity above the local horizontal, degrees,
//    never negative (a climbing and a descending body get the same angle);
//  - Altitude: distance from the centre of the body, km;
//  - Azimut: azimuth of the inertial velocity from north toward east,
//    degrees, -90 to 90 (a northbound and a southbound pass look alike);
//  - Latitude, Longitude: degrees; the longitude is east of Greenwich at the
//    instant and not reduced (-450 to 270);
//  - Instant: J2000 day of the injection, the last passage at the point
//    before tp (one full period before tp for a launch at perigee).
// A point on the polar axis has no longitude: the routine writes
// "   Cas singulier Longitude non calculee" and leaves Longitude unchanged.
// The elements must satisfy ParametresElliptiques.
void ConditionsDeTir(Console& console, double mu, ParametresOrbitaux el, double& VitesseAbsolue,
                     double& AngleDeTir, double& Altitude, double& Azimut, double& Latitude,
                     double& Longitude, double& Instant);
