// The sampled ground track of real satellites: each point is the satellite's
// own ground point, no segment spans more than about a degree of the map,
// and a decay stops the track with its status.
#include "core/satellites/trace_satellite.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/base/constantes.h"
#include "core/satellites/position_satellite.h"
#include "tests/support/fichiers_essai.h"

using namespace orbitale;

namespace {

std::vector<JeuElements> Exemple() {
  return LireTle(essai::LireFichier(SUITE_DONNEES "/satellites-exemple.tle")).jeux;
}

// Angle on the sphere between two ground points, degrees.
double Ecart(const PointTrace& a, const PointTrace& b) {
  const double d = DegresParRadian;
  const double c = std::sin(a.latitude / d) * std::sin(b.latitude / d) +
                   std::cos(a.latitude / d) * std::cos(b.latitude / d) *
                       std::cos((a.longitude - b.longitude) / d);
  return std::acos(std::clamp(c, -1.0, 1.0)) * d;
}

TEST(TraceSatellite, PointsOnTheTrackAndNoLongSegment) {
  for (const JeuElements& jeu : Exemple()) {
    SCOPED_TRACE(jeu.nom);
    const ModeleSgp4 modele = InitialiserSgp4(jeu);
    const double duree = 2 * PeriodeElements(jeu);
    const TraceSatellite trace = CalculerTraceSatellite(jeu, modele, 60, duree);
    ASSERT_EQ(trace.statut, StatutSgp4::Correct);
    ASSERT_GE(trace.points.size(), 2u);
    EXPECT_EQ(trace.points.front().temps, 0);
    EXPECT_NEAR(trace.points.back().temps, duree, 1e-6);
    double plusLong = 0;
    for (std::size_t k = 1; k < trace.points.size(); ++k) {
      plusLong = std::max(plusLong, Ecart(trace.points[k - 1], trace.points[k]));
    }
    EXPECT_LT(plusLong, 1.2);
    for (std::size_t k : {std::size_t{0}, trace.points.size() / 3, trace.points.size() - 1}) {
      const PointTrace& p = trace.points[k];
      const PositionSatellite attendu = PositionA(jeu, modele, 60 + p.temps / 60);
      EXPECT_NEAR(p.latitude, attendu.sol.latitude * DegresParRadian, 1e-9);
      EXPECT_NEAR(p.longitude, attendu.sol.longitude * DegresParRadian, 1e-9);
    }
  }
}

TEST(TraceSatellite, StopsAtDecayAndStaysWithinItsPointBudget) {
  const JeuElements retombe =
      LireTle(
          "1 28872U 05037B   05333.02012661  .25992681  00000-0  24476-3 0  1534\n"
          "2 28872  96.4736 157.9986 0303955 244.0492 110.6523 16.46015938 10708\n")
          .jeux.at(0);
  const TraceSatellite trace = CalculerTraceSatellite(retombe, InitialiserSgp4(retombe), 0, 7200);
  EXPECT_EQ(trace.statut, StatutSgp4::Retombe);
  ASSERT_FALSE(trace.points.empty());
  // The verification set has it until 50 minutes, not at 55.
  EXPECT_GT(trace.points.back().temps, 50 * 60);
  EXPECT_LT(trace.points.back().temps, 55 * 60);

  const JeuElements iss = Exemple().at(0);
  const TraceSatellite annee = CalculerTraceSatellite(iss, InitialiserSgp4(iss), 0, 365.25 * 86400);
  EXPECT_LE(annee.points.size(), static_cast<std::size_t>(PointsTraceSatelliteMax));
}

}  // namespace

// The two-week rule that satreel and orbiscope warn by: the farther end of
// the span counts, on either side of the epoch, and 14 days is still reliable.
TEST(EpoqueLointaine, FartherEndOfTheSpanBeyondFourteenDays) {
  const struct {
    double debut, fin, ecart;
    bool lointaine;
  } cas[] = {
      {0, 14, 14, false},     {-14, 0, 14, false}, {-14.001, 1, 14.001, true},
      {13, 14.5, 14.5, true}, {-20, 3, 20, true},  {2, 5, 5, false},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(orbitale::EcartEpoqueJours(c.debut, c.fin), c.ecart) << c.debut;
    EXPECT_EQ(orbitale::EpoqueLointaine(orbitale::EcartEpoqueJours(c.debut, c.fin)), c.lointaine)
        << c.debut;
  }
}
