// Classical orbital elements, and the conversions between them and a state
// vector (position and velocity).
#pragma once

#include <string>

#include "vecteurs.h"

class Console;

// Elements of an elliptic orbit. Angles in radians; tp is a J2000 day.
struct ParametresOrbitaux {
  double a = 0;   // semi-major axis (the caller's length unit)
  double e = 0;   // eccentricity
  double i = 0;   // inclination
  double w = 0;   // argument of perigee
  double W = 0;   // longitude of the ascending node
  double fi = 0;  // eccentric anomaly
  double tp = 0;  // next perigee passage, J2000 day
};

// Elements of the elliptic orbit through r with velocity V at the epoch
// (date, heure), around a body of gravitational parameter mu (r in L, V in
// L/s, mu in L^3/s^2). Writes "Orbite circulaire equatoriale",
// "Orbite circulaire non equatoriale" or "Orbite equatoriale non circulaire"
// for the degenerate geometries. A state without an orbital plane or without
// attraction (r null, V null or along r, mu <= 0) gives a null record dated
// at the epoch (tp = the J2000 day of date and heure); a state that is not
// elliptic keeps its a (negative or infinite) and e, and tp is the epoch.
void ParametresDepuisRV(Console& console, Vecteur3 r, Vecteur3 V, std::string date,
                        std::string heure, double mu, ParametresOrbitaux& P);

// Perifocal unit vectors P, Q, W, position r and velocity V of a body on the
// orbit `el` at its eccentric anomaly el.fi (0 <= e < 1). Nothing is
// checked: e >= 1 or a <= 0 give NaN or infinite components.
void RVDepuisParametres(double mu, ParametresOrbitaux el, Vecteur3& P, Vecteur3& Q, Vecteur3& W,
                        Vecteur3& r, Vecteur3& V);
