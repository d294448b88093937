// The suite's planet model and orbit routines as fenetir calls them: with
// nothing printed, on J2000 days. The only place where fenetir reaches the
// planet model and the console-bound routines.
#pragma once

#include <string>

#include "fenetre_tir.h"
#include "parametres_orbitaux.h"

namespace orbitale {

// Gravitational parameter of the Sun used throughout fenetir, km^3/s^2: the
// value vorandel passes to the planet model and to its transfer, so that a
// cell agrees with vorandel for the same planets and dates.
inline constexpr double MuSoleilFenetir = 1.3271244e11;

// The state of planet `numero` (1 Mercure .. 8 Neptune, the order of
// NomsPlanetes) at the J2000 day `joursJ2000` (1901-2099), from the planet
// model as vorandel evaluates it for that instant typed DDMMYYYY and HHMMSS
// (to the nearest second: the state's joursJ2000 is that instant); the
// pole of the planet's equator comes with it (PoleEquateur).
EtatDate EtatsPlanete(int numero, double joursJ2000);

// Orbital elements of the heliocentric orbit through r (km) with velocity v
// (km/s) at the J2000 day `joursJ2000`, as vorandel prints them for its
// transfer (a km, e, i, w, W, fi in radians, tp J2000 day).
ParametresOrbitaux ElementsTransfert(const Vecteur3& r, const Vecteur3& v, double joursJ2000);

}  // namespace orbitale
