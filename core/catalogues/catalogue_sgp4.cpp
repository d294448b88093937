// The catalogue: the columns laid out once, then blocks of satellites and
// instants spread over the cores, each block through the vector kernel and
// its handed-back lanes through the scalar routine.
#include "core/catalogues/catalogue_sgp4.h"

#include <hwy/targets.h>
#include <tbb/blocked_range2d.h>
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

#include "core/catalogues/catalogue_sgp4_colonnes.h"
#include "core/satellites/position_satellite.h"
#include "core/satellites/repere_terrestre.h"

namespace orbitale {

namespace {

// A block: this many satellites (a multiple of every register width) by
// this many instants, small enough for the caches, large enough to pay a task.
constexpr std::size_t SatellitesParBloc = 256;
constexpr std::size_t InstantsParBloc = 16;
// In a grid, a block goes through its instants a group of satellites at a
// time: a group's states at a block's instants are a few kilobytes of the
// caller's arrays, in few pages, whatever their layout.
constexpr std::size_t SatellitesParGroupe = 32;

std::size_t Arrondi(std::size_t n) { return (n + Bourrage - 1) / Bourrage * Bourrage; }

// The columns copied as they are from the model.
using Colonne = std::vector<double> ColonnesSgp4::*;
using Champ = double ModeleSgp4::*;
constexpr std::pair<Colonne, Champ> Copies[] = {
    {&ColonnesSgp4::jourJulienEpoque, &ModeleSgp4::jourJulienEpoque},
    {&ColonnesSgp4::fractionEpoque, &ModeleSgp4::fractionEpoque},
    {&ColonnesSgp4::mo, &ModeleSgp4::mo},
    {&ColonnesSgp4::mdot, &ModeleSgp4::mdot},
    {&ColonnesSgp4::argpo, &ModeleSgp4::argpo},
    {&ColonnesSgp4::argpdot, &ModeleSgp4::argpdot},
    {&ColonnesSgp4::nodeo, &ModeleSgp4::nodeo},
    {&ColonnesSgp4::nodedot, &ModeleSgp4::nodedot},
    {&ColonnesSgp4::nodecf, &ModeleSgp4::nodecf},
    {&ColonnesSgp4::cc1, &ModeleSgp4::cc1},
    {&ColonnesSgp4::t2cof, &ModeleSgp4::t2cof},
    {&ColonnesSgp4::eta, &ModeleSgp4::eta},
    {&ColonnesSgp4::delmo, &ModeleSgp4::delmo},
    {&ColonnesSgp4::d2, &ModeleSgp4::d2},
    {&ColonnesSgp4::d3, &ModeleSgp4::d3},
    {&ColonnesSgp4::d4, &ModeleSgp4::d4},
    {&ColonnesSgp4::sinmao, &ModeleSgp4::sinmao},
    {&ColonnesSgp4::t3cof, &ModeleSgp4::t3cof},
    {&ColonnesSgp4::t4cof, &ModeleSgp4::t4cof},
    {&ColonnesSgp4::t5cof, &ModeleSgp4::t5cof},
    {&ColonnesSgp4::ecco, &ModeleSgp4::ecco},
    {&ColonnesSgp4::inclo, &ModeleSgp4::inclo},
    {&ColonnesSgp4::no, &ModeleSgp4::no},
    {&ColonnesSgp4::aycof, &ModeleSgp4::aycof},
    {&ColonnesSgp4::xlcof, &ModeleSgp4::xlcof},
    {&ColonnesSgp4::con41, &ModeleSgp4::con41},
    {&ColonnesSgp4::x1mth2, &ModeleSgp4::x1mth2},
    {&ColonnesSgp4::x7thm1, &ModeleSgp4::x7thm1},
    {&ColonnesSgp4::dedt, &ModeleSgp4::dedt},
    {&ColonnesSgp4::didt, &ModeleSgp4::didt},
    {&ColonnesSgp4::domdt, &ModeleSgp4::domdt},
    {&ColonnesSgp4::dnodt, &ModeleSgp4::dnodt},
    {&ColonnesSgp4::dmdt, &ModeleSgp4::dmdt},
    {&ColonnesSgp4::zmos, &ModeleSgp4::zmos},
    {&ColonnesSgp4::zmol, &ModeleSgp4::zmol},
    {&ColonnesSgp4::se2, &ModeleSgp4::se2},
    {&ColonnesSgp4::se3, &ModeleSgp4::se3},
    {&ColonnesSgp4::si2, &ModeleSgp4::si2},
    {&ColonnesSgp4::si3, &ModeleSgp4::si3},
    {&ColonnesSgp4::sl2, &ModeleSgp4::sl2},
    {&ColonnesSgp4::sl3, &ModeleSgp4::sl3},
    {&ColonnesSgp4::sl4, &ModeleSgp4::sl4},
    {&ColonnesSgp4::sgh2, &ModeleSgp4::sgh2},
    {&ColonnesSgp4::sgh3, &ModeleSgp4::sgh3},
    {&ColonnesSgp4::sgh4, &ModeleSgp4::sgh4},
    {&ColonnesSgp4::sh2, &ModeleSgp4::sh2},
    {&ColonnesSgp4::sh3, &ModeleSgp4::sh3},
    {&ColonnesSgp4::ee2, &ModeleSgp4::ee2},
    {&ColonnesSgp4::e3, &ModeleSgp4::e3},
    {&ColonnesSgp4::xi2, &ModeleSgp4::xi2},
    {&ColonnesSgp4::xi3, &ModeleSgp4::xi3},
    {&ColonnesSgp4::xl2, &ModeleSgp4::xl2},
    {&ColonnesSgp4::xl3, &ModeleSgp4::xl3},
    {&ColonnesSgp4::xl4, &ModeleSgp4::xl4},
    {&ColonnesSgp4::xgh2, &ModeleSgp4::xgh2},
    {&ColonnesSgp4::xgh3, &ModeleSgp4::xgh3},
    {&ColonnesSgp4::xgh4, &ModeleSgp4::xgh4},
    {&ColonnesSgp4::xh2, &ModeleSgp4::xh2},
    {&ColonnesSgp4::xh3, &ModeleSgp4::xh3},
    {&ColonnesSgp4::peo, &ModeleSgp4::peo},
    {&ColonnesSgp4::pinco, &ModeleSgp4::pinco},
    {&ColonnesSgp4::plo, &ModeleSgp4::plo},
    {&ColonnesSgp4::pgho, &ModeleSgp4::pgho},
    {&ColonnesSgp4::pho, &ModeleSgp4::pho},
};

void Ajouter(ColonnesSgp4& c, const ModeleSgp4& m) {
  const bool scalaire = m.statut != StatutSgp4::Correct;
  for (const auto& [colonne, champ] : Copies) (c.*colonne).push_back(m.*champ);
  // The simplified drag model (isimp) leaves these terms out: zero gives the
  // same roundings (see catalogue_sgp4_colonnes.h).
  const double simple = m.isimp ? 0.0 : 1.0;
  c.bstarCc4.push_back(m.bstar * m.cc4);
  c.omgcof.push_back(simple * m.omgcof);
  c.xmcof.push_back(simple * m.xmcof);
  c.bstarCc5.push_back(simple * (m.bstar * m.cc5));
  c.sinio.push_back(std::sin(m.inclo));
  c.cosio.push_back(std::cos(m.inclo));
  c.aoPuissance.push_back(scalaire ? 1.0 : std::pow(XkeWgs72 / m.no, 2.0 / 3.0));
  c.profond.push_back(m.espaceLointain ? 1.0 : 0.0);
  c.resonant.push_back(m.espaceLointain && m.irez != 0 ? 1.0 : 0.0);
  c.scalaire.push_back(scalaire ? 1 : 0);
}

// The resonance integration of the resonant lanes of a block (lane by lane,
// the scalar routine's own), into the arrays the kernel reads. A time the
// theory refuses gives NaN, which hands the lane back.
void Resonances(const CatalogueSgp4& catalogue, std::size_t debut, std::size_t n,
                const double* minutes, IntegrateurResonance* integrateurs,
                std::vector<double>& tampon, ResonancesBloc& resonances) {
  const ColonnesSgp4& c = catalogue.Colonnes();
  const std::size_t largeur = Arrondi(n);
  // Cleared once for a block: the resonant lanes are written at every
  // instant, the others never read.
  if (tampon.size() != 3 * largeur) tampon.assign(3 * largeur, 0.0);
  double* mm = tampon.data();
  double* nm = mm + largeur;
  double* ao = nm + largeur;
  resonances = {mm, nm, ao};
  const std::size_t premier = std::max(debut, c.premierResonant) - debut;
  for (std::size_t j = premier; j < n; ++j) {
    if (c.resonant[debut + j] == 0 || c.scalaire[debut + j]) continue;
    const double t = minutes[j];
    if (!std::isfinite(t) || std::fabs(t) > MinutesSgp4Max) {
      nm[j] = std::nan("");
      continue;
    }
    const ModeleSgp4& m = catalogue.Modele(catalogue.Ordre()[debut + j]);
    // The node and argument of perigee at t, as PropagerSgp4 forms them
    // (the simplified drag model, then the deep-space secular rates).
    const double nodem = (m.nodeo + m.nodedot * t) + m.nodecf * (t * t) + m.dnodt * t;
    const double argpm = (m.argpo + m.argpdot * t) + m.domdt * t;
    IntegrateurResonance local;
    const MoyensResonants r =
        ResonanceSgp4(m, t, nodem, argpm, integrateurs ? integrateurs[j] : local);
    mm[j] = r.mm;
    nm[j] = r.nm;
    ao[j] = r.nm > 0 ? std::pow(XkeWgs72 / r.nm, 2.0 / 3.0) : 0.0;
  }
}

// Runs corps(satellites, instants) on every block of the grid, over the
// threads the options allow. A block of satellites starts at a multiple of
// SatellitesParBloc, so that the registers hold the same sets whatever the
// threads: the states do not depend on how the work was shared.
template <class Corps>
void ParBlocs(std::size_t satellites, std::size_t instants, const OptionsPropagation& options,
              const Corps& corps) {
  using Plage = tbb::blocked_range<std::size_t>;
  const std::size_t blocs = (satellites + SatellitesParBloc - 1) / SatellitesParBloc;
  auto lignes = [&](const Plage& b, const Plage& colonnes) {
    for (std::size_t i = b.begin(); i < b.end(); ++i)
      corps(Plage(i * SatellitesParBloc, std::min(satellites, (i + 1) * SatellitesParBloc)),
            colonnes);
  };
  if (options.fils == 1) {
    lignes(Plage(0, blocs), Plage(0, instants));
    return;
  }
  const tbb::blocked_range2d<std::size_t> grille(0, blocs, 1, 0, std::max<std::size_t>(instants, 1),
                                                 InstantsParBloc);
  auto tout = [&] {
    tbb::parallel_for(grille, [&](const tbb::blocked_range2d<std::size_t>& bloc) {
      lignes(bloc.rows(), bloc.cols());
    });
  };
  if (options.fils <= 0) {
    tout();
  } else {
    tbb::task_arena arene(options.fils);
    arene.execute(tout);
  }
}

// What a block keeps from one instant to the next: the minutes of its
// lanes, the resonances' arrays, the lanes handed back, and where each lane
// goes (its state index without the instant's share, and that of its reals).
struct Bloc {
  std::vector<double> minutes, tampon;
  std::vector<std::uint32_t> reprises;
  std::vector<std::int64_t> etats, reels;

  Bloc(const CatalogueSgp4& catalogue, std::size_t debut, std::size_t n, const SortiesSgp4& sorties)
      : minutes(Arrondi(n)), etats(Arrondi(n)), reels(Arrondi(n)) {
    for (std::size_t j = 0; j < n; ++j) {
      etats[j] = static_cast<std::int64_t>(catalogue.Ordre()[debut + j] * sorties.pasSatellite);
      reels[j] = etats[j] * static_cast<std::int64_t>(sorties.ecartReels);
    }
  }
};

// The state of lane j of a handed-back block by the scalar routine, with
// the stage of the kernel, written at index i of the caller's arrays.
void EcrireReprise(const EtatSgp4& e, const EtageTerrestreBloc& etage, std::size_t j,
                   const SortiesSgp4& s, std::int64_t i, bool nanSansEtat) {
  Vecteur3 position = e.position, vitesse = e.vitesse;
  if (etage.versTerrestre || s.latitude) {
    const RotationsBloc& r = etage.rotations;
    const std::size_t k = r.commune ? 0 : j;
    const EtatTerrestre f =
        TerrestreDepuisTeme(position, vitesse, {r.cosinus[k], r.sinus[k], r.vitesse[k]});
    if (etage.versTerrestre) {
      position = f.position;
      vitesse = f.vitesse;
    }
    if (s.latitude) {
      const PointGeodesique g =
          e.statut == StatutSgp4::Correct ? GeodesiqueWgs84(f.position) : PointGeodesique{};
      const std::int64_t n = i * static_cast<std::int64_t>(s.ecartReels);
      s.latitude[n] = g.latitude;
      s.longitude[n] = g.longitude;
      s.altitude[n] = g.altitude;
    }
  }
  if (nanSansEtat && !DonneUnEtat(e.statut)) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    position = vitesse = Vecteur3(nan, nan, nan);
  }
  const std::int64_t n = i * static_cast<std::int64_t>(s.ecartReels);
  s.x[n] = position[1];
  s.y[n] = position[2];
  s.z[n] = position[3];
  if (s.vx) {
    s.vx[n] = vitesse[1];
    s.vy[n] = vitesse[2];
    s.vz[n] = vitesse[3];
  }
  s.statut[i] = e.statut;
}

// The states of the n sets of the catalogue's order from `debut`, each at
// bloc.minutes[j] from its epoch, to the caller's arrays at the instant
// whose state index share is `baseEtat`: the vector kernel (SGP4 and the
// stage), then the scalar routine on the lanes handed back (with the
// deep-space integrators of the block, when given).
void EtatsBloc(const CatalogueSgp4& catalogue, std::size_t debut, std::size_t n,
               IntegrateurResonance* integrateurs, const EtageTerrestreBloc& etage,
               const SortiesSgp4& sorties, std::int64_t baseEtat, const OptionsPropagation& options,
               Bloc& bloc) {
  bloc.reprises.clear();
  ResonancesBloc resonances;
  const double* minutes = bloc.minutes.data();
  Resonances(catalogue, debut, n, minutes, integrateurs, bloc.tampon, resonances);
  const PlacesBloc places{bloc.reels.data(),
                          baseEtat * static_cast<std::int64_t>(sorties.ecartReels)};
  PropagerBlocSgp4(catalogue.Colonnes(), debut, n, minutes, resonances, etage, sorties, places,
                   bloc.reprises);
  for (std::size_t j = 0; j < n; ++j)
    sorties.statut[bloc.etats[j] + baseEtat] = StatutSgp4::Correct;
  for (std::uint32_t j : bloc.reprises) {
    const ModeleSgp4& m = catalogue.Modele(catalogue.Ordre()[debut + j]);
    const EtatSgp4 e = PropagerSgp4(m, minutes[j], integrateurs ? &integrateurs[j] : nullptr);
    EcrireReprise(e, etage, j, sorties, bloc.etats[j] + baseEtat, options.nanSansEtat);
  }
}

}  // namespace

CatalogueSgp4::CatalogueSgp4(std::span<const JeuElements> jeux) {
  modeles_.reserve(jeux.size());
  for (const JeuElements& jeu : jeux) modeles_.push_back(InitialiserSgp4(jeu));
  Ranger();
}

CatalogueSgp4::CatalogueSgp4(std::vector<ModeleSgp4> modeles) : modeles_(std::move(modeles)) {
  Ranger();
}

CatalogueSgp4::~CatalogueSgp4() = default;
CatalogueSgp4::CatalogueSgp4(CatalogueSgp4&&) noexcept = default;
CatalogueSgp4& CatalogueSgp4::operator=(CatalogueSgp4&&) noexcept = default;

std::size_t CatalogueSgp4::EspaceLointain() const {
  return static_cast<std::size_t>(std::count_if(
      modeles_.begin(), modeles_.end(), [](const ModeleSgp4& m) { return m.espaceLointain; }));
}

void CatalogueSgp4::Ranger() {
  // The catalogue's own order: near-Earth sets first, then deep space, the
  // resonant ones last, so that the lanes of a register take the same path.
  // Near the Earth the given order, so that a register's states often go to
  // consecutive places (one store each); in deep space, where eccentricities
  // range from 0 to 0.75 and Kepler's equation takes more steps as they
  // grow, by eccentricity within windows of a block's size of the given
  // order. A block's states land near one another in the caller's arrays.
  ordre_.resize(modeles_.size());
  for (std::size_t i = 0; i < ordre_.size(); ++i) ordre_[i] = static_cast<std::uint32_t>(i);
  auto cle = [this](std::uint32_t i) {
    const ModeleSgp4& m = modeles_[i];
    return std::make_tuple(m.espaceLointain, m.espaceLointain ? m.irez : 0, i / SatellitesParBloc,
                           m.espaceLointain ? m.ecco : 0.0);
  };
  std::stable_sort(ordre_.begin(), ordre_.end(),
                   [&](std::uint32_t a, std::uint32_t b) { return cle(a) < cle(b); });
  colonnes_ = std::make_unique<ColonnesSgp4>();
  for (std::uint32_t i : ordre_) Ajouter(*colonnes_, modeles_[i]);
  // Padding: sets that the kernel may read past the last one, kept scalar
  // (and never written out).
  ModeleSgp4 vide;
  vide.statut = StatutSgp4::MouvementMoyenNegatif;
  while (colonnes_->scalaire.size() < Arrondi(modeles_.size())) Ajouter(*colonnes_, vide);
  colonnes_->taille = colonnes_->scalaire.size();
  colonnes_->premierResonant = static_cast<std::size_t>(
      std::find(colonnes_->resonant.begin(), colonnes_->resonant.end(), 1.0) -
      colonnes_->resonant.begin());
}

namespace {

// The grid at the instants jour(k) + fractions[k], the minutes from each
// epoch by minutesDepuis (inlined in the loop over the satellites).
template <class Jour, class Minutes>
void Grille(const CatalogueSgp4& catalogue, const Jour& jour, const Minutes& minutesDepuis,
            std::span<const double> fractions, const SortiesSgp4& sorties,
            const OptionsPropagation& options) {
  const std::size_t satellites = catalogue.Taille();
  if (fractions.empty()) return;
  const std::int64_t pasInstant =
      static_cast<std::int64_t>(sorties.pasInstant ? sorties.pasInstant : satellites);
  const bool terrestre = options.repere == RepereSortie::Terrestre;
  const ColonnesSgp4& c = catalogue.Colonnes();
  ParBlocs(
      satellites, fractions.size(), options,
      [&](const tbb::blocked_range<std::size_t>& lignes,
          const tbb::blocked_range<std::size_t>& instants) {
        std::vector<RotationTerre82> rotations;
        for (std::size_t k = instants.begin(); k < instants.end(); ++k)
          rotations.push_back(RotationTerreUt1(jour(k), fractions[k]));
        for (std::size_t debut = lignes.begin(); debut < lignes.end();
             debut += SatellitesParGroupe) {
          const std::size_t n = std::min(SatellitesParGroupe, lignes.end() - debut);
          Bloc bloc(catalogue, debut, n, sorties);
          std::vector<IntegrateurResonance> integrateurs(n);
          for (std::size_t k = instants.begin(); k < instants.end(); ++k) {
            for (std::size_t j = 0; j < n; ++j)
              bloc.minutes[j] = minutesDepuis(c.jourJulienEpoque[debut + j],
                                              c.fractionEpoque[debut + j], jour(k), fractions[k]);
            const RotationTerre82& r = rotations[k - instants.begin()];
            const EtageTerrestreBloc etage{{&r.cosinus, &r.sinus, &r.vitesse, true}, terrestre};
            EtatsBloc(catalogue, debut, n, integrateurs.data(), etage, sorties,
                      static_cast<std::int64_t>(k) * pasInstant, options, bloc);
          }
        }
      });
}

template <class Jour>
void GrilleSelonMinutes(const CatalogueSgp4& catalogue, const Jour& jour,
                        std::span<const double> fractions, const SortiesSgp4& sorties,
                        const OptionsPropagation& options) {
  if (options.minutesPythonSgp4) {
    Grille(
        catalogue, jour,
        [](double je, double fe, double j, double f) {
          return MinutesEntrePythonSgp4(je, fe, j, f);
        },
        fractions, sorties, options);
  } else {
    Grille(
        catalogue, jour,
        [](double je, double fe, double j, double f) { return MinutesEntre(je, fe, j, f); },
        fractions, sorties, options);
  }
}

}  // namespace

void PropagerGrille(const CatalogueSgp4& catalogue, double jourJulien,
                    std::span<const double> fractions, const SortiesSgp4& sorties,
                    const OptionsPropagation& options) {
  GrilleSelonMinutes(
      catalogue, [jourJulien](std::size_t) { return jourJulien; }, fractions, sorties, options);
}

void PropagerGrille(const CatalogueSgp4& catalogue, std::span<const double> jours,
                    std::span<const double> fractions, const SortiesSgp4& sorties,
                    const OptionsPropagation& options) {
  GrilleSelonMinutes(
      catalogue, [jours](std::size_t k) { return jours[k]; }, fractions, sorties, options);
}

void PropagerChacun(const CatalogueSgp4& catalogue, std::span<const double> minutes,
                    const SortiesSgp4& sorties, const OptionsPropagation& options) {
  const bool terrestre = options.repere == RepereSortie::Terrestre;
  const bool rotation = terrestre || sorties.latitude;
  const std::uint32_t* ordre = catalogue.Ordre();
  ParBlocs(
      catalogue.Taille(), 1, options,
      [&](const tbb::blocked_range<std::size_t>& lignes, const tbb::blocked_range<std::size_t>&) {
        const std::size_t debut = lignes.begin(), n = lignes.size();
        Bloc bloc(catalogue, debut, n, sorties);
        for (std::size_t j = 0; j < n; ++j) bloc.minutes[j] = minutes[ordre[debut + j]];
        // Each satellite's own instant: its epoch plus its minutes. Whole
        // registers: the kernel reads them past n.
        std::vector<double> cosinus, sinus, vitesse;
        if (rotation) {
          for (auto* v : {&cosinus, &sinus, &vitesse}) v->resize(Arrondi(n));
          for (std::size_t j = 0; j < n; ++j) {
            const ModeleSgp4& m = catalogue.Modele(ordre[debut + j]);
            const RotationTerre82 r =
                RotationTerreUt1(m.jourJulienEpoque, m.fractionEpoque + bloc.minutes[j] / 1440.0);
            cosinus[j] = r.cosinus;
            sinus[j] = r.sinus;
            vitesse[j] = r.vitesse;
          }
        }
        const EtageTerrestreBloc etage{{cosinus.data(), sinus.data(), vitesse.data(), false},
                                       terrestre};
        EtatsBloc(catalogue, debut, n, nullptr, etage, sorties, 0, options, bloc);
      });
}

EtatsCatalogue PropagerGrille(const CatalogueSgp4& catalogue, double jourJulien,
                              std::span<const double> fractions, bool geodesique,
                              const OptionsPropagation& options) {
  EtatsCatalogue e;
  e.satellites = catalogue.Taille();
  e.instants = fractions.size();
  const std::size_t n = e.satellites * e.instants;
  for (auto* v : {&e.x, &e.y, &e.z, &e.vx, &e.vy, &e.vz}) v->resize(n);
  e.statut.resize(n);
  if (geodesique) {
    for (auto* v : {&e.latitude, &e.longitude, &e.altitude}) v->resize(n);
  }
  SortiesSgp4 s{e.x.data(),  e.y.data(),  e.z.data(),     e.vx.data(),
                e.vy.data(), e.vz.data(), e.statut.data()};
  if (geodesique) {
    s.latitude = e.latitude.data();
    s.longitude = e.longitude.data();
    s.altitude = e.altitude.data();
  }
  PropagerGrille(catalogue, jourJulien, fractions, s, options);
  return e;
}

const char* JeuInstructionsSgp4() { return NomCibleSimd(); }

bool ImposerJeuInstructions(JeuInstructions jeu) {
  std::int64_t cible = 0;
  switch (jeu) {
    case JeuInstructions::Automatique: cible = 0; break;
    case JeuInstructions::Sse2: cible = HWY_SCALAR; break;
    case JeuInstructions::Ssse3: cible = HWY_SSSE3; break;
    case JeuInstructions::Sse4: cible = HWY_SSE4; break;
    case JeuInstructions::Avx2: cible = HWY_AVX2; break;
    case JeuInstructions::Avx512: cible = HWY_AVX3; break;
  }
  // What the processor has, the choice of a former call set aside.
  hwy::SetSupportedTargetsForTest(0);
  if (cible != 0 && (hwy::SupportedTargets() & cible) == 0) return false;
  hwy::SetSupportedTargetsForTest(cible);
  hwy::GetChosenTarget().Update(hwy::SupportedTargets());
  return true;
}

}  // namespace orbitale
