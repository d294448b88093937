// The pass finder against a brute-force scan of the same SGP4 states (every
// 0.5 s; 0.1 s for grazing passes, 0.05 s where mask sectors cut passes):
// every pass found, none invented, the AOS, TCA and LOS within 0.1 s, the
// maximum elevation within 0.01 deg. The torture set: the ISS and sun-synchronous satellites over
// latitudes 0, 45, 70 and 89 deg, Molniya and Tundra orbits, geostationary
// satellites always and never in view, masks of 0, 10 and 45 deg and one of
// sectors, grazing passes, spans that open and close in the middle of a pass,
// and a satellite that decays.
#include <gtest/gtest.h>

#include <cmath>

#include "core/base/constantes.h"
#include "core/observation/catalogue_passages.h"
#include "core/observation/passages.h"
#include "core/observation/suivi.h"
#include "tests/support/fichiers_essai.h"

using namespace orbitale;

namespace {

constexpr double Deg = 1 / DegresParRadian;

std::vector<JeuElements> Exemple() {
  return LireTle(essai::LireFichier(SUITE_DONNEES "/satellites-exemple.tle")).jeux;
}

ModeleSgp4 Modele(const std::string& nom) {
  for (const JeuElements& j : Exemple()) {
    if (j.nom.find(nom) != std::string::npos) return InitialiserSgp4(j);
  }
  ADD_FAILURE() << nom;
  return {};
}

// A Tundra orbit (the Sirius satellites' shape): 24 sidereal hours,
// eccentricity 0.27, inclination 63.4 deg, apogee over the north.
ModeleSgp4 Tundra() {
  JeuElements j;
  j.anneeEpoque = 2018;
  j.jourEpoque = 20.5;
  j.jourJulienEpoque = 2458138.5;
  j.fractionEpoque = 0.5;
  j.moyenMouvement = 1.00273;
  j.inclinaison = 63.4;
  j.ascensionNoeud = 100;
  j.excentricite = 0.27;
  j.argumentPerigee = 270;
  j.anomalieMoyenne = 10;
  return InitialiserSgp4(j);
}

Station Lieu(double latitude, double longitude, const MasqueHorizon& masque = {}) {
  return PreparerStation({latitude * Deg, longitude * Deg, 0.05}, masque);
}

struct PassageBrut {
  double aos = 0, los = 0, tca = 0, elevationMax = 0;  // seconds from the start; radians
  bool aosDedans = true, losDedans = true;
};

// Elevation minus mask sampled every `pas` seconds: the crossings by linear
// interpolation, the maximum by a parabola through the highest sample.
std::vector<PassageBrut> Balayage(const ModeleSgp4& m, const Station& st, double debut,
                                  double duree, double pas) {
  std::vector<PassageBrut> passages;
  std::vector<double> t;
  for (int i = 0; i * pas < duree; ++i) t.push_back(i * pas);
  t.push_back(duree);
  auto vue = [&](double s) { return VueSuivieA(m, st, debut, s).vue; };
  auto g = [&](const VueTopocentrique& v) {
    return v.elevation - ElevationMinimale(st.masque, v.azimut);
  };
  PassageBrut courant;
  double gp = 0, meilleure = -10;
  bool dessus = false;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const VueTopocentrique v = vue(t[i]);
    const double gv = g(v);
    if (i == 0 && gv > 0) {
      courant.aosDedans = false;
      dessus = true;
    } else if (i > 0 && (gv > 0) != dessus) {
      const double x = t[i - 1] + (t[i] - t[i - 1]) * gp / (gp - gv);
      if (!dessus) {
        courant = PassageBrut{};
        courant.aos = x;
        meilleure = -10;
      } else {
        courant.los = x;
        passages.push_back(courant);
      }
      dessus = !dessus;
    }
    if (dessus && v.elevation > meilleure) {
      meilleure = v.elevation;
      courant.tca = t[i];
      courant.elevationMax = meilleure;
    }
    gp = gv;
  }
  if (dessus) {
    courant.los = duree;
    courant.losDedans = false;
    passages.push_back(courant);
  }
  // The culminations inside, refined by a parabola through three samples.
  for (PassageBrut& p : passages) {
    if (p.tca - pas <= p.aos || p.tca + pas >= p.los) continue;
    const double a = vue(p.tca - pas).elevation, b = vue(p.tca).elevation,
                 c = vue(p.tca + pas).elevation;
    const double d = a - 2 * b + c;
    if (d >= 0) continue;
    const double x = 0.5 * (a - c) / d;
    p.tca += x * pas;
    p.elevationMax = b - 0.25 * (a - c) * x;
  }
  return passages;
}

struct Cas {
  const char* nom;
  ModeleSgp4 modele;
  Station station;
  double joursApresEpoque, duree;  // days
  double pas;                      // s, of the scan
  double toleranceBords;           // s, AOS and LOS
  bool aucun = false;              // no pass at all is expected
};

void Comparer(const Cas& c) {
  SCOPED_TRACE(c.nom);
  const double debut = EpoqueJ2000(c.modele) + c.joursApresEpoque;
  OptionsPassages options;
  options.visibilite = false;
  const RecherchePassages r =
      ChercherPassages(c.modele, c.station, debut, debut + c.duree, options);
  const std::vector<PassageBrut> attendus =
      Balayage(c.modele, c.station, debut, c.duree * SecondesParJour, c.pas);
  ASSERT_FALSE(r.finEtats);
  ASSERT_EQ(r.passages.size(), attendus.size());
  EXPECT_EQ(attendus.empty(), c.aucun);
  auto secondes = [&](double jour) { return (jour - debut) * SecondesParJour; };
  for (std::size_t i = 0; i < attendus.size(); ++i) {
    SCOPED_TRACE(i);
    const Passage& p = r.passages[i];
    const PassageBrut& a = attendus[i];
    EXPECT_EQ(p.aosDansFenetre, a.aosDedans);
    EXPECT_EQ(p.losDansFenetre, a.losDedans);
    EXPECT_NEAR(secondes(p.aos.instant), a.aos, c.toleranceBords);
    EXPECT_NEAR(secondes(p.los.instant), a.los, c.toleranceBords);
    EXPECT_NEAR(p.tca.elevation, a.elevationMax, 0.01 * Deg);
    // A culmination inside the pass is no lower than the scan's, and at its
    // instant where the maximum is sharp (the elevation there falls by more
    // than 1e-6 rad in a second; a Molniya's apogee is far flatter). SGP4's
    // velocity is not exactly its position's derivative (the deep-space
    // periodics): the root of the elevation's rate may sit seconds off a flat
    // culmination, lower by up to 1e-8 rad.
    if (a.tca > a.aos + c.pas && a.tca < a.los - c.pas) {
      const double s = secondes(p.tca.instant);
      auto elevation = [&](double x) {
        return VueSuivieA(c.modele, c.station, debut, x).vue.elevation;
      };
      EXPECT_GE(p.tca.elevation, elevation(a.tca) - 1e-8);
      if (p.tca.elevation - elevation(s + 1) > 1e-6) {
        EXPECT_NEAR(s, a.tca, 0.1);
      }
    }
    EXPECT_LE(p.aos.instant, p.tca.instant);
    EXPECT_LE(p.tca.instant, p.los.instant);
    if (i > 0) {
      EXPECT_LT(r.passages[i - 1].los.instant, p.aos.instant);
    }
  }
}

TEST(RecherchePassages, AsABruteForceScanOnTheTortureSet) {
  MasqueHorizon secteurs;
  secteurs.secteurs = {
      {0, 5 * Deg}, {90 * Deg, 20 * Deg}, {180 * Deg, 2 * Deg}, {270 * Deg, 12 * Deg}};
  const ModeleSgp4 iss = Modele("ISS"), terra = Modele("TERRA"), noaa = Modele("NOAA 19");
  const ModeleSgp4 molniya = Modele("MOLNIYA"), tundra = Tundra();
  const ModeleSgp4 meteosat = Modele("METEOSAT"), gps = Modele("GPS");
  const Cas cas[] = {
      {"ISS, équateur, masque 0", iss, Lieu(0, 10), 0, 1, 0.5, 0.1},
      {"ISS, 45 N, masque 10", iss, Lieu(45, 2, MasqueUniforme(10 * Deg)), 0.3, 1, 0.5, 0.1},
      {"ISS, 45 N, secteurs", iss, Lieu(45, 2, secteurs), 0.3, 1, 0.05, 0.1},
      {"TERRA, 70 N, masque 0", terra, Lieu(70, 20), 0, 1, 0.5, 0.1},
      {"TERRA, 70 N, masque 45", terra, Lieu(70, 20, MasqueUniforme(45 * Deg)), 0, 1, 0.5, 0.1},
      {"TERRA, 89 N, masque 10", terra, Lieu(89, -40, MasqueUniforme(10 * Deg)), 0, 1, 0.5, 0.1},
      {"NOAA 19, 89 S, masque 0", noaa, Lieu(-89, 0), 0, 1, 0.5, 0.1},
      {"Molniya, 45 N, masque 0", molniya, Lieu(45, 40), 0, 3, 0.5, 0.1},
      {"Molniya, 70 N, masque 10", molniya, Lieu(70, -100, MasqueUniforme(10 * Deg)), 0.2, 3, 0.5,
       0.1},
      {"Tundra, 60 N, masque 10", tundra, Lieu(60, 0, MasqueUniforme(10 * Deg)), 0, 3, 0.5, 0.1},
      {"GPS, 0, masque 10", gps, Lieu(0, 0, MasqueUniforme(10 * Deg)), 0, 2, 0.5, 0.1},
      {"Meteosat toujours en vue", meteosat, Lieu(45, 10), 0, 2, 5, 0.1},
      {"Meteosat jamais en vue", meteosat, Lieu(-10, -170), 0, 2, 5, 0.1, true},
  };
  for (const Cas& c : cas) Comparer(c);
}

TEST(RecherchePassages, GeostationaryInViewIsOnePassUnderWayAtBothEnds) {
  const ModeleSgp4 meteosat = Modele("METEOSAT");
  const double debut = EpoqueJ2000(meteosat);
  const RecherchePassages vu = ChercherPassages(meteosat, Lieu(45, 10), debut, debut + 2);
  ASSERT_EQ(vu.passages.size(), 1u);
  EXPECT_FALSE(vu.passages[0].aosDansFenetre);
  EXPECT_FALSE(vu.passages[0].losDansFenetre);
  EXPECT_NEAR(vu.passages[0].Duree(), 2 * SecondesParJour, 1e-3);
  EXPECT_TRUE(ChercherPassages(meteosat, Lieu(-10, -170), debut, debut + 2).passages.empty());
}

// Grazing passes: the mask raised to just under a pass's culmination, so
// that it peeks above it by 0.3 deg and by 0.005 deg (a pass of seconds).
TEST(RecherchePassages, GrazingPassesAreFoundAndNotInvented) {
  const ModeleSgp4 iss = Modele("ISS");
  const double debut = EpoqueJ2000(iss) + 0.3;
  const RecherchePassages bas = ChercherPassages(iss, Lieu(45, 2), debut, debut + 1);
  ASSERT_GE(bas.passages.size(), 3u);
  for (const Passage& p : bas.passages) {
    if (!p.aosDansFenetre || !p.losDansFenetre) continue;
    for (const double au_dessus : {0.3 * Deg, 0.005 * Deg, -0.005 * Deg}) {
      const Station st = Lieu(45, 2, MasqueUniforme(p.tca.elevation - au_dessus));
      const double j0 = p.aos.instant - 0.01, duree = p.los.instant - p.aos.instant + 0.02;
      const std::string nom = "rasant de " + std::to_string(au_dessus / Deg) + " deg";
      Comparer({nom.c_str(), iss, st, j0 - EpoqueJ2000(iss), duree, 0.1, 0.1, au_dessus < 0});
    }
  }
}

TEST(RecherchePassages, SpansOpeningAndClosingMidPass) {
  const ModeleSgp4 iss = Modele("ISS");
  const Station st = Lieu(45, 2, MasqueUniforme(10 * Deg));
  const double debut = EpoqueJ2000(iss) + 0.3;
  const RecherchePassages tout = ChercherPassages(iss, st, debut, debut + 1);
  ASSERT_GE(tout.passages.size(), 3u);
  // From the middle of the first pass to the middle of the last.
  const Passage& premier = tout.passages.front();
  const Passage& dernier = tout.passages.back();
  const double a = 0.5 * (premier.aos.instant + premier.los.instant);
  const double b = 0.5 * (dernier.aos.instant + dernier.los.instant);
  const RecherchePassages coupe = ChercherPassages(iss, st, a, b);
  ASSERT_EQ(coupe.passages.size(), tout.passages.size());
  EXPECT_FALSE(coupe.passages.front().aosDansFenetre);
  EXPECT_EQ(coupe.passages.front().aos.instant, a);
  EXPECT_NEAR(coupe.passages.front().los.instant, premier.los.instant, 1e-3 / SecondesParJour);
  EXPECT_FALSE(coupe.passages.back().losDansFenetre);
  EXPECT_EQ(coupe.passages.back().los.instant, b);
  EXPECT_NEAR(coupe.passages.back().aos.instant, dernier.aos.instant, 1e-3 / SecondesParJour);
  Comparer({"ouverte et fermée en plein passage", iss, st, a - EpoqueJ2000(iss), b - a, 0.5, 0.1});
}

TEST(RecherchePassages, DecayStopsTheSearchWithItsInstant) {
  // A low satellite with a strong drag term: SGP4 has it fall within days.
  JeuElements j;
  j.anneeEpoque = 2018;
  j.jourEpoque = 20.5;
  j.jourJulienEpoque = 2458138.5;
  j.fractionEpoque = 0.5;
  j.moyenMouvement = 16.3;
  j.inclinaison = 51.6;
  j.excentricite = 0.0005;
  j.bstar = 0.01;
  j.deriveeMouvement = 0.05;
  const ModeleSgp4 m = InitialiserSgp4(j);
  ASSERT_EQ(m.statut, StatutSgp4::Correct);
  const double debut = EpoqueJ2000(m);
  const RecherchePassages r = ChercherPassages(m, Lieu(30, 0), debut, debut + 30);
  ASSERT_TRUE(r.finEtats);
  EXPECT_NE(r.statutFin, StatutSgp4::Correct);
  EXPECT_GT(*r.finEtats, debut);
  EXPECT_LT(*r.finEtats, debut + 30);
  // The last instant with a state, to a second.
  const double s = (*r.finEtats - debut) * SecondesParJour;
  EXPECT_EQ(EtatSuiviA(m, debut, s).statut, StatutSgp4::Correct);
  EXPECT_NE(EtatSuiviA(m, debut, s + 1.01).statut, StatutSgp4::Correct);
  for (const Passage& p : r.passages) {
    EXPECT_LE(p.los.instant, *r.finEtats);
  }
}

TEST(RecherchePassages, EmptySpanAndBrokenModelGiveNoPass) {
  const ModeleSgp4 iss = Modele("ISS");
  const double debut = EpoqueJ2000(iss);
  EXPECT_TRUE(ChercherPassages(iss, Lieu(45, 2), debut, debut).passages.empty());
  EXPECT_TRUE(ChercherPassages(iss, Lieu(45, 2), debut, debut - 1).passages.empty());
  ModeleSgp4 casse = iss;
  casse.statut = StatutSgp4::ExcentriciteMoyenne;
  const RecherchePassages r = ChercherPassages(casse, Lieu(45, 2), debut, debut + 1);
  EXPECT_TRUE(r.passages.empty());
  EXPECT_EQ(r.statutFin, StatutSgp4::ExcentriciteMoyenne);
}

}  // namespace

namespace {

TEST(PassagesCatalogue, EachPairAsSearchedAlone) {
  std::vector<ModeleSgp4> modeles;
  for (const JeuElements& j : Exemple()) modeles.push_back(InitialiserSgp4(j));
  const std::vector<Station> stations = {Lieu(48.85, 2.35), Lieu(-33.9, 151.2),
                                         Lieu(70, 20, MasqueUniforme(10 * Deg))};
  const double debut = EpoqueJ2000(modeles[0]);
  const auto tout = PassagesCatalogue(modeles, stations, debut, debut + 1);
  ASSERT_EQ(tout.size(), modeles.size());
  std::size_t passages = 0;
  for (std::size_t i = 0; i < modeles.size(); ++i) {
    ASSERT_EQ(tout[i].size(), stations.size());
    for (std::size_t j = 0; j < stations.size(); ++j) {
      const RecherchePassages seul = ChercherPassages(modeles[i], stations[j], debut, debut + 1);
      ASSERT_EQ(tout[i][j].passages.size(), seul.passages.size());
      for (std::size_t k = 0; k < seul.passages.size(); ++k) {
        EXPECT_EQ(tout[i][j].passages[k].aos.instant, seul.passages[k].aos.instant);
        EXPECT_EQ(tout[i][j].passages[k].finVisible, seul.passages[k].finVisible);
      }
      passages += seul.passages.size();
    }
  }
  EXPECT_GT(passages, 30u);
}

}  // namespace
