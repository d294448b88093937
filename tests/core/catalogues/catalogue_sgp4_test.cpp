// The catalogue propagator against the scalar routine, which stays the
// reference: every set of the 2006 verification file and of a 979-set
// catalogue (151 deep-space), at instants over +-7 days from each epoch, on
// every instruction set this processor has. States within 1e-9 km and
// 1e-12 km/s, the same status everywhere.
#include "core/catalogues/catalogue_sgp4.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "core/base/constantes.h"
#include "core/satellites/position_satellite.h"
#include "core/satellites/repere_terrestre.h"
#include "tests/support/catalogues_essai.h"

using namespace orbitale;

namespace {

constexpr double ToleranceKm = 1e-9;
constexpr double ToleranceKmS = 1e-12;

const std::vector<JeuElements>& JeuxDeTest() {
  static const std::vector<JeuElements> jeux = [] {
    std::vector<JeuElements> v = essai::JeuxVerification(SGP4_DONNEES);
    const std::vector<JeuElements> catalogue =
        essai::JeuxDuFichier(SUITE_DONNEES_TEST "/catalogue-979.tle");
    EXPECT_EQ(v.size(), 33u);
    EXPECT_EQ(catalogue.size(), 979u);
    v.insert(v.end(), catalogue.begin(), catalogue.end());
    return v;
  }();
  return jeux;
}

struct Ecarts {
  double km = 0, kmS = 0;
  int statuts = 0;
  void Noter(const EtatSgp4& attendu, const double* x, const double* v, StatutSgp4 statut) {
    if (statut != attendu.statut) {
      ++statuts;
      return;
    }
    for (int k = 0; k < 3; ++k) {
      km = std::max(km, std::fabs(x[k] - attendu.position[k + 1]));
      if (v) kmS = std::max(kmS, std::fabs(v[k] - attendu.vitesse[k + 1]));
    }
  }
  // Every state within the tolerances of the scalar one, with its status.
  void Verifier() const {
    EXPECT_LE(km, ToleranceKm);
    EXPECT_LE(kmS, ToleranceKmS);
    EXPECT_EQ(statuts, 0);
  }
};

// One state of a grid, gathered from its arrays.
struct Lu {
  double x[3], v[3];
};
Lu Etat(const EtatsCatalogue& e, std::size_t i) {
  return {{e.x[i], e.y[i], e.z[i]}, {e.vx[i], e.vy[i], e.vz[i]}};
}

class CatalogueParJeu : public ::testing::TestWithParam<JeuInstructions> {
 protected:
  void SetUp() override {
    if (!ImposerJeuInstructions(GetParam())) GTEST_SKIP() << "absent de ce processeur";
  }
  void TearDown() override { ImposerJeuInstructions(JeuInstructions::Automatique); }
};

// Each satellite at its own times, -7 to +7 days from its epoch.
TEST_P(CatalogueParJeu, ChacunASesInstantsCommeLeScalaire) {
  const CatalogueSgp4 catalogue(JeuxDeTest());
  const std::size_t n = catalogue.Taille();
  std::vector<double> minutes(n), x(n), y(n), z(n), vx(n), vy(n), vz(n);
  std::vector<StatutSgp4> statut(n);
  const SortiesSgp4 sorties{x.data(),  y.data(),  z.data(),     vx.data(),
                            vy.data(), vz.data(), statut.data()};
  Ecarts ecarts;
  for (double t = -7 * 1440.0; t <= 7 * 1440.0; t += 97.3) {
    for (std::size_t s = 0; s < n; ++s) minutes[s] = t + 0.37 * static_cast<double>(s % 11);
    PropagerChacun(catalogue, minutes, sorties);
    for (std::size_t s = 0; s < n; ++s) {
      const double p[3] = {x[s], y[s], z[s]}, v[3] = {vx[s], vy[s], vz[s]};
      ecarts.Noter(PropagerSgp4(catalogue.Modele(s), minutes[s]), p, v, statut[s]);
    }
  }
  ecarts.Verifier();
}

// Each satellite at its own instant in the Earth-fixed frame, with its
// ground point, as PositionA gives them one by one.
TEST_P(CatalogueParJeu, ChacunSurLaTerreCommePositionA) {
  const std::vector<JeuElements>& jeux = JeuxDeTest();
  const CatalogueSgp4 catalogue(jeux);
  const std::size_t n = catalogue.Taille();
  std::vector<double> minutes(n), x(n), y(n), z(n), vx(n), vy(n), vz(n), lat(n), lon(n), alt(n);
  std::vector<StatutSgp4> statut(n);
  for (std::size_t s = 0; s < n; ++s) minutes[s] = -3000.0 + 7.3 * static_cast<double>(s);
  OptionsPropagation options;
  options.repere = RepereSortie::Terrestre;
  PropagerChacun(catalogue, minutes,
                 {x.data(), y.data(), z.data(), vx.data(), vy.data(), vz.data(), statut.data(),
                  lat.data(), lon.data(), alt.data()},
                 options);
  Ecarts ecarts;
  double angle = 0, hauteur = 0;
  for (std::size_t s = 0; s < n; ++s) {
    const PositionSatellite p = PositionA(jeux[s], catalogue.Modele(s), minutes[s]);
    EtatSgp4 fixe = p.etat;
    const EtatTerrestre t =
        TerrestreDepuisTeme(p.etat.position, p.etat.vitesse, p.jourJulien, p.fraction);
    fixe.position = t.position;
    fixe.vitesse = t.vitesse;
    const double r[3] = {x[s], y[s], z[s]}, v[3] = {vx[s], vy[s], vz[s]};
    ecarts.Noter(fixe, r, v, statut[s]);
    if (p.etat.statut != StatutSgp4::Correct) continue;
    angle = std::max({angle, std::fabs(lat[s] - p.sol.latitude),
                      std::fabs(std::remainder(lon[s] - p.sol.longitude, DeuxPi))});
    hauteur = std::max(hauteur, std::fabs(alt[s] - p.sol.altitude));
  }
  ecarts.Verifier();
  EXPECT_LE(angle, 1e-13);
  EXPECT_LE(hauteur, ToleranceKm);
}

// Every satellite at common instants: the catalogue's epochs span a year,
// so some sets go a year from theirs; the resonance integrators are carried
// from one instant to the next, backwards too.
TEST_P(CatalogueParJeu, GrilleCommeLeScalaire) {
  const CatalogueSgp4 catalogue(JeuxDeTest());
  const double jour = 2458119.5;  // 1 January 2018
  std::vector<double> fractions;
  for (double f = -7; f <= 7; f += 0.173) fractions.push_back(f);
  fractions.push_back(-3.01);  // back again
  const EtatsCatalogue e = PropagerGrille(catalogue, jour, fractions, false);
  ASSERT_EQ(e.x.size(), catalogue.Taille() * fractions.size());
  Ecarts ecarts;
  for (std::size_t k = 0; k < fractions.size(); ++k) {
    for (std::size_t s = 0; s < catalogue.Taille(); ++s) {
      const ModeleSgp4& m = catalogue.Modele(s);
      const double t = MinutesEntre(m.jourJulienEpoque, m.fractionEpoque, jour, fractions[k]);
      const std::size_t i = k * catalogue.Taille() + s;
      const Lu lu = Etat(e, i);
      ecarts.Noter(PropagerSgp4(m, t), lu.x, lu.v, e.statut[i]);
    }
  }
  ecarts.Verifier();
}

// The Earth-fixed frame and the geodetic coordinates as TerrestreDepuisTeme
// and GeodesiqueWgs84 give them from the scalar state; positions only.
TEST_P(CatalogueParJeu, EtageTerrestreEtPositionsSeules) {
  const CatalogueSgp4 catalogue(JeuxDeTest());
  const double jour = 2458119.5;
  const std::vector<double> fractions = {-2.5, 0.0, 0.618, 3.25};
  OptionsPropagation options;
  options.repere = RepereSortie::Terrestre;
  const EtatsCatalogue e = PropagerGrille(catalogue, jour, fractions, true, options);
  // The ground point does not depend on the frame of the states.
  const EtatsCatalogue teme = PropagerGrille(catalogue, jour, fractions, true);
  EXPECT_EQ(teme.latitude, e.latitude);
  EXPECT_EQ(teme.longitude, e.longitude);
  const std::size_t n = e.x.size();
  std::vector<double> x(n), y(n), z(n);
  std::vector<StatutSgp4> statut(n);
  PropagerGrille(catalogue, jour, fractions,
                 {x.data(), y.data(), z.data(), nullptr, nullptr, nullptr, statut.data()});
  Ecarts terrestre, seules;
  double angle = 0, hauteur = 0;
  for (std::size_t k = 0; k < fractions.size(); ++k) {
    for (std::size_t s = 0; s < catalogue.Taille(); ++s) {
      const ModeleSgp4& m = catalogue.Modele(s);
      const std::size_t i = k * catalogue.Taille() + s;
      const EtatSgp4 teme =
          PropagerSgp4(m, MinutesEntre(m.jourJulienEpoque, m.fractionEpoque, jour, fractions[k]));
      const double p[3] = {x[i], y[i], z[i]};
      seules.Noter(teme, p, nullptr, statut[i]);
      EtatSgp4 fixe = teme;
      const EtatTerrestre t = TerrestreDepuisTeme(teme.position, teme.vitesse, jour, fractions[k]);
      fixe.position = t.position;
      fixe.vitesse = t.vitesse;
      const Lu lu = Etat(e, i);
      terrestre.Noter(fixe, lu.x, lu.v, e.statut[i]);
      if (teme.statut != StatutSgp4::Correct) {
        EXPECT_EQ(e.altitude[i], 0.0);
        continue;
      }
      const PointGeodesique g = GeodesiqueWgs84(t.position);
      angle = std::max({angle, std::fabs(e.latitude[i] - g.latitude),
                        std::fabs(std::remainder(e.longitude[i] - g.longitude, DeuxPi))});
      hauteur = std::max(hauteur, std::fabs(e.altitude[i] - g.altitude));
    }
  }
  terrestre.Verifier();
  EXPECT_LE(seules.km, ToleranceKm);
  EXPECT_EQ(seules.statuts, 0);
  EXPECT_LE(angle, 1e-13);  // rad: 0.6 um on the ground
  EXPECT_LE(hauteur, ToleranceKm);
}

// A set's state is its own: propagated alone, among the whole catalogue or
// among every other set in reverse order (other neighbours in the register,
// other places in the sorted columns), it is the same to the last bit, in
// the Earth-fixed frame with its ground point.
struct EtatComplet {
  double valeurs[9];
  StatutSgp4 statut;
  bool operator==(const EtatComplet&) const = default;
};

std::vector<EtatComplet> EtatsVoisins(const std::vector<JeuElements>& jeux,
                                      const std::vector<double>& minutes) {
  const CatalogueSgp4 catalogue(jeux);
  const std::size_t n = jeux.size();
  std::vector<double> v[9];
  for (auto& c : v) c.assign(n, 0.0);
  std::vector<StatutSgp4> statut(n);
  OptionsPropagation options;
  options.repere = RepereSortie::Terrestre;
  options.fils = 1;
  PropagerChacun(catalogue, minutes,
                 {v[0].data(), v[1].data(), v[2].data(), v[3].data(), v[4].data(), v[5].data(),
                  statut.data(), v[6].data(), v[7].data(), v[8].data()},
                 options);
  std::vector<EtatComplet> etats(n);
  for (std::size_t s = 0; s < n; ++s) {
    for (int k = 0; k < 9; ++k) etats[s].valeurs[k] = v[k][s];
    etats[s].statut = statut[s];
  }
  return etats;
}

TEST_P(CatalogueParJeu, EtatIndependantDesVoisins) {
  const std::vector<JeuElements>& jeux = JeuxDeTest();
  const std::size_t n = jeux.size();
  std::vector<double> minutes(n);
  for (std::size_t s = 0; s < n; ++s) minutes[s] = -9000.0 + 17.9 * static_cast<double>(s);
  const std::vector<EtatComplet> ensemble = EtatsVoisins(jeux, minutes);
  const std::vector<JeuElements> renverses(jeux.rbegin(), jeux.rend());
  const std::vector<double> minutesRenversees(minutes.rbegin(), minutes.rend());
  const std::vector<EtatComplet> autres = EtatsVoisins(renverses, minutesRenversees);
  int differents = 0;
  for (std::size_t s = 0; s < n; ++s) {
    const EtatComplet seul = EtatsVoisins({jeux[s]}, {minutes[s]})[0];
    differents += !(seul == ensemble[s]) + !(seul == autres[n - 1 - s]);
  }
  EXPECT_EQ(differents, 0);
}

INSTANTIATE_TEST_SUITE_P(Jeux, CatalogueParJeu,
                         ::testing::Values(JeuInstructions::Automatique, JeuInstructions::Sse2,
                                           JeuInstructions::Sse4, JeuInstructions::Avx2,
                                           JeuInstructions::Avx512));

// A large catalogue made from the 979 sets (anomaly, node, eccentricity and
// drag varied), one thread and many, over +-7 days.
TEST(Catalogue, TrenteMilleJeuxCommeLeScalaire) {
  const std::vector<JeuElements> jeux = essai::Multiplier(JeuxDeTest(), 30000);
  const CatalogueSgp4 catalogue(jeux);
  std::vector<double> fractions;
  for (double f = -7; f <= 7; f += 0.77) fractions.push_back(f);
  const double jour = 2458119.5;
  OptionsPropagation seul;
  seul.fils = 1;
  const EtatsCatalogue a = PropagerGrille(catalogue, jour, fractions, false, seul);
  const EtatsCatalogue b = PropagerGrille(catalogue, jour, fractions, false);
  EXPECT_EQ(a.x, b.x);
  EXPECT_EQ(a.vz, b.vz);
  Ecarts ecarts;
  for (std::size_t k = 0; k < fractions.size(); ++k) {
    for (std::size_t s = 0; s < catalogue.Taille(); ++s) {
      const ModeleSgp4& m = catalogue.Modele(s);
      const std::size_t i = k * catalogue.Taille() + s;
      const Lu lu = Etat(b, i);
      ecarts.Noter(
          PropagerSgp4(m, MinutesEntre(m.jourJulienEpoque, m.fractionEpoque, jour, fractions[k])),
          lu.x, lu.v, b.statut[i]);
    }
  }
  ecarts.Verifier();
}

// Another layout (python-sgp4's: satellite, instant, component) holds the
// same bits as the grid's own, the Earth-fixed and geodetic stage included,
// on one thread and many; with nanSansEtat, NaN where SGP4 gives no state.
TEST(Catalogue, DispositionDePythonMemesBits) {
  const CatalogueSgp4 catalogue(JeuxDeTest());
  const double jour = 2458119.5;
  std::vector<double> fractions;
  for (double f = -30; f <= 30; f += 1.3) fractions.push_back(f);
  OptionsPropagation options;
  options.repere = RepereSortie::Terrestre;
  const EtatsCatalogue grille = PropagerGrille(catalogue, jour, fractions, true, options);
  const std::size_t satellites = catalogue.Taille(), instants = fractions.size();
  const std::size_t n = satellites * instants;
  for (int fils : {1, 0}) {
    options.fils = fils;
    options.nanSansEtat = true;
    std::vector<double> r(3 * n), v(3 * n), geo(3 * n);
    std::vector<StatutSgp4> statut(n);
    SortiesSgp4 sorties{r.data(), r.data() + 1, r.data() + 2, v.data(), v.data() + 1,
                        v.data() + 2, statut.data(), geo.data(), geo.data() + 1, geo.data() + 2};
    sorties.pasSatellite = instants;
    sorties.pasInstant = 1;
    sorties.ecartReels = 3;
    PropagerGrille(catalogue, jour, fractions, sorties, options);
    int differents = 0, sansEtat = 0;
    for (std::size_t s = 0; s < satellites; ++s) {
      for (std::size_t k = 0; k < instants; ++k) {
        const std::size_t i = k * satellites + s, j = s * instants + k;
        const StatutSgp4 st = grille.statut[i];
        differents += statut[j] != st;
        const double attendus[] = {grille.x[i],  grille.y[i],        grille.z[i],
                                   grille.vx[i], grille.vy[i],       grille.vz[i],
                                   grille.latitude[i], grille.longitude[i], grille.altitude[i]};
        const double lus[] = {r[3 * j], r[3 * j + 1], r[3 * j + 2], v[3 * j],  v[3 * j + 1],
                              v[3 * j + 2], geo[3 * j], geo[3 * j + 1], geo[3 * j + 2]};
        if (st != StatutSgp4::Correct && st != StatutSgp4::Retombe) {
          ++sansEtat;
          differents += !std::isnan(lus[0]) || !std::isnan(lus[5]);
          continue;
        }
        for (int c = 0; c < 9; ++c) differents += std::memcmp(&lus[c], &attendus[c], 8) != 0;
      }
    }
    EXPECT_EQ(differents, 0) << fils;
    EXPECT_GT(sansEtat, 0);
  }
}

// Times the theory refuses, and sets refused at initialisation, give the
// scalar status in the batch too.
TEST(Catalogue, StatutsDesCasLimites) {
  const CatalogueSgp4 catalogue(JeuxDeTest());
  const std::size_t n = catalogue.Taille();
  const double limites[] = {NAN, INFINITY, -MinutesSgp4Max * 1.01, 1e6, 0.0};
  for (double t : limites) {
    std::vector<double> minutes(n, t), x(n), y(n), z(n);
    std::vector<StatutSgp4> statut(n);
    PropagerChacun(catalogue, minutes,
                   {x.data(), y.data(), z.data(), nullptr, nullptr, nullptr, statut.data()});
    int differents = 0;
    for (std::size_t s = 0; s < n; ++s)
      differents += statut[s] != PropagerSgp4(catalogue.Modele(s), t).statut;
    EXPECT_EQ(differents, 0) << t;
  }
}

}  // namespace
