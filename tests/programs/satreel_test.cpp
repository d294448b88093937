// satreel from outside: its options and its dialog. The states are checked
// against python3-sgp4 (values it gives for the same element set, noted
// below) and the ground point against ERFA's rotation and eraGc2gd.
#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/dialog_runner.h"
#include "tests/support/fichiers_essai.h"

namespace {

const std::string Exemple = SUITE_DONNEES "/satellites-exemple.tle";

std::string Fichier(const std::string& nom, const std::string& contenu) {
  const std::string chemin = ::testing::TempDir() + "satreel_" + nom;
  std::ofstream(chemin, std::ios::binary) << contenu;
  return chemin;
}

ProgramRun Satreel(std::vector<std::string> arguments, const std::string& entree = "") {
  arguments.insert(arguments.begin(), programPath("satreel"));
  return runCommand(arguments, entree);
}

std::vector<double> Nombres(const std::string& ligne, char separateur = ' ') {
  std::vector<double> v;
  std::string champ;
  std::istringstream flux(ligne);
  while (std::getline(flux, champ, separateur)) {
    if (champ.empty()) continue;
    char* fin = nullptr;
    double x = std::strtod(champ.c_str(), &fin);
    if (fin != champ.c_str()) v.push_back(x);
  }
  return v;
}

// The space station of the sample file, by python3-sgp4 (WGS-72) at its
// epoch (20 January 2018, 0.89808844 day) and 146.7526464 minutes later
// (21 January 2018 at 0 h).
const double IssEpoque[6] = {-20.314287227236353, 4643.403562446339,  4932.52142131598,
                             -6.938734108007585,  -2.401148423763746, 2.2287655921251206};
const double Iss21Janvier[6] = {3110.329764890762, -2957.4583393016837, -5259.040465886852,
                                5.99358257723256,  4.675498644188209,   0.9192679647433328};

// Latitude, longitude (degrees) and height (km) of a TEME position by ERFA.
void PointErfa(const double* teme, double jourJulien, double fraction, double sortie[3]) {
  double rotation[3][3], r[3] = {teme[0] * 1000, teme[1] * 1000, teme[2] * 1000}, fixe[3];
  eraIr(rotation);
  eraRz(eraGmst82(jourJulien, fraction), rotation);
  eraRxp(rotation, r, fixe);
  double lon, lat, h;
  eraGc2gd(1, fixe, &lon, &lat, &h);
  sortie[0] = lat * ERFA_DR2D;
  sortie[1] = lon * ERFA_DR2D;
  sortie[2] = h / 1000;
}

TEST(Satreel, OneInstantFromTheOptions) {
  ProgramRun r = Satreel({"--fichier", Exemple, "--satellite", "iss", "--minutes", "0"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const std::vector<std::string> lignes = splitLines(r.out);
  ASSERT_EQ(lignes.size(), 8u) << r.out;
  EXPECT_EQ(lignes[0], "  Satellite : ISS (ZARYA), numéro 25544");
  EXPECT_EQ(lignes[1], "  Époque des éléments : 20/01/2018 21:33:14.841 UTC");
  EXPECT_EQ(lignes[2], "  Instant : 20/01/2018 21:33:14.841 UTC, 0.000 minutes depuis l'époque");
  ASSERT_EQ(lignes[3].rfind("  Position TEME (km)   : ", 0), 0u);
  ASSERT_EQ(lignes[4].rfind("  Vitesse TEME (km/s)  : ", 0), 0u);
  const std::vector<double> r3 = Nombres(lignes[3].substr(25)), v3 = Nombres(lignes[4].substr(25));
  ASSERT_EQ(r3.size(), 3u);
  ASSERT_EQ(v3.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(r3[i], IssEpoque[i], 1e-6);
    EXPECT_NEAR(v3[i], IssEpoque[i + 3], 1e-9);
  }
  double sol[3];
  PointErfa(IssEpoque, 2458138.5, 0.89808844, sol);
  const char* etiquettes[3] = {"  Latitude  : ", "  Longitude : ", "  Altitude  : "};
  for (int k = 0; k < 3; ++k) {
    ASSERT_EQ(lignes[5 + k].rfind(etiquettes[k], 0), 0u) << lignes[5 + k];
    EXPECT_NEAR(Nombres(lignes[5 + k].substr(14)).at(0), sol[k], k < 2 ? 1e-6 : 1e-3);
  }
  EXPECT_NE(lignes[5].find(" degrés"), std::string::npos);
  EXPECT_NE(lignes[7].find(" km"), std::string::npos);
}

TEST(Satreel, GroundTrackAndCsvFromTheOptions) {
  const std::string csv = ::testing::TempDir() + "satreel_trace.csv";
  std::remove(csv.c_str());
  ProgramRun r = Satreel({"--fichier", Exemple, "--satellite", "25544", "--date", "21012018",
                          "--heure", "000000", "--duree", "10", "--pas", "2", "--csv", csv});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> lignes = splitLines(r.out);
  ASSERT_EQ(lignes.size(), 9u) << r.out;
  EXPECT_EQ(lignes[0], "  Satellite : ISS (ZARYA), numéro 25544");
  EXPECT_EQ(lignes[1],
            "     minutes        date        heure      latitude   longitude     altitude");
  EXPECT_EQ(lignes[2].substr(0, 42), "       146.753  21/01/2018  00:00:00.000  ");
  EXPECT_EQ(lignes[7].substr(0, 42), "       156.753  21/01/2018  00:10:00.000  ");
  EXPECT_EQ(lignes[8], "  Fichier CSV écrit : " + csv + " (6 points)");

  const std::vector<std::string> table = splitLines(essai::LireFichier(csv));
  ASSERT_EQ(table.size(), 7u);
  EXPECT_EQ(table[0],
            "minutes_depuis_epoque,date,heure,x_km,y_km,z_km,vx_km_s,vy_km_s,vz_km_s,latitude_deg,"
            "longitude_deg,altitude_km");
  for (int k = 1; k <= 6; ++k) {
    SCOPED_TRACE(table[k]);
    const std::vector<std::string> champs = [&] {
      std::vector<std::string> c;
      std::string champ;
      std::istringstream flux(table[k]);
      while (std::getline(flux, champ, ',')) c.push_back(champ);
      return c;
    }();
    ASSERT_EQ(champs.size(), 12u);
    EXPECT_NEAR(std::stod(champs[0]), 146.7526464 + 2 * (k - 1), 1e-6);
    EXPECT_EQ(champs[1], "2018-01-21");
    char heure[16];
    std::snprintf(heure, sizeof heure, "00:%02d:00.000", 2 * (k - 1));
    EXPECT_EQ(champs[2], heure);
    if (k == 1) {
      // The state and the ground point at 0 h.
      for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(std::stod(champs[3 + i]), Iss21Janvier[i], i < 3 ? 1e-6 : 1e-9);
      }
      double sol[3];
      PointErfa(Iss21Janvier, 2458139.5, 0.0, sol);
      for (int j = 0; j < 3; ++j) EXPECT_NEAR(std::stod(champs[9 + j]), sol[j], 1e-6);
    }
  }
}

TEST(Satreel, HelpAndAWarningFarFromTheEpoch) {
  ProgramRun aide = Satreel({"--help"});
  EXPECT_EQ(aide.status, 0);
  EXPECT_EQ(aide.out.rfind("Usage : satreel\n", 0), 0u);
  EXPECT_NE(aide.out.find("minutes_depuis_epoque,date,heure,x_km"), std::string::npos);
  ProgramRun version = Satreel({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind("satreel ", 0), 0u);
  ProgramRun loin = Satreel({"--fichier", Exemple, "--satellite", "HST", "--minutes", "30240"});
  EXPECT_EQ(loin.status, 0);
  EXPECT_EQ(loin.err,
            "Attention : 21.0 jours de l'époque des éléments (plus de 14) : la position n'est "
            "qu'indicative.\n");
}

// The example of the help, run as pasted in a shell: it names the sample
// element sets where they lie (here the source tree's, as the build runs).
TEST(Satreel, HelpExampleRunsAsPasted) {
  const ProgramRun aide = Satreel({"--help"});
  std::string exemple;
  for (const std::string& ligne : splitLines(aide.out))
    if (ligne.find("| satreel") != std::string::npos) exemple = ligne;
  ASSERT_NE(exemple, "") << aide.out;
  // The sample where an install puts it, from the program's folder: in the
  // build tree, its copy beside bin/.
  const std::string copie = (std::filesystem::path(SUITE_BIN_DIR).parent_path() /
                             "share/orbiscope/satellites-exemple.tle")
                                .string();
  EXPECT_NE(exemple.find("'" + copie + "\\n"), std::string::npos) << exemple;
  const std::string commande =
      "PATH=" + programPath("satreel").substr(0, programPath("satreel").rfind('/')) + ":$PATH;" +
      exemple;
  const ProgramRun run = runCommand({"/bin/sh", "-c", commande}, "");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("  Satellite : ISS (ZARYA), numéro 25544"), std::string::npos) << run.out;
}

// A CSV cut by the file-size limit (as a shell's ulimit sets it): the table
// is printed, the failure said with status 1, the old file whole and nothing
// left beside it.
TEST(Satreel, CsvWriteCutByTheSizeLimitKeepsTheOldFile) {
  const std::string dossier = ::testing::TempDir() + "satreel_limite";
  std::filesystem::remove_all(dossier);
  std::filesystem::create_directory(dossier);
  const std::string csv = dossier + "/t.csv";
  std::ofstream(csv) << "ancien\n";
  const ProgramRun run =
      runCommand({"/bin/sh", "-c", "ulimit -f 4 && exec \"$0\" \"$@\"", programPath("satreel"),
                  "--fichier", Exemple, "--satellite", "iss", "--minutes", "0", "--duree", "100",
                  "--pas", "1", "--csv", csv, "--remplacer"},
                 "");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(splitLines(run.out).size(), 103u);
  EXPECT_EQ(run.err, "satreel : impossible d'écrire le fichier « " + csv + " »\n");
  EXPECT_EQ(essai::LireFichier(csv), "ancien\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dossier), {}), 1);
  std::filesystem::remove_all(dossier);
}

TEST(Satreel, UsageFileSatelliteAndPropagationErrors) {
  const std::string mauvais =
      Fichier("mauvais.tle",
              "ISS\n1 25544U 98067A   18020.89808844  .00002078  00000-0  38550-4 0  9992\n"
              "2 25544  51.6424  32.9776 0003646  28.7227  39.5332 15.54190080 95615\n");
  // Sub-orbital at epoch (perigee below the ground), decayed within an hour.
  const std::string retombe =
      Fichier("retombe.tle",
              "1 28872U 05037B   05333.02012661  .25992681  00000-0  24476-3 0  1534\n"
              "2 28872  96.4736 157.9986 0303955 244.0492 110.6523 16.46015938 10708\n");
  const std::string f = Exemple;
  const std::string existant = Fichier("existant.csv", "à garder\n");
  const struct {
    std::vector<std::string> arguments;
    std::string message;  // the whole standard error
  } cas[] = {
      {{"--fichier"}, "satreel : valeur manquante après --fichier\nEssayez « satreel --help ».\n"},
      {{"--satelite", "x"},
       "satreel : option inconnue « --satelite »\nEssayez « satreel --help ».\n"},
      {{"--fichier", "--satellite", "iss"},
       "satreel : valeur manquante après --fichier\nEssayez « satreel --help ».\n"},
      {{"--satellite", "iss", "--minutes", "0"},
       "satreel : il manque --fichier\nEssayez « satreel --help ».\n"},
      {{"--fichier", f, "--satellite", "iss"},
       "satreel : il faut --date et --heure, ou bien --minutes\nEssayez « satreel --help ».\n"},
      {{"--fichier", f, "--satellite", "iss", "--minutes", "0", "--date", "21012018"},
       "satreel : --minutes exclut --date et --heure\nEssayez « satreel --help ».\n"},
      {{"--fichier", f, "--satellite", "iss", "--date", "31022018", "--heure", "000000"},
       "satreel : date erronée « 31022018 » (forme JJMMAAAA)\nEssayez « satreel --help ».\n"},
      {{"--fichier", f, "--satellite", "iss", "--date", "21012018", "--heure", "240000"},
       "satreel : heure erronée « 240000 » (forme HHMMSS)\nEssayez « satreel --help ».\n"},
      {{"--fichier", f, "--satellite", "iss", "--minutes", "1,5"},
       "satreel : nombre de minutes illisible « 1,5 »\nEssayez « satreel --help ».\n"},
      {{"--fichier", f, "--satellite", "iss", "--minutes", "0", "--duree", "10"},
       "satreel : --duree et --pas vont ensemble\nEssayez « satreel --help ».\n"},
      {{"--fichier", f, "--satellite", "iss", "--minutes", "0", "--duree", "10", "--pas", "0"},
       "satreel : pas erroné « 0 »\nEssayez « satreel --help ».\n"},
      {{"--fichier", f, "--satellite", "iss", "--minutes", "0", "--duree", "1e9", "--pas", "1"},
       "satreel : trop de points (1000000001) : 1000000 au plus\nEssayez « satreel --help ».\n"},
      {{"--fichier", "/nulle/part.tle", "--satellite", "iss", "--minutes", "0"},
       "satreel : impossible d'ouvrir le fichier « /nulle/part.tle »\n"},
      {{"--fichier", mauvais, "--satellite", "iss", "--minutes", "0"},
       "satreel : fichier « " + mauvais +
           " » illisible : ligne 3, colonne 69 : somme de contrôle fausse : 4 calculée, 5 lue\n"},
      {{"--fichier", f, "--satellite", "iss", "--minutes", "0", "--csv", existant},
       "satreel : le fichier « " + existant + " » existe déjà (--remplacer pour le remplacer)\n"},
      {{"--fichier", f, "--satellite", "iss", "--minutes", "0", "--csv", f, "--remplacer"},
       "satreel : le fichier CSV « " + f + " » est le fichier d'éléments lui-même\n"},
      {{"--fichier", f, "--satellite", "iss", "--minutes", "0", "--remplacer"},
       "satreel : --remplacer ne sert qu'avec --csv\nEssayez « satreel --help ».\n"},
      {{"--fichier", f, "--satellite", "sputnik", "--minutes", "0"},
       "satreel : satellite « sputnik » absent du fichier « " + f + " »\n"},
      {{"--fichier", f, "--satellite", "g", "--minutes", "0"},
       "satreel : satellite « g » ambigu : 3 noms le contiennent (GPS BIIR-10 (PRN 22), "
       "METEOSAT-10 (MSG-3), "
       "GOES 16) "
       "; donnez le nom entier ou le numéro de catalogue\n"},
      {{"--fichier", "/dev/zero", "--satellite", "iss", "--minutes", "0"},
       "satreel : fichier « /dev/zero » trop grand : plus de 1 Gio d'éléments\n"},
      {{"--fichier", f, "--tous", "--satellite", "iss", "--minutes", "0"},
       "satreel : --tous exclut --satellite\nEssayez « satreel --help ».\n"},
      {{"--fichier", f, "--tous", "--instant", "--minutes", "0", "--duree", "1", "--pas", "1"},
       "satreel : --instant exclut --duree et --pas\nEssayez « satreel --help ».\n"},
      {{"--fichier", f, "--satellite", "iss", "--minutes", "0", "--duree", "1e300", "--pas", "1"},
       "satreel : trop de points (1e+300) : 1000000 au plus\nEssayez « satreel --help ».\n"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.arguments.size() > 1 ? c.arguments[1] : c.arguments[0]);
    ProgramRun r = Satreel(c.arguments);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, c.message);
    EXPECT_EQ(r.out, "");
  }
  EXPECT_EQ(essai::LireFichier(existant), "à garder\n");
  EXPECT_EQ(Satreel({"--fichier", f, "--satellite", "iss", "--minutes", "0", "--csv", existant,
                     "--remplacer"})
                .status,
            0);
  EXPECT_EQ(splitLines(essai::LireFichier(existant)).size(), 2u);

  // A satellite that decays: its points up to it, then the message; the
  // CSV holds the same points.
  const std::string csv = ::testing::TempDir() + "satreel_retombe.csv";
  std::filesystem::remove(csv);
  const ProgramRun r = Satreel({"--fichier", retombe, "--satellite", "28872", "--minutes", "0",
                                "--duree", "60", "--pas", "5", "--csv", csv});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err,
            "satreel : retombée probable (freinage atmosphérique) : satellite retombé sur la Terre "
            "à 55.000 minutes de l'époque\n");
  const std::vector<std::string> lignes = splitLines(r.out);
  ASSERT_EQ(lignes.size(), 2u + 11u + 1u);
  EXPECT_EQ(Nombres(lignes[12])[0], 50);
  EXPECT_EQ(lignes.back(), "  Fichier CSV écrit : " + csv + " (11 points)");
  EXPECT_EQ(splitLines(essai::LireFichier(csv)).size(), 12u);
}

// A catalogue: one bad set skipped with a warning, a number given twice
// kept at its latest epoch, every satellite at one instant or over a span
// in one run, each row the state that one satellite alone gives.
TEST(Satreel, CatalogueInOneRun) {
  const std::string exemple = essai::LireFichier(Exemple);
  std::string iss;  // the space station's three lines, its epoch ten days back
  {
    const std::size_t i = exemple.find("ISS (ZARYA)");
    std::istringstream flux(exemple.substr(i));
    std::string nom, l1, l2;
    std::getline(flux, nom);
    std::getline(flux, l1);
    std::getline(flux, l2);
    l1[21] = static_cast<char>(l1[21] - 1);  // day 020 -> 010
    int somme = 0;
    for (int k = 0; k < 68; ++k) somme += l1[k] >= '0' && l1[k] <= '9' ? l1[k] - '0' : l1[k] == '-';
    l1[68] = static_cast<char>('0' + somme % 10);
    std::string faux = l2;
    faux[68] = faux[68] == '0' ? '1' : '0';
    iss = "ANCIENNE ISS\n" + l1 + "\n" + l2 + "\nFAUSSE\n" + l1 + "\n" + faux + "\n";
  }
  const std::string f = Fichier("catalogue.tle", iss + exemple);
  const ProgramRun instant =
      Satreel({"--fichier", f, "--tous", "--date", "21012018", "--heure", "000000"});
  EXPECT_EQ(instant.status, 0) << instant.err;
  const std::vector<std::string> erreurs = splitLines(instant.err);
  ASSERT_EQ(erreurs.size(), 2u) << instant.err;
  EXPECT_EQ(erreurs[0].rfind("satreel : jeu d'éléments ignoré, ligne 6, colonne 69 : somme de "
                             "contrôle fausse",
                             0),
            0u);
  EXPECT_EQ(erreurs[1].rfind("satreel : numéro de catalogue 25544 donné 2 fois : seule l'époque "
                             "la plus récente (20/01/2018 21:33:14",
                             0),
            0u);
  const std::vector<std::string> lignes = splitLines(instant.out);
  ASSERT_EQ(lignes.size(), 1u + 8u);  // the header, a line a satellite of the sample file
  // Each row as satreel gives it for that satellite alone.
  const ProgramRun seule = Satreel({"--fichier", Exemple, "--satellite", "HST", "--date",
                                    "21012018", "--heure", "000000", "--instant"});
  ASSERT_EQ(seule.status, 0) << seule.err;
  const std::vector<std::string> ligneHst = splitLines(seule.out);
  ASSERT_EQ(ligneHst.size(), 2u);
  EXPECT_NE(std::find(lignes.begin(), lignes.end(), ligneHst[1]), lignes.end()) << ligneHst[1];

  // Over a span to CSV: the catalogue number and the name first, then the
  // columns of one satellite's CSV, the same values.
  const std::string csv = ::testing::TempDir() + "satreel_catalogue.csv";
  std::filesystem::remove(csv);
  const ProgramRun trace = Satreel({"--fichier", f, "--satellite", "iss", "--satellite", "20580",
                                    "--minutes", "0", "--duree", "10", "--pas", "5", "--csv", csv});
  EXPECT_EQ(trace.status, 0) << trace.err;
  EXPECT_EQ(trace.out, "  2 satellites ; fichier CSV écrit : " + csv + " (6 points)\n");
  const std::vector<std::string> rangs = splitLines(essai::LireFichier(csv));
  ASSERT_EQ(rangs.size(), 7u);
  EXPECT_EQ(rangs[0],
            "numero_catalogue,nom,minutes_depuis_epoque,date,heure,x_km,y_km,z_km,vx_km_s,"
            "vy_km_s,vz_km_s,latitude_deg,longitude_deg,altitude_km");
  EXPECT_EQ(rangs[1].rfind("25544,ISS (ZARYA),0.000000,2018-01-20,21:33:14.841,", 0), 0u);
  EXPECT_EQ(rangs[2].rfind("20580,HST,0.000000,", 0), 0u);
  const std::string seul = ::testing::TempDir() + "satreel_seul.csv";
  std::filesystem::remove(seul);
  ASSERT_EQ(Satreel({"--fichier", Exemple, "--satellite", "iss", "--minutes", "0", "--duree", "10",
                     "--pas", "5", "--csv", seul})
                .status,
            0);
  const std::vector<std::string> rangsSeul = splitLines(essai::LireFichier(seul));
  ASSERT_EQ(rangsSeul.size(), 4u);
  for (int k = 0; k < 3; ++k)
    EXPECT_EQ(rangs[1 + 2 * k], "25544,ISS (ZARYA)," + rangsSeul[1 + k]) << k;
}

// The dialog: prompts with their echoed answers, a refused file, satellite,
// choice, date and hour asked again, a single state, no CSV.
TEST(Satreel, DialogOnAPipe) {
  const std::string entree = "/nulle/part.tle\n" + Exemple +
                             "\nsputnik\nhst\n3\n1\n30022018\n20012018\n2400\n103000\n0\n\n\n";
  ProgramRun r = runProgram("satreel", entree);
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> attendu = {
      "\f",
      "         SATREEL : POSITION ET TRACE AU SOL D'UN SATELLITE REEL",
      "         (éléments orbitaux TLE ou OMM, modèle SGP4/SDP4)",
      "",
      "     Fichier d'éléments (TLE, 3LE, OMM en CSV, XML ou JSON) ? : /nulle/part.tle",
      "     impossible d'ouvrir le fichier « /nulle/part.tle »",
      "     Fichier d'éléments (TLE, 3LE, OMM en CSV, XML ou JSON) ? : " + Exemple,
      "     8 jeux d'éléments lus :",
      "            25544  ISS (ZARYA)",
      "            25994  TERRA",
      "            33591  NOAA 19",
      "            28129  GPS BIIR-10 (PRN 22)",
      "            38552  METEOSAT-10 (MSG-3)",
      "            13070  MOLNIYA 1-53",
      "            41866  GOES 16",
      "            20580  HST",
      "     Satellite (nom ou numéro de catalogue) ? : sputnik",
      "     Satellite inconnu dans ce fichier : « sputnik »",
      "     Satellite (nom ou numéro de catalogue) ? : hst",
      "     Époque des éléments : 20/01/2018 10:33:29.971 UTC",
      "     Instant : 1 = date et heure, 2 = minutes depuis l'époque ? : 3",
      "     Instant : 1 = date et heure, 2 = minutes depuis l'époque ? : 1",
      "     Donnez la date (12 mai 2026 = 12052026) ? : 30022018",
      "     Date erronée",
      "     Donnez la date (12 mai 2026 = 12052026) ? : 20012018",
      "     Donnez l'heure UTC (2 h 45 mn 7 s = 024507) ? : 2400",
      "     Heure erronée",
      "     Donnez l'heure UTC (2 h 45 mn 7 s = 024507) ? : 103000",
      "     Durée de la trace en minutes (0 pour un seul instant) ? : 0",
      "",
      "  ***********************************************************************",
      "  Satellite : HST, numéro 20580",
      "  Époque des éléments : 20/01/2018 10:33:29.971 UTC",
      "  Instant : 20/01/2018 10:30:00.000 UTC, -3.500 minutes depuis l'époque",
  };
  const std::vector<std::string> lignes = splitLines(r.out);
  ASSERT_GE(lignes.size(), attendu.size() + 11) << r.out;
  for (std::size_t k = 0; k < attendu.size(); ++k) EXPECT_EQ(lignes[k], attendu[k]) << k;
  const std::vector<std::string> fin = {
      "  ***********************************************************************",
      "",
      "     Fichier CSV à écrire (Entrée pour aucun) ? : ",
      "",
      "    Attention pour quitter APPUYEZ sur une TOUCHE",
      "    sans oublier de noter les résultats avant de partir",
  };
  ASSERT_EQ(lignes.size(), attendu.size() + 5 + fin.size()) << r.out;
  for (std::size_t k = 0; k < fin.size(); ++k) {
    EXPECT_EQ(lignes[attendu.size() + 5 + k], fin[k]);
  }
  EXPECT_EQ(lignes[attendu.size()].rfind("  Position TEME (km)   : ", 0), 0u);
  EXPECT_EQ(lignes[attendu.size() + 4].rfind("  Altitude  : ", 0), 0u);
}

TEST(Satreel, DialogEndsAtEndOfInputAndOnAnUnreadableNumber) {
  const struct {
    std::string entree;
    int statut;
    std::string erreur;
  } cas[] = {
      {"", 1, "Fin des données : le programme s'arrête sans réponse.\n"},
      {Exemple + "\n", 1, "Fin des données : le programme s'arrête sans réponse.\n"},
      {Exemple + "\niss\n2\n", 1, "Fin des données : le programme s'arrête sans réponse.\n"},
      {Exemple + "\niss\nun\n", 106, "Runtime error 106 at 0003:0001.\n"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.entree);
    ProgramRun r = runProgram("satreel", c.entree);
    EXPECT_EQ(r.status, c.statut);
    EXPECT_EQ(r.err, c.erreur);
  }
}

}  // namespace
