// SGP4/SDP4 against the verification set of the 2006 revision: the element
// sets of SGP4-VER.TLE propagated over their spans and compared with the
// states of tcppver.out, and the error codes where the verification stops.
#include "core/satellites/sgp4.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/fichiers_essai.h"

using namespace orbitale;

namespace {

const std::string Dossier = SGP4_DONNEES;

using essai::LireFichier;

// One case of SGP4-VER.TLE: the two lines (69 columns each) and the span
// written after line 2 (start, stop, step in minutes).
struct CasVerification {
  std::string ligne1, ligne2;
  double debut = 0, fin = 0, pas = 0;
};

// The three error-code cases at the end of the set (33333 to 33335) were
// made by editing other cases, checksums left as they were: put them right.
std::string AvecSomme(std::string ligne) {
  int somme = 0;
  for (int i = 0; i < 68; ++i) {
    if (ligne[i] >= '0' && ligne[i] <= '9') somme += ligne[i] - '0';
    if (ligne[i] == '-') ++somme;
  }
  ligne[68] = static_cast<char>('0' + somme % 10);
  return ligne;
}

std::vector<CasVerification> LireCas(const std::string& texte) {
  std::vector<CasVerification> cas;
  std::istringstream flux(texte);
  std::string ligne, ligne1;
  while (std::getline(flux, ligne)) {
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    if (ligne.rfind("1 ", 0) == 0) ligne1 = ligne.substr(0, 69);
    if (ligne.rfind("2 ", 0) == 0 && ligne.size() > 69) {
      CasVerification c{ligne1, ligne.substr(0, 69)};
      if (ligne1.substr(2, 3) == "333") {
        c.ligne1 = AvecSomme(c.ligne1);
        c.ligne2 = AvecSomme(c.ligne2);
      }
      std::istringstream(ligne.substr(69)) >> c.debut >> c.fin >> c.pas;
      cas.push_back(c);
    }
  }
  return cas;
}

// One block of tcppver.out: the catalogue number and the states, each
// minutes, then position (km) and velocity (km/s).
struct Bloc {
  long long numero = 0;
  std::vector<std::array<double, 7>> etats;
};

std::vector<Bloc> LireEtats(const std::string& texte) {
  std::vector<Bloc> blocs;
  std::istringstream flux(texte);
  std::string ligne;
  while (std::getline(flux, ligne)) {
    if (ligne.find("xx") != std::string::npos) {
      blocs.push_back({});
      blocs.back().numero = std::stoll(ligne);
      continue;
    }
    std::istringstream champs(ligne);
    std::array<double, 7> e{};
    if (!blocs.empty() && champs >> e[0] >> e[1] >> e[2] >> e[3] >> e[4] >> e[5] >> e[6]) {
      blocs.back().etats.push_back(e);
    }
  }
  return blocs;
}

// Where the verification stops with an error: the catalogue number, the
// start of its span (one number appears twice), the time and the code, as
// python3-sgp4 reports them on the same element sets.
struct ArretAttendu {
  long long numero;
  double debutSpan;
  double minutes;
  StatutSgp4 statut;
};
const ArretAttendu Arrets[] = {
    {22312, 54.2028672, 494.2028672, StatutSgp4::ExcentriciteMoyenne},
    {28350, 0, 1560, StatutSgp4::ExcentriciteMoyenne},
    {28872, 0, 55, StatutSgp4::Retombe},
    {29141, 0, 440, StatutSgp4::Retombe},
    {33333, 0, 25, StatutSgp4::SemiLatusRectum},
    {33334, 0, 0, StatutSgp4::ExcentricitePerturbee},
    {20413, 1844000, 1844345, StatutSgp4::Retombe},
};

class Verification : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string tle = LireFichier(Dossier + "/SGP4-VER.TLE");
    const std::string etats = LireFichier(Dossier + "/tcppver.out");
    ASSERT_FALSE(tle.empty()) << "verification set missing: " << Dossier
                              << "/SGP4-VER.TLE (Debian package python3-sgp4, which ./suite "
                                 "installs)";
    ASSERT_FALSE(etats.empty()) << "verification states missing: " << Dossier << "/tcppver.out";
    cas = LireCas(tle);
    blocs = LireEtats(etats);
    ASSERT_EQ(cas.size(), 33u);
    ASSERT_EQ(blocs.size(), cas.size());
  }
  std::vector<CasVerification> cas;
  std::vector<Bloc> blocs;
};

TEST_F(Verification, EveryStateWithin1e5KmAnd1e8KmPerSecond) {
  int compares = 0;
  for (std::size_t k = 0; k < cas.size(); ++k) {
    LectureElements lecture = LireTle(cas[k].ligne1 + "\n" + cas[k].ligne2 + "\n");
    ASSERT_FALSE(lecture.erreur) << TexteErreur(*lecture.erreur);
    const JeuElements& jeu = lecture.jeux.at(0);
    ASSERT_EQ(jeu.numeroCatalogue, blocs[k].numero);
    const ModeleSgp4 modele = InitialiserSgp4(jeu);
    if (modele.statut != StatutSgp4::Correct) continue;  // checked with the stops below
    // Each state twice: the resonance integrator restarted from epoch, and
    // carried from the previous time as a tracker does; the two must agree.
    IntegrateurResonance integrateur;
    for (const auto& e : blocs[k].etats) {
      SCOPED_TRACE("satellite " + std::to_string(jeu.numeroCatalogue) + " at " +
                   std::to_string(e[0]) + " min");
      const EtatSgp4 etat = PropagerSgp4(modele, e[0]);
      ASSERT_EQ(etat.statut, StatutSgp4::Correct);
      for (int i = 1; i <= 3; ++i) {
        EXPECT_NEAR(etat.position[i], e[i], 1e-5);
        EXPECT_NEAR(etat.vitesse[i], e[i + 3], 1e-8);
      }
      const EtatSgp4 suivi = PropagerSgp4(modele, e[0], &integrateur);
      for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(suivi.position[i], etat.position[i]);
        EXPECT_EQ(suivi.vitesse[i], etat.vitesse[i]);
      }
      ++compares;
    }
  }
  EXPECT_GT(compares, 650);
}

TEST_F(Verification, ErrorCodesWhereTheVerificationStops) {
  for (const ArretAttendu& arret : Arrets) {
    SCOPED_TRACE("satellite " + std::to_string(arret.numero));
    std::size_t k = 0;
    while (k < cas.size() &&
           !(blocs[k].numero == arret.numero && cas[k].debut == arret.debutSpan)) {
      ++k;
    }
    ASSERT_LT(k, cas.size());
    const ModeleSgp4 modele =
        InitialiserSgp4(LireTle(cas[k].ligne1 + "\n" + cas[k].ligne2).jeux.at(0));
    const EtatSgp4 etat = PropagerSgp4(modele, arret.minutes);
    EXPECT_EQ(etat.statut, arret.statut) << TexteStatutSgp4(etat.statut);
    if (arret.minutes == 0) {
      EXPECT_EQ(modele.statut, arret.statut);
    } else {
      // The last state of the verification is still good, one step later is not.
      EXPECT_EQ(modele.statut, StatutSgp4::Correct);
      EXPECT_EQ(PropagerSgp4(modele, blocs[k].etats.back()[0]).statut, StatutSgp4::Correct);
    }
    for (int i = 1; i <= 3; ++i) {
      EXPECT_TRUE(std::isfinite(etat.position[i]) && std::isfinite(etat.vitesse[i]));
    }
  }
}

// Out-of-range elements and times: a status, zero vectors, never NaN.
TEST(Sgp4, StatusForElementsAndTimesOutOfRange) {
  JeuElements iss;
  iss.jourJulienEpoque = 2458138.5;
  iss.fractionEpoque = 0.89808844;
  iss.moyenMouvement = 15.5419008;
  iss.excentricite = 0.0003646;
  iss.inclinaison = 51.6424;
  iss.bstar = 3.855e-5;
  const double nan = std::nan("");
  const struct {
    const char* quoi;
    double moyenMouvement, excentricite, minutes;
    StatutSgp4 initialisation, propagation;
  } cas[] = {
      {"good", 15.5419008, 0.0003646, 90, StatutSgp4::Correct, StatutSgp4::Correct},
      {"no motion", 0, 0.0003646, 0, StatutSgp4::MouvementMoyenNegatif,
       StatutSgp4::MouvementMoyenNegatif},
      {"negative motion", -1, 0.0003646, 0, StatutSgp4::MouvementMoyenNegatif,
       StatutSgp4::MouvementMoyenNegatif},
      {"hyperbolic", 15.5, 1.2, 0, StatutSgp4::ExcentriciteMoyenne,
       StatutSgp4::ExcentriciteMoyenne},
      {"NaN element", nan, 0.0003646, 0, StatutSgp4::InstantInvalide, StatutSgp4::InstantInvalide},
      {"NaN time", 15.5419008, 0.0003646, nan, StatutSgp4::Correct, StatutSgp4::InstantInvalide},
      {"a thousand years", 15.5419008, 0.0003646, 1000 * 525960.0, StatutSgp4::Correct,
       StatutSgp4::InstantInvalide},
      {"GEO, a thousand years", 1.0027, 0.0001, -1000 * 525960.0, StatutSgp4::Correct,
       StatutSgp4::InstantInvalide},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.quoi);
    JeuElements jeu = iss;
    jeu.moyenMouvement = c.moyenMouvement;
    jeu.excentricite = c.excentricite;
    const ModeleSgp4 modele = InitialiserSgp4(jeu);
    EXPECT_EQ(modele.statut, c.initialisation);
    const EtatSgp4 etat = PropagerSgp4(modele, c.minutes);
    EXPECT_EQ(etat.statut, c.propagation);
    for (int i = 1; i <= 3; ++i) {
      if (etat.statut != StatutSgp4::Correct) {
        EXPECT_EQ(etat.position[i], 0);
        EXPECT_EQ(etat.vitesse[i], 0);
      } else {
        EXPECT_TRUE(std::isfinite(etat.position[i]) && std::isfinite(etat.vitesse[i]));
      }
    }
  }
}

}  // namespace
