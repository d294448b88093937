// Many satellites at many times: the work behind SatrecArray.sgp4.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/satellites/position_satellite.h"
#include "core/satellites/sgp4.h"

namespace orbitale::python {

// Every model at every instant jd[k] + fr[k] (Julian days, UTC), row after
// row by satellite: e[i n + k] the status code (0 to 7, that of python-sgp4
// for 0 to 6), r and v (3 reals each, km and km/s, TEME) at 3 (i n + k). A
// state that SGP4 does not give (every status but 0 and 6) is NaN.
// The batch propagator of core/catalogues computes them (SIMD lanes, every
// core), from the minutes of MinutesDepuisEpoque: the codes of PropagerSgp4
// and its states within the batch's round-off (1e-9 km, 1e-12 km/s); the
// same bits for a satellite whatever its companions.
void PropagerLot(const std::vector<ModeleSgp4>& modeles, const double* jd, const double* fr,
                 std::size_t n, std::uint8_t* e, double* r, double* v);

// One satellite at one instant, minutes from its epoch: the status code and
// the state written as PropagerLot writes it.
std::uint8_t PropagerUn(const ModeleSgp4& modele, double minutes, IntegrateurResonance& integrateur,
                        double* r, double* v);

// Minutes from the epoch of `modele` to the instant jd + fr, as python-sgp4
// forms them.
inline double MinutesDepuisEpoque(const ModeleSgp4& modele, double jd, double fr) {
  return MinutesEntrePythonSgp4(modele.jourJulienEpoque, modele.fractionEpoque, jd, fr);
}

}  // namespace orbitale::python
