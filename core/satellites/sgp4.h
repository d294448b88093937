// SGP4/SDP4: the analytic propagator of the NORAD element sets.
//
// The near-Earth theory (SGP4, period below 225 minutes) and the deep-space
// theory (SDP4: lunar and solar secular and long-period terms, and the 12-hour
// and 24-hour geopotential resonances integrated with a 720-minute step), with
// the WGS-72 constants the element sets are fitted with, in the "improved"
// mode of the 2006 revision: Greenwich sidereal time at epoch by IAU 1982,
// integrator restarted from epoch when the requested time is behind the last
// one or on the other side of the epoch, Lyddane choice on the perturbed
// inclination, the deep-space periodics applied to the perturbed elements.
//
// References: F. R. Hoots, R. L. Roehrich, "Models for propagation of NORAD
// element sets", Spacetrack Report #3 (1980); D. A. Vallado, P. Crawford,
// R. Hujsak, T. S. Kelso, "Revisiting Spacetrack Report #3", AIAA 2006-6753.
//
// Accuracy: reproduces the verification set of the 2006 revision (33 element
// sets, near-Earth and deep-space, 700 states) within 1e-5 km and 1e-8 km/s.
// The states are in the TEME frame (true equator, mean equinox of the date).
#pragma once

#include <cmath>
#include <cstdint>

#include "core/algebre/vecteurs.h"
#include "core/satellites/jeu_elements.h"

namespace orbitale {

// WGS-72, as the element sets are fitted with.
inline constexpr double RayonTerreWgs72 = 6378.135;  // km
inline constexpr double MuTerreWgs72 = 398600.8;     // km^3/s^2
inline constexpr double J2Wgs72 = 0.001082616;
inline constexpr double J3Wgs72 = -0.00000253881;
inline constexpr double J4Wgs72 = -0.00000165597;
// The theory's unit of time: xke = sqrt(mu / re^3), radians a minute (about
// 0.0743669), and the speed of one Earth radius a minute, km/s.
inline const double XkeWgs72 =
    60.0 / std::sqrt(RayonTerreWgs72 * RayonTerreWgs72 * RayonTerreWgs72 / MuTerreWgs72);
inline const double VitesseWgs72KmS = RayonTerreWgs72 * XkeWgs72 / 60.0;

// The codes of the 2006 revision (0 to 6), and one of ours (7).
enum class StatutSgp4 : std::uint8_t {
  Correct = 0,
  ExcentriciteMoyenne = 1,    // mean eccentricity out of [-0.001, 1) (drag has taken it there)
  MouvementMoyenNegatif = 2,  // mean motion zero or negative
  ExcentricitePerturbee = 3,  // deep space: perturbed eccentricity out of [0, 1]
  SemiLatusRectum = 4,        // semi-latus rectum negative
  SousOrbital = 5,            // epoch elements sub-orbital: not raised (the revision dropped it)
  Retombe = 6,                // radius below the Earth's equatorial radius: decayed
  InstantInvalide = 7,  // time not finite or over 100 years from epoch, or a result not finite
};

// Whether SGP4 gives a state with this status: Correct, or Retombe (the
// state is there, below the Earth's radius); none with the others.
constexpr bool DonneUnEtat(StatutSgp4 statut) {
  return statut == StatutSgp4::Correct || statut == StatutSgp4::Retombe;
}

// French text of a status, e.g. "excentricité moyenne hors de [-0,001 ; 1[".
const char* TexteStatutSgp4(StatutSgp4 statut);

// Integrator of the deep-space resonances: where it last stopped. A state
// that the caller keeps between calls lets the next call go on from there
// instead of from epoch; the results are identical either way.
struct IntegrateurResonance {
  double temps = 0;      // minutes from epoch (0: at epoch)
  double longitude = 0;  // resonance angle, radians
  double mouvement = 0;  // mean motion, radians a minute
  // The rates at that state, kept until it moves (they cost up to twenty
  // sines and cosines): dn/dt, dlambda/dt, d2n/dt2, per minute.
  bool derivees = false;
  double xndt = 0, xldot = 0, xnddt = 0;
};

// Everything that the element set fixes: the epoch and the constants of the
// theory (names of the 2006 revision, for reading beside the paper).
struct ModeleSgp4 {
  StatutSgp4 statut = StatutSgp4::Correct;  // of the initialization (propagation at epoch)
  bool espaceLointain = false;              // SDP4 (period of 225 minutes or more)
  double jourJulienEpoque = 0;              // epoch, UTC: Julian day at 0 h ...
  double fractionEpoque = 0;                // ... and fraction of that day

  // Mean elements at epoch (radians, radians a minute, Earth radii).
  double ecco = 0, inclo = 0, nodeo = 0, argpo = 0, mo = 0, no = 0, bstar = 0;
  double a = 0, gsto = 0;
  // Near-Earth secular and drag coefficients.
  bool isimp = false;
  double aycof = 0, con41 = 0, cc1 = 0, cc4 = 0, cc5 = 0, d2 = 0, d3 = 0, d4 = 0, delmo = 0,
         eta = 0, argpdot = 0, omgcof = 0, sinmao = 0, t2cof = 0, t3cof = 0, t4cof = 0, t5cof = 0,
         x1mth2 = 0, x7thm1 = 0, mdot = 0, nodedot = 0, xlcof = 0, xmcof = 0, nodecf = 0;
  // Deep space: resonance.
  int irez = 0;
  double d2201 = 0, d2211 = 0, d3210 = 0, d3222 = 0, d4410 = 0, d4422 = 0, d5220 = 0, d5232 = 0,
         d5421 = 0, d5433 = 0, dedt = 0, del1 = 0, del2 = 0, del3 = 0, didt = 0, dmdt = 0,
         dnodt = 0, domdt = 0, xfact = 0, xlamo = 0;
  // Deep space: lunar-solar long-period terms.
  double e3 = 0, ee2 = 0, peo = 0, pgho = 0, pho = 0, pinco = 0, plo = 0, se2 = 0, se3 = 0,
         sgh2 = 0, sgh3 = 0, sgh4 = 0, sh2 = 0, sh3 = 0, si2 = 0, si3 = 0, sl2 = 0, sl3 = 0,
         sl4 = 0, xgh2 = 0, xgh3 = 0, xgh4 = 0, xh2 = 0, xh3 = 0, xi2 = 0, xi3 = 0, xl2 = 0,
         xl3 = 0, xl4 = 0, zmol = 0, zmos = 0;
};

// The mean elements that SGP4 starts from, in the theory's own units: what an
// element set gives once its degrees and revolutions a day are converted, or
// what a caller that holds them already (in radians) passes directly.
struct ElementsSgp4 {
  double jourJulienEpoque = 0;                     // epoch, UTC: Julian day at 0 h ...
  double fractionEpoque = 0;                       // ... and fraction of that day
  double no = 0;                                   // Kozai mean motion, radians a minute
  double ecco = 0;                                 // eccentricity
  double inclo = 0, nodeo = 0, argpo = 0, mo = 0;  // radians
  double bstar = 0;                                // 1/Earth radii
};

// The element set's mean elements in those units: degrees times pi/180,
// revolutions a day divided by 1440/(2 pi).
ElementsSgp4 ElementsDuJeu(const JeuElements& jeu);

// The model of an element set. Its status is that of the propagation at
// epoch, as in the revision: an element set whose status is not Correct gives
// no state at any time (mean motion or eccentricity out of range, a
// semi-latus rectum negative at epoch, non-finite fields).
ModeleSgp4 InitialiserSgp4(const ElementsSgp4& elements);
ModeleSgp4 InitialiserSgp4(const JeuElements& jeu);  // InitialiserSgp4(ElementsDuJeu(jeu))

// A state: TEME position (km) and velocity (km/s), and the status. When the
// status is not Correct the vectors are zero, except for Retombe, where they
// hold the state computed below the surface.
struct EtatSgp4 {
  Vecteur3 position;
  Vecteur3 vitesse;
  StatutSgp4 statut = StatutSgp4::Correct;
};

// Deep space, a resonant set (irez 1 or 2): the mean anomaly (radians) and
// mean motion (radians a minute) that the resonance integration gives at t
// minutes from epoch, from the node and argument of perigee with their
// secular terms at t (as PropagerSgp4 forms them). Updates the integrator.
struct MoyensResonants {
  double mm = 0, nm = 0;
};
MoyensResonants ResonanceSgp4(const ModeleSgp4& modele, double t, double nodem, double argpm,
                              IntegrateurResonance& integrateur);

// Time limit either side of the epoch: 100 years, in minutes.
inline constexpr double MinutesSgp4Max = 100 * 365.25 * 1440;

// The state `minutes` minutes after the epoch (negative before). With an
// integrator the deep-space resonances go on from where it stopped and it is
// updated; without, they start from epoch.
EtatSgp4 PropagerSgp4(const ModeleSgp4& modele, double minutes,
                      IntegrateurResonance* integrateur = nullptr);

}  // namespace orbitale
