// The flight case of a two-point transfer among the twelve of vorandel.
//
// vorandel sorts the elliptic transfers of less than one revolution, flown
// counterclockwise about the ecliptic pole (+z), by three facts:
//  - the direction: rising when the arrival radius r2 exceeds the departure
//    radius r1, falling when r2 < r1;
//  - the side s: +1 when the arc sweeps the angle theta < 180 deg between the
//    two radius vectors, -1 when it sweeps 360 deg - theta;
//  - the apsides the arc passes between departure and arrival.
//
//   case  direction  s   apsides passed
//    1    rising    +1   none
//    2    rising    +1   perigee (empty focus at nu >= nuL, see below)
//    3    rising    +1   apogee
//    4    rising    +1   perigee (empty focus at nu < nuL)
//    4    rising    -1   perigee
//    5    rising    -1   perigee, then apogee
//    6    rising    -1   apogee
//    7    falling   +1   perigee
//    8    falling   +1   none
//    9    falling   +1   apogee
//   10    falling   -1   apogee
//   11    falling   -1   apogee, then perigee
//   12    falling   -1   perigee
//
// Cases 2 and 4 (rising, s = +1, perigee passed) are the same flight; vorandel
// tells them apart by where its search meets the transfer on the branch of
// empty foci: the hyperbola with foci rd and ra, on which the empty focus F'
// of every ellipse through rd and ra about the Sun lies, |F'rd| - |F'ra| =
// r2 - r1. nu is the polar angle of F' seen from ra, counted from the
// direction of rd toward the side of the Sun. Case 2 is searched first on
// [nuL, 0.99 (pi - psi)] when alpha1 < psi, where psi is the half-angle of
// the asymptotes (cos psi = |r2 - r1| / |ra - rd|), alpha1 the angle of the
// triangle Sun-rd-ra at rd, and nuL the root of
//   sin(nu + alpha1) = k (1 + eH cos nu),  eH = |ra - rd| / |r2 - r1|,
//   k = 2 eH / (eH^2 - 1),
// that lies between alpha2 (the angle of the triangle at ra) and pi - psi;
// a transfer found there is case 2, one outside it case 4.
#pragma once

#include "vecteurs.h"

namespace orbitale {

// The flight case (1 to 12) of the transfer that leaves rd with the
// heliocentric velocity vDepart and reaches ra within one revolution.
//
// Given:
//   rd, ra   departure and arrival positions, km (any frame whose +z is the
//            pole about which vorandel's transfers turn: the ecliptic pole)
//   vDepart  velocity on the transfer orbit at rd, km/s
//   mu       gravitational parameter of the central body, km^3/s^2
// Returned:
//   1 to 12  as in the table above;
//   0        when the transfer is none of vorandel's: not an ellipse
//            (a parabola or a hyperbola), flown clockwise about +z (or in a
//            plane that contains the z axis), equal radii (neither rising
//            nor falling), the points aligned with the Sun (no plane), or
//            an orbit that never reaches the radius of ra.
// The arc classified runs from rd to the first passage by the direction of
// ra: vorandel's cases are arcs of less than one revolution, and a transfer
// of N >= 1 revolutions is none of them (the caller knows N, this function
// does not).
int CasDeVol(const Vecteur3& rd, const Vecteur3& ra, const Vecteur3& vDepart, double mu);

}  // namespace orbitale
