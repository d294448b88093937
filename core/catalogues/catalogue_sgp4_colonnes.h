// The constants of a catalogue by columns, and the vector kernels that read
// them (catalogue_sgp4_simd.cpp, one copy for each instruction set). Inside
// the room only: the public face is catalogue_sgp4.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/catalogues/catalogue_sgp4.h"

namespace orbitale {

// The widest register: 8 doubles (AVX-512). The kernel takes registers
// RegistresEntrelaces at a time; the columns are padded to a multiple of
// Bourrage, so that it may read a whole group of registers past the last
// set.
inline constexpr std::size_t LargeurMaxSimd = 8;
inline constexpr std::size_t RegistresEntrelaces = 4;
inline constexpr std::size_t Bourrage = LargeurMaxSimd * RegistresEntrelaces;

// One array a constant of the theory, one entry a set, the names of
// ModeleSgp4. Products that PropagerSgp4 forms first (bstar * cc4) are kept
// formed, rounded as it rounds them; the sine and cosine of the inclination,
// constant near the Earth, are those of the C library. A term that a set
// leaves out has a zero coefficient, which gives the same roundings as
// leaving it out: the drag terms of the simplified model (isimp, every
// deep-space set), the deep-space rates and lunar-solar terms of a
// near-Earth set.
struct ColonnesSgp4 {
  std::size_t taille = 0;  // sets, padded
  std::vector<double> jourJulienEpoque, fractionEpoque;
  std::vector<double> mo, mdot, argpo, argpdot, nodeo, nodedot, nodecf, cc1, bstarCc4, t2cof;
  std::vector<double> omgcof, eta, xmcof, delmo, d2, d3, d4, bstarCc5, sinmao, t3cof, t4cof, t5cof;
  std::vector<double> ecco, inclo, sinio, cosio, no, aycof, xlcof, con41, x1mth2, x7thm1;
  // (xke / no)^(2/3), as the scalar routine forms it at every instant when
  // the mean motion is constant (pow of the C library).
  std::vector<double> aoPuissance;
  // Deep space: secular rates and the lunar (x..) and solar (s..) terms.
  std::vector<double> dedt, didt, domdt, dnodt, dmdt, zmos, zmol;
  std::vector<double> se2, se3, si2, si3, sl2, sl3, sl4, sgh2, sgh3, sgh4, sh2, sh3;
  std::vector<double> ee2, e3, xi2, xi3, xl2, xl3, xl4, xgh2, xgh3, xgh4, xh2, xh3;
  std::vector<double> peo, pinco, plo, pgho, pho;
  // 1 for a deep-space set, 0 otherwise; 1 for a resonant one.
  std::vector<double> profond, resonant;
  // The resonant sets come last: the first of them (taille when none).
  std::size_t premierResonant = 0;
  // 1: the set always goes through the scalar routine (a status of
  // initialisation other than Correct).
  std::vector<std::uint8_t> scalaire;
};

// What the resonance integration gives each lane of a block at its time
// (ResonanceSgp4, run lane by lane before the vector kernel): mean anomaly,
// mean motion and (xke / nm)^(2/3); a mean motion not positive or NaN
// hands the lane back. Ignored where the set is not resonant.
struct ResonancesBloc {
  const double* mm;
  const double* nm;
  const double* aoPuissance;
};

// The rotation of the Earth of each lane, as RotationTerreUt1 gives it, or
// one for every lane (`commune`: the arrays hold one value).
struct RotationsBloc {
  const double* cosinus = nullptr;
  const double* sinus = nullptr;
  const double* vitesse = nullptr;
  bool commune = true;
};

// What follows SGP4 in the kernel: the positions and velocities written in
// the Earth-fixed frame (`versTerrestre`), the ground point (when
// sorties.latitude is not null) from the Earth-fixed position. The
// rotations are read for either.
struct EtageTerrestreBloc {
  RotationsBloc rotations;
  bool versTerrestre = false;
};

// Where each lane of a block goes in the caller's arrays of reals: lane j
// at index reels[j] + base (reels padded to a whole register).
struct PlacesBloc {
  const std::int64_t* reels = nullptr;
  std::int64_t base = 0;
};

// SGP4/SDP4 on the sets debut .. debut + n - 1 at minutes[0 .. n - 1] from
// their epochs, then the stage `etage`: writes lane j's reals (x, y, z, the
// velocities unless sorties.vx is null, the geodetic coordinates when
// asked) at its place, and puts in `reprises` the indices (0 .. n - 1) of
// the lanes left to the scalar routine (those of SGP4, and ground points on
// the polar axis), whose places are to be overwritten. The status is not
// written.
void PropagerBlocSgp4(const ColonnesSgp4& colonnes, std::size_t debut, std::size_t n,
                      const double* minutes, const ResonancesBloc& resonances,
                      const EtageTerrestreBloc& etage, const SortiesSgp4& sorties,
                      const PlacesBloc& places, std::vector<std::uint32_t>& reprises);

// The name of the instruction set the dispatch chooses now.
const char* NomCibleSimd();

}  // namespace orbitale
