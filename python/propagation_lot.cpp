// Many satellites at many times on the batch propagator (core/catalogues):
// the satellites in SIMD lanes and over the cores, with the scalar routine's
// status codes and its states within the batch's round-off. Many satellites
// go through the grid (PropagerGrille, the deep-space integrators carried
// from instant to instant); a few at many instants through PropagerChacun,
// their instants in the lanes.
#include "python/propagation_lot.h"

#include <algorithm>
#include <limits>

#include "core/catalogues/catalogue_sgp4.h"

namespace orbitale::python {

namespace {

// The state as python-sgp4 gives it: NaN unless SGP4 gave one (status 0,
// or 6 for a satellite that decayed).
std::uint8_t Ecrire(StatutSgp4 statut, const double (&etat)[6], double* r, double* v) {
  const bool donne = DonneUnEtat(statut);
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  for (int c = 0; c < 3; ++c) {
    r[c] = donne ? etat[c] : nan;
    v[c] = donne ? etat[c + 3] : nan;
  }
  return static_cast<std::uint8_t>(statut);
}

}  // namespace

std::uint8_t PropagerUn(const ModeleSgp4& modele, double minutes, IntegrateurResonance& integrateur,
                        double* r, double* v) {
  const EtatSgp4 e = PropagerSgp4(modele, minutes, &integrateur);
  const double etat[6] = {e.position[1], e.position[2], e.position[3],
                          e.vitesse[1],  e.vitesse[2],  e.vitesse[3]};
  return Ecrire(e.statut, etat, r, v);
}

namespace {

// States of `groupe` instants, instant after instant (entry j S + s), to the
// caller's arrays, satellite after satellite, by tiles that stay in the
// cache.
struct Tampon {
  std::vector<double> x, y, z, vx, vy, vz;
  std::vector<StatutSgp4> statut;
  explicit Tampon(std::size_t taille)
      : x(taille), y(taille), z(taille), vx(taille), vy(taille), vz(taille), statut(taille) {}
  SortiesSgp4 Sorties() {
    return {x.data(), y.data(), z.data(), vx.data(), vy.data(), vz.data(), statut.data()};
  }
  void Ecrire(std::size_t satellites, std::size_t compte, std::size_t k0, std::size_t n,
              std::uint8_t* e, double* r, double* v) const {
    constexpr std::size_t Tuile = 256;
    for (std::size_t s0 = 0; s0 < satellites; s0 += Tuile)
      for (std::size_t s = s0; s < std::min(s0 + Tuile, satellites); ++s)
        for (std::size_t j = 0; j < compte; ++j) {
          const std::size_t de = j * satellites + s, vers = s * n + k0 + j;
          const double etat[6] = {x[de], y[de], z[de], vx[de], vy[de], vz[de]};
          e[vers] = orbitale::python::Ecrire(statut[de], etat, r + 3 * vers, v + 3 * vers);
        }
  }
};

// Many satellites: the grid of the catalogue at every instant, the minutes
// from each epoch rounded as python-sgp4 rounds them, each state stored by
// the batch straight at its place in python-sgp4's arrays.
void Grille(const std::vector<ModeleSgp4>& modeles, const double* jd, const double* fr,
            std::size_t n, std::uint8_t* e, double* r, double* v) {
  const CatalogueSgp4 catalogue(modeles);
  static_assert(sizeof(StatutSgp4) == sizeof(std::uint8_t));
  SortiesSgp4 sorties{r, r + 1, r + 2, v, v + 1, v + 2, reinterpret_cast<StatutSgp4*>(e)};
  sorties.pasSatellite = n;
  sorties.pasInstant = 1;
  sorties.ecartReels = 3;
  OptionsPropagation options;
  options.nanSansEtat = true;
  options.minutesPythonSgp4 = true;
  PropagerGrille(catalogue, {jd, n}, {fr, n}, sorties, options);
}

// Copies of each satellite: instants in the lanes at once.
constexpr std::size_t InstantsParCopie = 64;

// A few satellites at many instants: the catalogue holds each of them
// `copies` times, so that entry j S + s is satellite s at instant k0 + j and
// the lanes are filled with instants.
void Copies(const std::vector<ModeleSgp4>& modeles, const double* jd, const double* fr,
            std::size_t n, std::uint8_t* e, double* r, double* v) {
  const std::size_t satellites = modeles.size();
  const std::size_t copies = std::clamp<std::size_t>(InstantsParCopie, 1, n);
  std::vector<ModeleSgp4> repetes;
  repetes.reserve(satellites * copies);
  for (std::size_t j = 0; j < copies; ++j)
    repetes.insert(repetes.end(), modeles.begin(), modeles.end());
  const CatalogueSgp4 catalogue(std::move(repetes));
  Tampon tampon(catalogue.Taille());
  std::vector<double> minutes(catalogue.Taille());
  for (std::size_t k0 = 0; k0 < n; k0 += copies) {
    const std::size_t compte = std::min(copies, n - k0);
    for (std::size_t j = 0; j < copies; ++j)
      for (std::size_t s = 0; s < satellites; ++s)
        minutes[j * satellites + s] =
            j < compte ? MinutesDepuisEpoque(modeles[s], jd[k0 + j], fr[k0 + j]) : 0.0;
    PropagerChacun(catalogue, minutes, tampon.Sorties());
    tampon.Ecrire(satellites, compte, k0, n, e, r, v);
  }
}

// Fewer satellites than this: their instants fill the lanes.
constexpr std::size_t SatellitesGrille = 64;

}  // namespace

void PropagerLot(const std::vector<ModeleSgp4>& modeles, const double* jd, const double* fr,
                 std::size_t n, std::uint8_t* e, double* r, double* v) {
  if (modeles.empty() || n == 0) return;
  if (modeles.size() >= SatellitesGrille)
    Grille(modeles, jd, fr, n, e, r, v);
  else
    Copies(modeles, jd, fr, n, e, r, v);
}

}  // namespace orbitale::python
