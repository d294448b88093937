// passages from outside: its command line (values, faults, files), its
// dialog through a pipe, and the passes of the space station over Paris
// against python3-skyfield's find_events (noted below; skyfield refines its
// events to about a second).
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/dialog_runner.h"
#include "tests/support/fichiers_essai.h"

namespace {

const std::string Exemple = SUITE_DONNEES "/satellites-exemple.tle";

std::string Fichier(const std::string& nom, const std::string& contenu) {
  const std::string chemin = ::testing::TempDir() + "passages_" + nom;
  std::ofstream(chemin, std::ios::binary) << contenu;
  return chemin;
}

ProgramRun Passages(std::vector<std::string> arguments, const std::string& entree = "") {
  arguments.insert(arguments.begin(), programPath("passages"));
  return runCommand(arguments, entree, 60);
}

// The space station over Paris for two days from 21 January 2018, above 10 deg.
std::vector<std::string> Paris(std::vector<std::string> autres = {}) {
  std::vector<std::string> a = {
      "--fichier",   Exemple,  "--satellite",  "ISS", "--latitude",      "48.8566",
      "--longitude", "2.3522", "--altitude-m", "35",  "--date",          "21012018",
      "--heure",     "000000", "--jours",      "2",   "--elevation-min", "10"};
  a.insert(a.end(), autres.begin(), autres.end());
  return a;
}

double Secondes(const std::string& hhmmss) {
  return std::stoi(hhmmss.substr(0, 2)) * 3600 + std::stoi(hhmmss.substr(2, 2)) * 60 +
         std::stod(hhmmss.substr(4));
}

std::vector<std::string> Champs(const std::string& ligne) {
  std::vector<std::string> c;
  std::string champ;
  std::istringstream flux(ligne);
  while (std::getline(flux, champ, ',')) c.push_back(champ);
  if (!ligne.empty() && ligne.back() == ',') c.push_back("");
  return c;
}

TEST(Passages, TheStationsPassesAsSkyfieldSeesThem) {
  const std::string csv = ::testing::TempDir() + "passages_paris.csv";
  std::remove(csv.c_str());
  const ProgramRun r = Passages(Paris({"--csv", csv}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("ISS (ZARYA) (numéro 25544) : 10 passages"), std::string::npos) << r.out;
  const std::vector<std::string> lignes = splitLines(essai::LireFichier(csv));
  ASSERT_EQ(lignes.size(), 11u);
  EXPECT_EQ(lignes[0],
            "satellite,aos_date,aos_heure,aos_azimut_deg,tca_date,tca_heure,tca_azimut_deg,"
            "elevation_max_deg,los_date,los_heure,los_azimut_deg,duree_s,distance_tca_km,visible,"
            "debut_visible,fin_visible");
  // skyfield: rise, culmination and set of the first, third and last passes
  // (UTC seconds of the day, azimuths and culmination's elevation in degrees).
  const struct {
    int ligne;
    const char* date;
    double aos, azAos, tca, elevation, los, azLos;
  } attendus[] = {{1, "21012018", 2567.3, 289.7, 2761.6, 55.97, 2956.0, 89.7},
                  {3, "21012018", 74265.0, 207.6, 74437.5, 29.67, 74612.1, 82.2},
                  {10, "22012018", 82684.3, 280.6, 82876.3, 49.33, 83068.6, 74.9}};
  for (const auto& a : attendus) {
    SCOPED_TRACE(lignes[a.ligne]);
    const std::vector<std::string> c = Champs(lignes[a.ligne]);
    ASSERT_EQ(c.size(), 16u);
    EXPECT_EQ(c[0], "25544");
    EXPECT_EQ(c[1], a.date);
    EXPECT_NEAR(Secondes(c[2]), a.aos, 1.5);
    EXPECT_NEAR(std::stod(c[3]), a.azAos, 0.15);
    EXPECT_NEAR(Secondes(c[5]), a.tca, 1.0);
    EXPECT_NEAR(std::stod(c[7]), a.elevation, 0.01);
    EXPECT_NEAR(Secondes(c[9]), a.los, 1.5);
    EXPECT_NEAR(std::stod(c[10]), a.azLos, 0.15);
    EXPECT_NEAR(std::stod(c[11]), Secondes(c[9]) - Secondes(c[2]), 0.11);
    EXPECT_EQ(c[13], "non");  // the station in the night, the station in the Earth's shadow
    EXPECT_EQ(c[14], "");
  }
}

TEST(Passages, VisiblePassesAndTheirVisiblePart) {
  // Evenings of late January 2018: the station in the sunlit sky after dusk.
  const ProgramRun r = Passages({"--fichier", Exemple, "--satellite", "25544", "--latitude",
                                 "48.8566", "--longitude", "2.3522", "--date", "23012018",
                                 "--heure", "120000", "--jours", "2", "--visibles"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> lignes = splitLines(r.out);
  const long visibles = countLinesStartingWith(lignes, "  2");
  EXPECT_GE(visibles, 3);
  for (const std::string& l : lignes) {
    if (l.rfind("  2", 0) == 0) {
      EXPECT_NE(l.find("oui, 1"), std::string::npos) << l;
    }
  }
}

TEST(Passages, SpanOpeningInAPassLeavesItsAosEmpty) {
  const std::string csv = ::testing::TempDir() + "passages_geo.csv";
  std::remove(csv.c_str());
  const ProgramRun r =
      Passages({"--fichier", Exemple, "--satellite", "METEOSAT", "--latitude", "45", "--longitude",
                "10", "--date", "21012018", "--heure", "000000", "--jours", "1", "--csv", csv});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("(déjà levé)"), std::string::npos);
  EXPECT_NE(r.out.find("(encore levé)"), std::string::npos);
  const std::vector<std::string> lignes = splitLines(essai::LireFichier(csv));
  ASSERT_EQ(lignes.size(), 2u);
  const std::vector<std::string> c = Champs(lignes[1]);
  ASSERT_EQ(c.size(), 16u);
  EXPECT_EQ(c[1] + c[2] + c[3] + c[8] + c[9] + c[10], "");
  EXPECT_EQ(c[11], "86400.0");
}

// Paris's arguments with some values changed (or added) and some words added.
std::vector<std::string> Changer(const std::vector<std::pair<std::string, std::string>>& valeurs,
                                 const std::vector<std::string>& ajouts = {}) {
  std::vector<std::string> a = Paris();
  for (const auto& [option, valeur] : valeurs) {
    bool trouve = false;
    for (std::size_t k = 0; k + 1 < a.size(); ++k) {
      if (a[k] == option) {
        a[k + 1] = valeur;
        trouve = true;
      }
    }
    if (!trouve) a.insert(a.end(), {option, valeur});
  }
  a.insert(a.end(), ajouts.begin(), ajouts.end());
  return a;
}

TEST(Passages, FaultsOfTheCommandLine) {
  const std::string masque = Fichier("masque_faux", "0 5\n90 douze\n");
  std::vector<std::string> sansElevation = Paris();
  sansElevation.resize(sansElevation.size() - 2);
  std::vector<std::string> masqueSansFin = sansElevation;
  masqueSansFin.insert(masqueSansFin.end(), {"--masque", "/dev/zero"});
  sansElevation.insert(sansElevation.end(), {"--masque", masque});
  const struct {
    std::vector<std::string> arguments;
    const char* message;
  } cas[] = {
      {Changer({{"--latitude", "91"}}), "latitude hors de [-90 ; 90] degrés"},
      {Changer({{"--longitude", "nan"}}), "longitude illisible"},
      {Changer({{"--jours", "0"}}), "nombre de jours hors de ]0 ; 366]"},
      {Changer({{"--jours", "400"}}), "nombre de jours hors de ]0 ; 366]"},
      {Changer({{"--date", "30022018"}}), "date erronée"},
      {Changer({{"--heure", "250000"}}), "heure erronée"},
      {Changer({{"--altitude-m", "200000"}}), "altitude hors de"},
      {Changer({{"--satellite", "INCONNU"}}), "satellite « INCONNU » absent du fichier"},
      {Changer({}, {"--tous"}), "--satellite et --tous s'excluent"},
      {Changer({{"--masque", masque}}), "--elevation-min et --masque s'excluent"},
      {Changer({{"--frequence-mhz", "-3"}}), "fréquence hors de"},
      {Changer({{"--pas", "0.01"}}), "pas de la trace hors de"},
      {Changer({{"--vitesse", "3"}}), "option inconnue"},
      {Changer({}, {"--remplacer"}), "--remplacer ne sert qu'avec --csv ou --json"},
      {sansElevation, "illisible : ligne 2 : « douze » n'est pas un nombre décimal"},
      {masqueSansFin, "fichier de masque « /dev/zero » trop grand : plus de 1 Mio"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.message);
    const ProgramRun r = Passages(c.arguments);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
  }
}

TEST(Passages, AMaskOfSectorsHidesTheLowPassesOnItsHighSide) {
  // 10 deg to the north, 40 deg from the east round to the south-west: the
  // passes of the uniform 10-deg mask that stay low in the south are gone.
  const std::string masque = Fichier("masque_secteurs", "# relief\n0 10\n90 40\n270 10\n");
  std::vector<std::string> a = Paris();
  a.resize(a.size() - 2);
  a.insert(a.end(), {"--masque", masque});
  const ProgramRun r = Passages(a);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("Masque d'horizon : 3 secteurs, de 10.0° à 40.0°"), std::string::npos)
      << r.out;
  std::smatch m;
  ASSERT_TRUE(std::regex_search(r.out, m, std::regex("\\(numéro 25544\\) : ([0-9]+) passage")))
      << r.out;
  const int n = std::stoi(m[1]);
  EXPECT_GT(n, 0);
  EXPECT_LT(n, 10);  // ten with 10 deg all round
}

TEST(Passages, FilesAreReplacedOnlyWhenAskedAndFailuresSaySo) {
  const std::string csv = Fichier("existant.csv", "ancien\n");
  ProgramRun r = Passages(Paris({"--csv", csv}));
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("existe déjà"), std::string::npos) << r.err;
  EXPECT_EQ(essai::LireFichier(csv), "ancien\n");
  r = Passages(Paris({"--csv", csv, "--remplacer"}));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(splitLines(essai::LireFichier(csv)).size(), 11u);
  r = Passages(Paris({"--json", ::testing::TempDir() + "pas/de/dossier.json"}));
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("impossible d'écrire le fichier JSON"), std::string::npos) << r.err;
}

TEST(Passages, ADecayingSatelliteGivesItsPassesAndANotice) {
  const std::string tle =
      Fichier("retombe.tle",
              "RETOMBE\n"
              "1 99999U 18001A   18020.50000000  .05000000  00000-0  10000-1 0  9998\n"
              "2 99999  51.6000   0.0000 0005000   0.0000   0.0000 16.30000000    04\n");
  const ProgramRun r =
      Passages({"--fichier", tle, "--satellite", "RETOMBE", "--latitude", "30", "--longitude", "0",
                "--date", "20012018", "--heure", "120000", "--jours", "30"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("plus de position SGP4 après le"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("nan"), std::string::npos);
}

TEST(Passages, HelpExampleRunsAsPasted) {
  const ProgramRun aide = Passages({"--help"});
  ASSERT_EQ(aide.status, 0);
  std::string exemple;
  for (const std::string& l : splitLines(aide.out)) {
    if (l.rfind("  passages --fichier", 0) == 0) exemple = l.substr(2);
  }
  ASSERT_FALSE(exemple.empty()) << aide.out;
  std::vector<std::string> mots;
  std::istringstream flux(exemple);
  for (std::string m; flux >> m;) mots.push_back(m);
  mots.erase(mots.begin());
  const ProgramRun r = Passages(mots);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("passages"), std::string::npos);
}

const std::string Reponses = "data\n" + Exemple +
                             "\nINCONNU\nISS\n95\n48.8566\n2.3522\n35\n30022018\n000000\n21012018\n"
                             "000000\n0\n2\n10\n\n" +
                             "n\n\n\n";

TEST(Passages, DialogThroughAPipe) {
  const ProgramRun r = runProgram("passages", Reponses, 60);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("Satellite inconnu dans ce fichier : « INCONNU »"), std::string::npos);
  EXPECT_NE(r.out.find("latitude hors de [-90 ; 90] degrés"), std::string::npos);
  EXPECT_NE(r.out.find("date erronée"), std::string::npos);
  EXPECT_NE(r.out.find("nombre de jours hors de ]0 ; 366]"), std::string::npos);
  EXPECT_NE(r.out.find("ISS (ZARYA) (numéro 25544) : 10 passages"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("APPUYEZ sur une TOUCHE"), std::string::npos);
}

TEST(Passages, DialogEndsAtEveryEndOfInput) {
  const std::vector<std::string> lignes = splitLines(Reponses);
  for (std::size_t n = 0; n < lignes.size(); ++n) {
    std::vector<std::string> debut(lignes.begin(), lignes.begin() + static_cast<long>(n));
    const ProgramRun r = runProgram("passages", joinLines(debut), 60);
    EXPECT_FALSE(r.timedOut) << n;
    EXPECT_TRUE(r.status == 0 || r.status == 1) << n << " " << r.status;
  }
}

// A set at fault is said and skipped, the others used; a part of several
// names is said ambiguous, not absent.
TEST(Passages, ABadSetIsSkippedAndAnAmbiguousNameSaid) {
  std::string texte = essai::LireFichier(Exemple);
  const std::size_t ligne2 = texte.find("\n2 25544");
  ASSERT_NE(ligne2, std::string::npos);
  texte[ligne2 + 68] = texte[ligne2 + 68] == '0' ? '1' : '0';  // the checksum of line 2
  const std::string fichier = Fichier("une_faute.tle", texte);
  std::vector<std::string> a = Changer({{"--fichier", fichier}, {"--satellite", "HST"}});
  const ProgramRun r = Passages(a);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("passages : jeu d'éléments ignoré, ligne 3, colonne 69 : somme de contrôle"),
            std::string::npos)
      << r.err;
  EXPECT_NE(r.out.find("HST (numéro 20580)"), std::string::npos) << r.out;
  const ProgramRun iss = Passages(Changer({{"--fichier", fichier}}));
  EXPECT_EQ(iss.status, 2);
  EXPECT_NE(iss.err.find("satellite « ISS » absent du fichier"), std::string::npos) << iss.err;
  const ProgramRun g = Passages(Changer({{"--satellite", "G"}}));
  EXPECT_EQ(g.status, 2);
  EXPECT_NE(g.err.find("satellite « G » ambigu : 3 noms le contiennent"), std::string::npos)
      << g.err;
}

// A satellite named twice (by name, then by number) is searched and shown once.
TEST(Passages, ASatelliteNamedTwiceIsShownOnce) {
  const ProgramRun une = Passages(Paris());
  const ProgramRun deux = Passages(Paris({"--satellite", "25544"}));
  ASSERT_EQ(deux.status, 0) << deux.err;
  EXPECT_EQ(deux.out, une.out);
}

}  // namespace
