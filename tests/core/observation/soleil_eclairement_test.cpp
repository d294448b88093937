// The Sun and the Earth's shadow against ERFA: the low-precision Sun within
// 0.01 deg of ERFA's (eraEpv00's Earth reversed, with the annual aberration,
// on the mean equator and equinox of date by eraPmat06) from 1950 to 2050;
// the shadow's edges crossed by the ISS within 1 s of those of the same
// conical model lit by ERFA's Sun.
#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <cmath>

#include "core/base/constantes.h"
#include "core/observation/eclairement.h"
#include "core/observation/soleil.h"
#include "core/observation/suivi.h"
#include "tests/support/fichiers_essai.h"

using namespace orbitale;

namespace {

// ERFA's apparent geocentric Sun at a J2000 day (TT), mean equator and
// equinox of date: unit direction and distance (au).
PositionSoleil SoleilErfa(double jour) {
  double pvh[2][3], pvb[2][3];
  eraEpv00(ERFA_DJ00, jour, pvh, pvb);
  double p[3] = {-pvh[0][0], -pvh[0][1], -pvh[0][2]};
  const double distance = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
  for (double& x : p) x /= distance;
  const double c = ERFA_CMPS * ERFA_DAYSEC / ERFA_DAU;  // au/day
  double v[3] = {pvb[1][0] / c, pvb[1][1] / c, pvb[1][2] / c};
  const double bm1 = std::sqrt(1 - (v[0] * v[0] + v[1] * v[1] + v[2] * v[2]));
  double apparent[3], rbp[3][3], date[3];
  eraAb(p, v, distance, bm1, apparent);
  eraPmat06(ERFA_DJ00, jour, rbp);
  eraRxp(rbp, apparent, date);
  PositionSoleil s;
  s.direction = Vecteur3(date[0], date[1], date[2]);
  s.distance = distance * UniteAstronomiqueIau;
  return s;
}

double AngleDegres(const Vecteur3& a, const Vecteur3& b) {
  Vecteur3 c;
  ProduitVectoriel(a, b, c);
  return std::atan2(Norme(c), ProduitScalaire(a, b)) * DegresParRadian;
}

TEST(Soleil, WithinAHundredthOfADegreeOfErfaFrom1950To2050) {
  double pire = 0, pireDistance = 0;
  for (double jour = -18262; jour <= 18263; jour += 1.3) {
    const PositionSoleil nous = SoleilBassePrecision(jour);
    const PositionSoleil erfa = SoleilErfa(jour);
    pire = std::max(pire, AngleDegres(nous.direction, erfa.direction));
    pireDistance = std::max(pireDistance, std::fabs(nous.distance - erfa.distance));
    EXPECT_NEAR(Norme(nous.direction), 1, 1e-15);
  }
  EXPECT_LT(pire, 0.01);
  EXPECT_LT(pireDistance / UniteAstronomiqueIau, 6e-5);
}

TEST(Soleil, RightAscensionAndDeclinationOfTheDirection) {
  // At the March equinox of 2020 (20 March, 3 h 50 UTC) the declination
  // crosses 0 going north, right ascension 0.
  const PositionSoleil s = SoleilBassePrecision(7383.5 + 3.833 / 24);
  EXPECT_NEAR(s.declinaison * DegresParRadian, 0, 0.01);
  EXPECT_NEAR(std::remainder(s.ascensionDroite, DeuxPi) * DegresParRadian, 0, 0.03);
  EXPECT_NEAR(std::sin(s.declinaison), s.direction[3], 1e-15);
}

ModeleSgp4 Iss() {
  return InitialiserSgp4(
      LireTle(essai::LireFichier(SUITE_DONNEES "/satellites-exemple.tle")).jeux.at(0));
}

TEST(Eclairement, ShadowEdgesWithinASecondOfTheSameModelLitByErfa) {
  const ModeleSgp4 iss = Iss();
  const double debut = EpoqueJ2000(iss);
  const std::vector<ChangementEclairage> changements = ChangementsEclairage(iss, debut, debut + 1);
  // About sixteen orbits: four edges each (into and out of the penumbra
  // and of the umbra).
  ASSERT_GE(changements.size(), 60u);
  auto ecart = [&](double jour, bool ombre) {
    const EtatSuivi e = EtatSuiviA(iss, jour, 0);
    const EclairementSatellite x = Eclairement(e.position, SoleilErfa(jour));
    return ombre ? x.ecartOmbre : x.ecartPenombre;
  };
  for (const ChangementEclairage& c : changements) {
    const bool ombre = c.avant == Eclairage::Ombre || c.apres == Eclairage::Ombre;
    const double avant = ecart(c.instant - 1 / SecondesParJour, ombre);
    const double apres = ecart(c.instant + 1 / SecondesParJour, ombre);
    EXPECT_LT(avant * apres, 0) << c.instant;
  }
  for (std::size_t i = 1; i < changements.size(); ++i) {
    EXPECT_EQ(changements[i - 1].apres, changements[i].avant);
  }
}

TEST(Eclairement, SunlitPenumbraUmbraAndTheLitFraction) {
  PositionSoleil soleil;
  soleil.direction = Vecteur3(1, 0, 0);
  soleil.distance = UniteAstronomiqueIau;
  // Sunward, straight behind the Earth, and at the edge's middle, 7000 km out.
  const EclairementSatellite jour = Eclairement(Vecteur3(7000, 0, 0), soleil);
  const EclairementSatellite nuit = Eclairement(Vecteur3(-7000, 0, 0), soleil);
  EXPECT_EQ(jour.eclairage, Eclairage::Soleil);
  EXPECT_EQ(jour.fractionSoleil, 1);
  EXPECT_EQ(nuit.eclairage, Eclairage::Ombre);
  EXPECT_EQ(nuit.fractionSoleil, 0);
  // Behind the terminator by the Earth's radius: the Sun's centre on the
  // Earth's limb, half its disc hidden.
  const double b = std::asin(DemiGrandAxeWgs84 / 7000);
  const double x = -7000 * std::cos(b), y = 7000 * std::sin(b);
  const EclairementSatellite bord = Eclairement(Vecteur3(x, y, 0), soleil);
  EXPECT_EQ(bord.eclairage, Eclairage::Penombre);
  EXPECT_NEAR(bord.fractionSoleil, 0.5, 0.01);
}

TEST(Eclairement, SunsElevationAtNoonAndMidnight) {
  // 21 June 2018, 12 h UTC at (45 N, 0): the Sun about 68.4 deg high
  // (90 - 45 + 23.4), at midnight 21.6 deg below.
  const Station st = PreparerStation({45 / DegresParRadian, 0, 0});
  const double midi = 6746.0;  // J2000 day of 21 June 2018 at 12 h
  EXPECT_NEAR(ElevationSoleil(st, midi) * DegresParRadian, 68.4, 0.3);
  EXPECT_NEAR(ElevationSoleil(st, midi, 43200) * DegresParRadian, -21.6, 0.3);
}

}  // namespace
