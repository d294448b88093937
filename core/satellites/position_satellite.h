// Where a satellite of an element set is at a time: the SGP4 state in TEME,
// and the point under it on the WGS-84 ellipsoid (see sgp4.h and
// repere_terrestre.h for the models and their approximations).
#pragma once

#include "core/satellites/jeu_elements.h"
#include "core/satellites/repere_terrestre.h"
#include "core/satellites/sgp4.h"

namespace orbitale {

struct PositionSatellite {
  double minutes = 0;     // since the epoch of the element set
  double jourJulien = 0;  // the instant, UTC: Julian day at 0 h of the epoch ...
  double fraction = 0;    // ... plus this many days (any size)
  EtatSgp4 etat;          // TEME, km and km/s, and the SGP4 status
  PointGeodesique sol;    // latitude, longitude (radians), height (km); zero unless Correct
};

// The position `minutes` after the epoch (integrator: see PropagerSgp4).
PositionSatellite PositionA(const JeuElements& jeu, const ModeleSgp4& modele, double minutes,
                            IntegrateurResonance* integrateur = nullptr);

// Minutes from the epoch of an element set to the UTC Julian day
// jourJulien + fraction.
double MinutesDepuisEpoque(const JeuElements& jeu, double jourJulien, double fraction);

// The same from an epoch given as the Julian day at 0 h and its fraction
// (the rounding of every caller, scalar or batch, is this one's).
inline double MinutesEntre(double jourJulienEpoque, double fractionEpoque, double jourJulien,
                           double fraction) {
  return ((jourJulien - jourJulienEpoque) + (fraction - fractionEpoque)) * 1440.0;
}

// The same as python-sgp4 rounds them: (jd - jdsatepoch) 1440 + (fr -
// jdsatepochF) 1440, one rounding away from MinutesEntre (its Satrec and
// SatrecArray stand-ins in python/ give python-sgp4's bits).
inline double MinutesEntrePythonSgp4(double jourJulienEpoque, double fractionEpoque,
                                     double jourJulien, double fraction) {
  return (jourJulien - jourJulienEpoque) * 1440.0 + (fraction - fractionEpoque) * 1440.0;
}

// An element set fits its satellite for about two weeks on either side of
// its epoch: beyond, the drag it extrapolates and the manoeuvres it cannot
// know make SGP4's position only illustrative (days).
inline constexpr double JoursFiablesAutourEpoque = 14;

// How far from the epoch a computation from `debutJours` to `finJours`
// (days from the epoch, either sign) goes: the larger of the two distances,
// in days (0 or more).
double EcartEpoqueJours(double debutJours, double finJours);

// True when that distance is beyond JoursFiablesAutourEpoque, so that a
// position is to be shown with a warning.
bool EpoqueLointaine(double ecartJours);

}  // namespace orbitale
