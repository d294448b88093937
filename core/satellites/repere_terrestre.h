// From the TEME frame of SGP4 to the rotating Earth: Greenwich mean sidereal
// time (IAU 1982), the Earth-fixed frame, and geodetic coordinates on the
// WGS-84 ellipsoid.
//
// Approximations, each below the accuracy of an element set (about 1 km):
// polar motion is neglected (the Earth-fixed frame is the pseudo-fixed frame
// of the true equator, rotated by the mean sidereal time: the TEME of
// Vallado et al. 2006 rotated about its z axis), and UT1 is taken equal to
// UTC (|UT1 - UTC| < 0.9 s, in which the Earth turns a point of the equator
// by 0.42 km).
#pragma once

#include "core/algebre/vecteurs.h"

namespace orbitale {

// WGS-84 ellipsoid.
inline constexpr double DemiGrandAxeWgs84 = 6378.137;  // km
inline constexpr double AplatissementWgs84 = 1.0 / 298.257223563;

// Greenwich mean sidereal time, IAU 1982 (Aoki et al. 1982), in radians,
// [0, 2 pi), at the UT1 Julian day jourJulien + fraction (any split: e.g.
// the Julian day at 0 h and the fraction of the day). Agrees with ERFA's
// eraGmst82 to 1e-12 rad.
double TempsSideralGreenwich82(double jourJulien, double fraction);

// The turn of the Earth at the UT1 Julian day jourJulien + fraction: cosine
// and sine of the sidereal time above, and its rate omega, rad/s (the
// formula's own derivative, 7.2921158553e-5 rad/s).
struct RotationTerre82 {
  double cosinus = 1;
  double sinus = 0;
  double vitesse = 0;
};
RotationTerre82 RotationTerreUt1(double jourJulien, double fraction);

// Position (km) and velocity (km/s) in the Earth-fixed frame.
struct EtatTerrestre {
  Vecteur3 position;
  Vecteur3 vitesse;
};

// A TEME state (km, km/s) at the UT1 Julian day jourJulien + fraction, in the
// Earth-fixed frame: rotated by the sidereal time, the velocity relative to
// the rotating Earth (the rotation's share, omega x r, taken away, omega
// being the rate of the sidereal time above, 7.2921158553e-5 rad/s).
EtatTerrestre TerrestreDepuisTeme(const Vecteur3& position, const Vecteur3& vitesse,
                                  double jourJulien, double fraction);
// The same with the turn of the Earth already formed (RotationTerreUt1).
EtatTerrestre TerrestreDepuisTeme(const Vecteur3& position, const Vecteur3& vitesse,
                                  const RotationTerre82& rotation);

// Geodetic coordinates: latitude in [-pi/2, pi/2] and longitude in (-pi, pi]
// (east positive), radians; height above the ellipsoid, km.
struct PointGeodesique {
  double latitude = 0;
  double longitude = 0;
  double altitude = 0;
};

// The geodetic coordinates on WGS-84 of an Earth-fixed position (km).
// Bowring's iteration on the parametric latitude (Bowring 1976), carried to
// convergence: the point lies on the ellipsoid's normal to 1e-12 km. On the
// polar axis, latitude +-pi/2 and longitude 0. Agrees with ERFA's eraGc2gd
// to 1e-12 rad and 1e-9 km from a few hundred km below the surface out to
// the Moon's distance (deeper, ERFA's closed form is the less exact).
PointGeodesique GeodesiqueWgs84(const Vecteur3& position);

// The Earth-fixed position (km) of geodetic coordinates on WGS-84 (radians,
// km above the ellipsoid): the inverse of GeodesiqueWgs84, in closed form.
Vecteur3 PositionWgs84(const PointGeodesique& point);

}  // namespace orbitale
