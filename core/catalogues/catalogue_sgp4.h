// A catalogue of element sets propagated at once: SGP4/SDP4 for many
// satellites at many instants, into arrays of positions and velocities.
//
// Each set is initialised once by the scalar routine (InitialiserSgp4) and
// its constants laid out by columns, one array a constant, so that SGP4 and
// SDP4 (the lunar-solar terms; the resonances integrated lane by lane, as
// the scalar routine does) run on several satellites in the lanes of one
// SIMD register: 2 doubles with SSE, 4 with AVX2, 8 with AVX-512, the widest
// the processor has, chosen at run time with Highway. Blocks of satellites
// and instants go over the cores (oneTBB); the states do not depend on the
// threads. A lane that the vector code cannot vouch for goes through the
// scalar routine PropagerSgp4, which stays the reference: a status that is
// not Correct or a result within the round-off of a status threshold, a
// Kepler step near its stopping test, an eccentricity over 0.95, a radius
// over 40 Earth radii, angles over 1e6 rad. Every lane thus gets the scalar
// status; its state agrees with the scalar one within 1e-9 km and 1e-12
// km/s over weeks from epoch (tests/core/catalogues: the 2006 verification
// sets, 979 sets of a public catalogue and 30 000 made from them, +-7 days;
// beyond, the difference grows with the angles, one unit in the last place
// of the mean anomaly).
//
// Times: UTC Julian days split as the Julian day at 0 h plus a fraction,
// minutes from each epoch as MinutesEntre (position_satellite.h) rounds them.
// The Earth-fixed frame and the WGS-84 coordinates are those of
// repere_terrestre.h (UT1 taken as UTC).
//
// References: F. R. Hoots, R. L. Roehrich, Spacetrack Report #3 (1980);
// D. A. Vallado et al., "Revisiting Spacetrack Report #3", AIAA 2006-6753.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/satellites/jeu_elements.h"
#include "core/satellites/sgp4.h"

namespace orbitale {

struct ColonnesSgp4;  // the constants by columns (catalogue_sgp4_colonnes.h)

// The element sets, initialised once, in the order given.
class CatalogueSgp4 {
 public:
  explicit CatalogueSgp4(std::span<const JeuElements> jeux);
  explicit CatalogueSgp4(std::vector<ModeleSgp4> modeles);
  ~CatalogueSgp4();
  CatalogueSgp4(CatalogueSgp4&&) noexcept;
  CatalogueSgp4& operator=(CatalogueSgp4&&) noexcept;

  std::size_t Taille() const { return modeles_.size(); }
  // The scalar model of set i (status of its initialisation included).
  const ModeleSgp4& Modele(std::size_t i) const { return modeles_[i]; }
  // How many sets are deep space (SDP4).
  std::size_t EspaceLointain() const;
  // The constants by columns, in the catalogue's own order: column entry i
  // is the set Ordre()[i].
  const ColonnesSgp4& Colonnes() const { return *colonnes_; }
  const std::uint32_t* Ordre() const { return ordre_.data(); }

 private:
  void Ranger();
  std::vector<ModeleSgp4> modeles_;
  std::vector<std::uint32_t> ordre_;
  std::unique_ptr<ColonnesSgp4> colonnes_;
};

// Where the states go: arrays the caller owns. In a grid, the state of
// satellite s at instant k is at k * Taille() + s; for one time a satellite,
// at s (other layouts below). x, y, z and statut are required; the
// velocities may be null (positions only); latitude, longitude and altitude
// may be null (no geodetic stage), or all three given.
struct SortiesSgp4 {
  double* x = nullptr;  // km
  double* y = nullptr;
  double* z = nullptr;
  double* vx = nullptr;  // km/s
  double* vy = nullptr;
  double* vz = nullptr;
  StatutSgp4* statut = nullptr;
  double* latitude = nullptr;   // radians, [-pi/2, pi/2]; 0 unless Correct
  double* longitude = nullptr;  // radians, (-pi, pi], east positive; 0 unless Correct
  double* altitude = nullptr;   // km above the WGS-84 ellipsoid; 0 unless Correct
  // The layout: the state of satellite s at instant k has the index
  // i = s * pasSatellite + k * pasInstant (pasInstant 0: Taille(), the layout
  // above), its status at statut[i] and each real at [i * ecartReels]. With
  // pasSatellite = instants, pasInstant = 1, ecartReels = 3, y = x + 1 and
  // z = x + 2 (the same for the velocities), the arrays are those of
  // python-sgp4: r[s, k, 0 .. 2].
  std::size_t pasSatellite = 1;
  std::size_t pasInstant = 0;
  std::size_t ecartReels = 1;
};

enum class RepereSortie {
  Teme,      // positions and velocities in TEME
  Terrestre  // in the Earth-fixed frame (TerrestreDepuisTeme)
};

struct OptionsPropagation {
  RepereSortie repere = RepereSortie::Teme;
  // Threads: 0 for every core the process may use (oneTBB), 1 for the
  // calling thread alone.
  int fils = 0;
  // A state that SGP4 does not give (a status other than Correct and
  // Retombe) written as NaN, python-sgp4's way, in place of zeros.
  bool nanSansEtat = false;
  // Minutes from each epoch in a grid rounded as MinutesEntrePythonSgp4
  // rounds them, in place of MinutesEntre (position_satellite.h).
  bool minutesPythonSgp4 = false;
};

// Every satellite of the catalogue at the UTC instants jourJulien +
// fractions[k] (fractions of any size and sign; an instant is the same for
// every satellite): Taille() x fractions.size() states. The deep-space
// resonance integrators are carried from one instant to the next, so
// instants in increasing order cost least (the states are the same in any
// order). Geodetic coordinates, when asked, at the same instants.
void PropagerGrille(const CatalogueSgp4& catalogue, double jourJulien,
                    std::span<const double> fractions, const SortiesSgp4& sorties,
                    const OptionsPropagation& options = {});
// The same at the instants jours[k] + fractions[k], each with its own Julian
// day (jours.size() == fractions.size()).
void PropagerGrille(const CatalogueSgp4& catalogue, std::span<const double> jours,
                    std::span<const double> fractions, const SortiesSgp4& sorties,
                    const OptionsPropagation& options = {});

// Each satellite s of the catalogue at its own time minutes[s] from its own
// epoch (minutes.size() == Taille()), in TEME; the geodetic stage, when
// asked, at each satellite's instant.
void PropagerChacun(const CatalogueSgp4& catalogue, std::span<const double> minutes,
                    const SortiesSgp4& sorties, const OptionsPropagation& options = {});

// The states of a grid in arrays of their own (index k * satellites + s).
struct EtatsCatalogue {
  std::size_t satellites = 0, instants = 0;
  std::vector<double> x, y, z, vx, vy, vz;
  std::vector<StatutSgp4> statut;
  std::vector<double> latitude, longitude, altitude;  // empty unless asked
};
EtatsCatalogue PropagerGrille(const CatalogueSgp4& catalogue, double jourJulien,
                              std::span<const double> fractions, bool geodesique,
                              const OptionsPropagation& options = {});

// The instruction sets of the vector code.
enum class JeuInstructions {
  Automatique,  // the widest this processor has
  Sse2,         // the x86-64 baseline: Highway 1.0 has no SSE2 target, its SCALAR one
                // (one lane) runs there
  Ssse3,
  Sse4,
  Avx2,
  Avx512,
};

// The name of the instruction set the batch uses now ("AVX3" for AVX-512,
// "AVX2", "SSE4", "SSSE3", "SCALAR" for the baseline).
const char* JeuInstructionsSgp4();

// Makes the batch use one instruction set (for comparisons and tests);
// false, and nothing changed, when the processor lacks it. Automatique
// gives the choice back to the processor. Not to be called while a
// propagation runs.
bool ImposerJeuInstructions(JeuInstructions jeu);

}  // namespace orbitale
