// The element-set readers: the fields of a TLE as its columns say, Alpha-5
// numbers, the same record from OMM in CSV, XML and JSON as from the TLE,
// and the faults of bad files with their line and column.
#include "core/satellites/jeu_elements.h"

#include <gtest/gtest.h>


#include "core/satellites/sgp4.h"
#include "tests/support/fichiers_essai.h"

using namespace orbitale;

namespace {

const std::string Dossier = SGP4_DONNEES;

using essai::LireFichier;

// Column 69 made right for the 68 before it (digits, "-" counts 1).
std::string AvecSomme(std::string ligne) {
  int somme = 0;
  for (int i = 0; i < 68; ++i) {
    if (ligne[i] >= '0' && ligne[i] <= '9') somme += ligne[i] - '0';
    if (ligne[i] == '-') ++somme;
  }
  ligne.resize(69, ' ');
  ligne[68] = static_cast<char>('0' + somme % 10);
  return ligne;
}

const std::string Iss1 = "1 25544U 98067A   18020.89808844  .00002078  00000-0  38550-4 0  9992";
const std::string Iss2 = "2 25544  51.6424  32.9776 0003646  28.7227  39.5332 15.54190080 95614";

// The element set of python3-sgp4's sample_omm files, as a TLE.
const std::string Vanguard1 =
    "1 00005U 58002B   20287.20333880 -.00000016  00000-0 -22483-4 0  9998";
const std::string Vanguard2 =
    "2 00005  34.2443 225.5254 1845686 162.2516 205.2356 10.84869164218149";

TEST(LireTle, FieldsAsTheColumnsSay) {
  for (const std::string& texte : {"ISS (ZARYA)\n" + Iss1 + "\n" + Iss2 + "\n",
                                   "0 ISS (ZARYA)  \r\n" + Iss1 + "\r\n" + Iss2}) {
    LectureElements l = LireTle(texte);
    ASSERT_FALSE(l.erreur) << TexteErreur(*l.erreur);
    ASSERT_EQ(l.jeux.size(), 1u);
    const JeuElements& j = l.jeux[0];
    EXPECT_EQ(j.nom, "ISS (ZARYA)");
    EXPECT_EQ(j.numeroCatalogue, 25544);
    EXPECT_EQ(j.classification, 'U');
    EXPECT_EQ(j.designation, "98067A");
    EXPECT_EQ(j.anneeEpoque, 2018);
    EXPECT_DOUBLE_EQ(j.jourEpoque, 20.89808844);
    EXPECT_EQ(j.jourJulienEpoque, 2458138.5);  // 20 January 2018 at 0 h
    EXPECT_DOUBLE_EQ(j.fractionEpoque, 0.89808844);
    EXPECT_DOUBLE_EQ(j.deriveeMouvement, 0.00002078);
    EXPECT_EQ(j.deriveeSecondeMouvement, 0.0);
    EXPECT_DOUBLE_EQ(j.bstar, 0.38550e-4);
    EXPECT_EQ(j.typeEphemeride, 0);
    EXPECT_EQ(j.numeroJeu, 999);
    EXPECT_DOUBLE_EQ(j.inclinaison, 51.6424);
    EXPECT_DOUBLE_EQ(j.ascensionNoeud, 32.9776);
    EXPECT_DOUBLE_EQ(j.excentricite, 0.0003646);
    EXPECT_DOUBLE_EQ(j.argumentPerigee, 28.7227);
    EXPECT_DOUBLE_EQ(j.anomalieMoyenne, 39.5332);
    EXPECT_DOUBLE_EQ(j.moyenMouvement, 15.54190080);
    EXPECT_EQ(j.revolutions, 9561);
  }
  // Two-line form, a negative second derivative and B*, the 1900s, a blank
  // designator and element number (the original report's test case).
  LectureElements l = LireTle(
      "1 88888U          80275.98708465  .00073094  13844-3  66816-4 0    87\n"
      "2 88888  72.8435 115.9689 0086731  52.6988 110.5714 16.05824518  1058\n"
      "1 22312U 93002D   06094.46235912  .99999999  81888-5 -49949-3 0  3954\n"
      "2 22312  62.1486  77.4698 0308723 267.9229  88.7392 15.95744531 98783\n");
  ASSERT_FALSE(l.erreur) << TexteErreur(*l.erreur);
  ASSERT_EQ(l.jeux.size(), 2u);
  EXPECT_EQ(l.jeux[0].nom, "");
  EXPECT_EQ(l.jeux[0].designation, "");
  EXPECT_EQ(l.jeux[0].anneeEpoque, 1980);
  EXPECT_EQ(l.jeux[0].numeroJeu, 8);
  EXPECT_DOUBLE_EQ(l.jeux[0].deriveeSecondeMouvement, 0.13844e-3);
  EXPECT_DOUBLE_EQ(l.jeux[1].bstar, -0.49949e-3);
  EXPECT_EQ(l.jeux[1].anneeEpoque, 2006);
}

TEST(LireTle, Alpha5CatalogueNumbers) {
  const struct {
    const char* champ;
    long long numero;  // -1: unreadable
  } cas[] = {{"00005", 5},      {"    5", 5},      {"99999", 99999},  {"A0000", 100000},
             {"A0001", 100001}, {"H9999", 179999}, {"J0000", 180000}, {"N1234", 221234},
             {"P0000", 230000}, {"Z9999", 339999}, {"I0001", -1},     {"O0001", -1},
             {"a0001", -1},     {"A001 ", -1},     {"     ", -1},     {"12 45", -1}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.champ);
    auto numero = NumeroAlpha5(c.champ);
    EXPECT_EQ(numero.value_or(-1), c.numero);
  }
  // In a whole element set, on both lines.
  std::string l1 = Iss1, l2 = Iss2;
  l1.replace(2, 5, "T1234");
  l2.replace(2, 5, "T1234");
  LectureElements l = LireTle(AvecSomme(l1) + "\n" + AvecSomme(l2));
  ASSERT_FALSE(l.erreur) << TexteErreur(*l.erreur);
  EXPECT_EQ(l.jeux[0].numeroCatalogue, 271234);
}

// Faults: the text, then where and what the reader must say.
struct CasFaute {
  const char* quoi;
  std::string texte;
  int ligne, colonne;
  const char* message;  // a part of it
};

std::string Remplace(std::string ligne, std::size_t colonne, const std::string& par) {
  return ligne.replace(colonne - 1, par.size(), par);
}

TEST(LireTle, BadFilesSayWhereAndWhat) {
  const std::string nom = "ISS (ZARYA)\n";
  const CasFaute cas[] = {
      {"checksum", nom + Iss1 + "\n" + Remplace(Iss2, 69, "5"), 3, 69,
       "somme de contrôle fausse : 4 calculée, 5 lue"},
      {"digit changed", nom + Remplace(Iss1, 25, "1") + "\n" + Iss2, 2, 69,
       "somme de contrôle fausse"},
      {"cut line 2", nom + Iss1 + "\n" + Iss2.substr(0, 60), 3, 61, "trop courte : 60 colonnes"},
      {"cut after line 1", nom + Iss1 + "\n", 3, 0, "ligne 2 attendue"},
      {"letter in a number", nom + Iss1 + "\n" + AvecSomme(Remplace(Iss2, 11, "x")), 3, 9,
       "inclinaison illisible : «  5x.6424 »"},
      {"no line 1", nom + Iss2 + "\n", 2, 1, "ligne 2 sans ligne 1"},
      {"two names", nom + "HUBBLE\n" + Iss1 + "\n" + Iss2, 2, 1, "ligne 1 attendue après le nom"},
      {"name at the end", nom + Iss1 + "\n" + Iss2 + "\nHST\n", 5, 0, "ligne 1 attendue"},
      {"other satellite on line 2", nom + Iss1 + "\n" + AvecSomme(Remplace(Iss2, 3, "25545")), 3, 3,
       "différent de celui de la ligne 1"},
      {"shifted", nom + Iss1 + "\n" + AvecSomme(Iss2.substr(0, 8) + " " + Iss2.substr(8, 60)), 3,
       17, "blanc attendu"},
      {"longer", nom + Iss1 + " 12\n" + Iss2, 2, 70, "au-delà de la colonne 69"},
      {"eccentricity", nom + Iss1 + "\n" + AvecSomme(Remplace(Iss2, 27, " 003646")), 3, 27,
       "excentricité illisible"},
      {"drag term", nom + AvecSomme(Remplace(Iss1, 54, " 38550 4")) + "\n" + Iss2, 2, 54,
       "terme de freinage B* illisible"},
      {"day 400", nom + AvecSomme(Remplace(Iss1, 21, "400.89808844")) + "\n" + Iss2, 2, 21,
       "jour de l'époque"},
      {"no checksum digit", nom + Remplace(Iss1, 69, "x") + "\n" + Iss2, 2, 69,
       "somme de contrôle absente"},
      {"nothing", "\n  \n", 0, 0, "aucun jeu d'éléments"},
  };
  for (const CasFaute& c : cas) {
    SCOPED_TRACE(c.quoi);
    LectureElements l = LireTle(c.texte);
    ASSERT_TRUE(l.erreur);
    EXPECT_TRUE(l.jeux.empty());
    EXPECT_EQ(l.erreur->ligne, c.ligne);
    EXPECT_EQ(l.erreur->colonne, c.colonne);
    EXPECT_NE(l.erreur->message.find(c.message), std::string::npos) << l.erreur->message;
  }
  EXPECT_EQ(TexteErreur({3, 69, "somme"}), "ligne 3, colonne 69 : somme");
  EXPECT_EQ(TexteErreur({3, 0, "somme"}), "ligne 3 : somme");
  EXPECT_EQ(TexteErreur({0, 0, "somme"}), "somme");
}

// A reader told to ignore the checksums reads the same set from lines whose
// checksums are wrong, and still finds every other fault.
TEST(LireTle, ChecksumsIgnoredWhenAsked) {
  const std::string faux1 = Remplace(Iss1, 69, "0"), faux2 = Remplace(Iss2, 69, "5");
  const LectureElements lu = LireTle(faux1 + "\n" + faux2, SommesControle::Ignorees);
  ASSERT_FALSE(lu.erreur);
  const LectureElements juste = LireTle(Iss1 + "\n" + Iss2);
  ASSERT_EQ(lu.jeux.size(), 1u);
  EXPECT_EQ(lu.jeux[0].moyenMouvement, juste.jeux.at(0).moyenMouvement);
  EXPECT_EQ(lu.jeux[0].fractionEpoque, juste.jeux.at(0).fractionEpoque);
  EXPECT_TRUE(LireTle(faux1 + "\n" + faux2).erreur);
  const LectureElements coupe =
      LireTle(faux1 + "\n" + faux2.substr(0, 60), SommesControle::Ignorees);
  ASSERT_TRUE(coupe.erreur);
  EXPECT_NE(coupe.erreur->message.find("trop courte"), std::string::npos);
}

void ExpectMemeJeu(const JeuElements& a, const JeuElements& b) {
  EXPECT_EQ(a.nom, b.nom);
  EXPECT_EQ(a.numeroCatalogue, b.numeroCatalogue);
  EXPECT_EQ(a.classification, b.classification);
  EXPECT_EQ(a.anneeEpoque, b.anneeEpoque);
  EXPECT_EQ(a.jourJulienEpoque, b.jourJulienEpoque);
  EXPECT_NEAR(a.fractionEpoque, b.fractionEpoque, 1e-15);
  EXPECT_NEAR(a.jourEpoque, b.jourEpoque, 1e-12);
  EXPECT_EQ(a.moyenMouvement, b.moyenMouvement);
  EXPECT_EQ(a.deriveeMouvement, b.deriveeMouvement);
  EXPECT_EQ(a.deriveeSecondeMouvement, b.deriveeSecondeMouvement);
  EXPECT_EQ(a.bstar, b.bstar);
  EXPECT_EQ(a.inclinaison, b.inclinaison);
  EXPECT_EQ(a.ascensionNoeud, b.ascensionNoeud);
  EXPECT_EQ(a.excentricite, b.excentricite);
  EXPECT_EQ(a.argumentPerigee, b.argumentPerigee);
  EXPECT_EQ(a.anomalieMoyenne, b.anomalieMoyenne);
  EXPECT_EQ(a.typeEphemeride, b.typeEphemeride);
  EXPECT_EQ(a.numeroJeu, b.numeroJeu);
  EXPECT_EQ(a.revolutions, b.revolutions);
  // And so the same states, over a day.
  const ModeleSgp4 ma = InitialiserSgp4(a), mb = InitialiserSgp4(b);
  for (double minutes = -720; minutes <= 1440; minutes += 90) {
    const EtatSgp4 ea = PropagerSgp4(ma, minutes), eb = PropagerSgp4(mb, minutes);
    ASSERT_EQ(ea.statut, StatutSgp4::Correct);
    for (int i = 1; i <= 3; ++i) {
      EXPECT_NEAR(ea.position[i], eb.position[i], 1e-9);
      EXPECT_NEAR(ea.vitesse[i], eb.vitesse[i], 1e-12);
    }
  }
}

TEST(LireOmm, SameRecordAndStatesAsTheTle) {
  LectureElements tle = LireTle("VANGUARD 1\n" + Vanguard1 + "\n" + Vanguard2 + "\n");
  ASSERT_FALSE(tle.erreur) << TexteErreur(*tle.erreur);
  const std::string csv = LireFichier(Dossier + "/sample_omm.csv");
  const std::string xml = LireFichier(Dossier + "/sample_omm.xml");
  ASSERT_FALSE(csv.empty()) << "missing " << Dossier << "/sample_omm.csv (python3-sgp4)";
  ASSERT_FALSE(xml.empty()) << "missing " << Dossier << "/sample_omm.xml (python3-sgp4)";
  // JSON as the catalogues write it: numbers as numbers, or as texts.
  const std::string json =
      R"([{"OBJECT_NAME":"VANGUARD 1","OBJECT_ID":"1958-002B","EPOCH":"2020-10-13T04:52:48.472320",
  "MEAN_MOTION":10.84869164,"ECCENTRICITY":0.1845686,"INCLINATION":34.2443,"RA_OF_ASC_NODE":225.5254,
  "ARG_OF_PERICENTER":162.2516,"MEAN_ANOMALY":205.2356,"EPHEMERIS_TYPE":0,"CLASSIFICATION_TYPE":"U",
  "NORAD_CAT_ID":5,"ELEMENT_SET_NO":999,"REV_AT_EPOCH":21814,"BSTAR":-2.2483e-5,
  "MEAN_MOTION_DOT":-1.6e-7,"MEAN_MOTION_DDOT":0}])";
  const std::string jsonTextes =
      R"({"CCSDS_OMM_VERS":"2.0","OBJECT_NAME":"VANGUARD 1","OBJECT_ID":"1958-002B",
  "CENTER_NAME":"EARTH","REF_FRAME":"TEME","TIME_SYSTEM":"UTC","MEAN_ELEMENT_THEORY":"SGP4",
  "EPOCH":"2020-287T04:52:48.472320Z","MEAN_MOTION":"10.84869164","ECCENTRICITY":".1845686",
  "INCLINATION":"34.2443","RA_OF_ASC_NODE":"225.5254","ARG_OF_PERICENTER":"162.2516",
  "MEAN_ANOMALY":"205.2356","EPHEMERIS_TYPE":"0","CLASSIFICATION_TYPE":"U","NORAD_CAT_ID":"5",
  "ELEMENT_SET_NO":"999","REV_AT_EPOCH":"21814","BSTAR":"-.22483E-4","MEAN_MOTION_DOT":"-.00000016",
  "MEAN_MOTION_DDOT":"0","USER_DEFINED":{"a":[1,2,{"b":null}]},"DECAYED":null})";
  const struct {
    const char* quoi;
    LectureElements lecture;
  } cas[] = {{"CSV", LireOmmCsv(csv)},          {"XML", LireOmmXml(xml)},
             {"JSON", LireOmmJson(json)},       {"JSON with texts", LireOmmJson(jsonTextes)},
             {"CSV found", LireElements(csv)},  {"XML found", LireElements(xml)},
             {"JSON found", LireElements(json)}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.quoi);
    ASSERT_FALSE(c.lecture.erreur) << TexteErreur(*c.lecture.erreur);
    ASSERT_EQ(c.lecture.jeux.size(), 1u);
    EXPECT_EQ(c.lecture.jeux[0].designation, "1958-002B");
    ExpectMemeJeu(c.lecture.jeux[0], tle.jeux[0]);
  }
}

TEST(LireOmm, NineDigitNumbersQuotedNamesAndSeveralSets) {
  LectureElements csv = LireOmmCsv(
      "OBJECT_NAME,NORAD_CAT_ID,EPOCH,MEAN_MOTION,ECCENTRICITY,INCLINATION,RA_OF_ASC_NODE,"
      "ARG_OF_PERICENTER,MEAN_ANOMALY,BSTAR\r\n"
      "\"STARLINK, \"\"TEST\"\"\",123456789,2026-07-01T00:00:00,15.1,0.0001,53,10,20,30,0.0001\r\n"
      "\r\n"
      "B,270000,2026-07-01T12:00:00Z,15.2,0.0002,53,10,20,30,1e-4\r\n");
  ASSERT_FALSE(csv.erreur) << TexteErreur(*csv.erreur);
  ASSERT_EQ(csv.jeux.size(), 2u);
  EXPECT_EQ(csv.jeux[0].nom, "STARLINK, \"TEST\"");
  EXPECT_EQ(csv.jeux[0].numeroCatalogue, 123456789);
  EXPECT_EQ(csv.jeux[1].fractionEpoque, 0.5);
  EXPECT_EQ(csv.jeux[1].jourJulienEpoque, 2461222.5);  // 1 July 2026
  LectureElements xml = LireOmmXml(
      "<?xml version=\"1.0\"?>\n<!-- two sets -->\n<ndm><omm><body><segment><metadata>"
      "<OBJECT_NAME>A &amp; B</OBJECT_NAME></metadata><data><meanElements>"
      "<EPOCH>2026-07-01T00:00:00</EPOCH><MEAN_MOTION>1.0027</MEAN_MOTION>"
      "<ECCENTRICITY>0.0001</ECCENTRICITY><INCLINATION>0.05</INCLINATION>"
      "<RA_OF_ASC_NODE>0</RA_OF_ASC_NODE><ARG_OF_PERICENTER>0</ARG_OF_PERICENTER>"
      "<MEAN_ANOMALY>0</MEAN_ANOMALY></meanElements><tleParameters><NORAD_CAT_ID>999999999"
      "</NORAD_CAT_ID><BSTAR>0</BSTAR></tleParameters></data></segment></body></omm>\n"
      "<omm><OBJECT_NAME><![CDATA[C<D]]></OBJECT_NAME><EPOCH>2026-07-02T00:00:00</EPOCH>"
      "<MEAN_MOTION>2</MEAN_MOTION><ECCENTRICITY>0.7</ECCENTRICITY><INCLINATION>63.4</INCLINATION>"
      "<RA_OF_ASC_NODE>0</RA_OF_ASC_NODE><ARG_OF_PERICENTER>270</ARG_OF_PERICENTER>"
      "<MEAN_ANOMALY>0</MEAN_ANOMALY><NORAD_CAT_ID>7</NORAD_CAT_ID><BSTAR>0</BSTAR></omm></ndm>");
  ASSERT_FALSE(xml.erreur) << TexteErreur(*xml.erreur);
  ASSERT_EQ(xml.jeux.size(), 2u);
  EXPECT_EQ(xml.jeux[0].nom, "A & B");
  EXPECT_EQ(xml.jeux[0].numeroCatalogue, 999999999);
  EXPECT_EQ(xml.jeux[1].nom, "C<D");
}

TEST(LireOmm, BadFilesSayWhereAndWhat) {
  const std::string entete =
      "OBJECT_NAME,NORAD_CAT_ID,EPOCH,MEAN_MOTION,ECCENTRICITY,INCLINATION,RA_OF_ASC_NODE,"
      "ARG_OF_PERICENTER,MEAN_ANOMALY,BSTAR\n";
  const std::string json1 =
      "[{\"OBJECT_NAME\":\"A\",\"NORAD_CAT_ID\":5,\"EPOCH\":\"2020-01-01T00:00:00\",";
  const std::string json2 =
      "\"ECCENTRICITY\":0.1,\"INCLINATION\":1,\"RA_OF_ASC_NODE\":1,\"ARG_OF_PERICENTER\":1,"
      "\"MEAN_ANOMALY\":1,\"BSTAR\":0}]";
  const struct {
    const char* quoi;
    LectureElements lecture;
    int ligne, colonne;
    const char* message;
  } cas[] = {
      {"CSV short row", LireOmmCsv(entete + "A,5,2020-01-01T00:00:00,15,0.1,1,1,1\n"), 2, 1,
       "8 champs au lieu des 10"},
      {"CSV letters", LireOmmCsv(entete + "A,5,2020-01-01T00:00:00,15,0.1x,1,1,1,1,0\n"), 2, 28,
       "valeur de ECCENTRICITY illisible"},
      {"CSV bad epoch", LireOmmCsv(entete + "A,5,2020-02-30T00:00:00,15,0.1,1,1,1,1,0\n"), 2, 5,
       "époque illisible"},
      {"CSV open quote", LireOmmCsv(entete + "\"A,5\n"), 2, 1, "guillemet"},
      {"CSV no epoch", LireOmmCsv("OBJECT_NAME,NORAD_CAT_ID\nA,5\n"), 1, 1, "EPOCH"},
      {"CSV ten digits", LireOmmCsv(entete + "A,1234567890,2020-01-01T00:00:00,15,0.1,1,1,1,1,0\n"),
       2, 3, "NORAD_CAT_ID"},
      {"JSON missing", LireOmmJson(json1 + json2), 1, 2, "mot-clé MEAN_MOTION absent"},
      {"JSON nan", LireOmmJson(json1 + "\"MEAN_MOTION\":\"nan\"," + json2), 1, 82,
       "valeur de MEAN_MOTION illisible"},
      {"JSON huge", LireOmmJson(json1 + "\"MEAN_MOTION\":1e999," + json2), 1, 82, "MEAN_MOTION"},
      {"JSON cut", LireOmmJson(json1), 1, 68, "clé entre guillemets attendue"},
      {"JSON deep", LireOmmJson("[{\"A\":" + std::string(100, '[')), 1, 72, "trop profondément"},
      {"JSON theory", LireOmmJson(json1 + "\"MEAN_ELEMENT_THEORY\":\"SGP4-XP\"," + json2), 1, 90,
       "non pris en charge"},
      {"XML unclosed", LireOmmXml("<ndm>\n<omm>\n<EPOCH>2020-01-01T00:00:00</EPOCH>\n"), 4, 1,
       "non fermée"},
      {"XML crossed", LireOmmXml("<omm><EPOCH>x</omm></EPOCH>"), 1, 14, "sans balise ouvrante"},
      {"XML entity", LireOmmXml("<omm><OBJECT_NAME>A &bogus; B</OBJECT_NAME></omm>"), 1, 21,
       "entité inconnue"},
      {"XML no omm", LireOmmXml("<ndm></ndm>"), 1, 1, "aucun élément <omm>"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.quoi);
    ASSERT_TRUE(c.lecture.erreur);
    EXPECT_TRUE(c.lecture.jeux.empty());
    EXPECT_EQ(c.lecture.erreur->ligne, c.ligne);
    EXPECT_EQ(c.lecture.erreur->colonne, c.colonne);
    EXPECT_NE(c.lecture.erreur->message.find(c.message), std::string::npos)
        << c.lecture.erreur->message;
  }
}

TEST(ChercherSatellite, ByNumberOrName) {
  LectureElements l = LireTle(LireFichier(SUITE_DONNEES "/satellites-exemple.tle"));
  ASSERT_FALSE(l.erreur) << TexteErreur(*l.erreur);
  ASSERT_EQ(l.jeux.size(), 8u);
  const struct {
    const char* cle;
    const char* nom;  // nullptr: none
  } cas[] = {{"25544", "ISS (ZARYA)"},
             {"iss (zarya)", "ISS (ZARYA)"},
             {"  hst ", "HST"},
             {"molniya", "MOLNIYA 1-53"},
             {"20580", "HST"},
             {"00005", nullptr},
             {"go", "GOES 16"},
             {"a", nullptr} /* in several names */,
             {"", nullptr}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cle);
    const JeuElements* jeu = ChercherSatellite(l.jeux, c.cle);
    if (c.nom == nullptr) {
      EXPECT_EQ(jeu, nullptr);
    } else {
      ASSERT_NE(jeu, nullptr);
      EXPECT_EQ(jeu->nom, c.nom);
    }
  }
}

// A catalogue with faults: each bad set is skipped and said where, the others
// are kept; a fault in line 1 takes its line 2 with it.
TEST(LireCatalogue, BadSetsSkippedWithLineAndColumn) {
  std::string sommeFausse = Iss2;
  sommeFausse[68] = sommeFausse[68] == '0' ? '1' : '0';
  const std::string texte = "ISS\n" + Iss1 + "\n" + sommeFausse + "\n" +            // lines 1-3
                            "VANGUARD 1\n" + Vanguard1 + "\n" + Vanguard2 + "\n" +  // 4-6
                            Remplace(Iss1, 19, "xx") + "\n" + Iss2 + "\n" +         // 7-8
                            Iss2 + "\n" +                                           // 9: alone
                            "ISS\n" + Iss1 + "\n" + Iss2 + "\n";                    // 10-12
  const LectureElements l = LireElements(texte, Tolerance::SauterJeux);
  ASSERT_FALSE(l.erreur) << TexteErreur(*l.erreur);
  ASSERT_EQ(l.jeux.size(), 2u);
  EXPECT_EQ(l.jeux[0].nom, "VANGUARD 1");
  EXPECT_EQ(l.jeux[1].nom, "ISS");
  ASSERT_EQ(l.ignores.size(), 3u);
  const std::pair<int, int> ou[] = {{3, 69}, {7, 19}, {9, 1}};
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(l.ignores[k].ligne, ou[k].first) << k;
    EXPECT_EQ(l.ignores[k].colonne, ou[k].second) << k;
  }
  // The first fault ends a reading for one satellite, and a catalogue with
  // no good set.
  const LectureElements strict = LireElements(texte);
  ASSERT_TRUE(strict.erreur);
  EXPECT_EQ(strict.erreur->ligne, 3);
  EXPECT_TRUE(strict.jeux.empty());
  const LectureElements rien =
      LireElements(Iss1 + "\n" + sommeFausse + "\n", Tolerance::SauterJeux);
  ASSERT_TRUE(rien.erreur);
  EXPECT_EQ(TexteErreur(*rien.erreur).rfind("ligne 2, colonne 69 : somme de contrôle fausse", 0),
            0u);
}

TEST(LireCatalogue, OmmRowsAndRecordsSkipped) {
  const std::string csv =
      "OBJECT_NAME,NORAD_CAT_ID,EPOCH,MEAN_MOTION,ECCENTRICITY,INCLINATION,RA_OF_ASC_NODE,"
      "ARG_OF_PERICENTER,MEAN_ANOMALY,BSTAR\n"
      "A,1,2020-10-13T04:52:48,10.8,0.18,34.2,225.5,162.2,205.2,0\n"
      "B,2,2020-13-13T04:52:48,10.8,0.18,34.2,225.5,162.2,205.2,0\n"
      "C,3,2020-10-13T04:52:48,10.8\n"
      "D,4,2020-10-13T04:52:48,10.8,0.18,34.2,225.5,162.2,205.2,0\n";
  const LectureElements l = LireElements(csv, Tolerance::SauterJeux);
  ASSERT_FALSE(l.erreur) << TexteErreur(*l.erreur);
  ASSERT_EQ(l.jeux.size(), 2u);
  EXPECT_EQ(l.jeux[1].nom, "D");
  ASSERT_EQ(l.ignores.size(), 2u);
  EXPECT_EQ(l.ignores[0].ligne, 3);
  EXPECT_EQ(l.ignores[1].ligne, 4);
  const std::string json = R"([{"OBJECT_NAME":"X","NORAD_CAT_ID":1,"EPOCH":"nulle part",
    "MEAN_MOTION":10,"ECCENTRICITY":0.1,"INCLINATION":1,"RA_OF_ASC_NODE":1,
    "ARG_OF_PERICENTER":1,"MEAN_ANOMALY":1,"BSTAR":0},
   {"OBJECT_NAME":"Y","NORAD_CAT_ID":2,"EPOCH":"2020-10-13T04:52:48","MEAN_MOTION":10,
    "ECCENTRICITY":0.1,"INCLINATION":1,"RA_OF_ASC_NODE":1,"ARG_OF_PERICENTER":1,
    "MEAN_ANOMALY":1,"BSTAR":0}])";
  const LectureElements j = LireElements(json, Tolerance::SauterJeux);
  ASSERT_FALSE(j.erreur) << TexteErreur(*j.erreur);
  ASSERT_EQ(j.jeux.size(), 1u);
  EXPECT_EQ(j.jeux[0].nom, "Y");
  EXPECT_EQ(j.ignores.size(), 1u);
}

// What a catalogue may look like: a byte order mark before a TLE, an OMM
// CSV whose header starts with another keyword, is in lower case or uses
// semicolons.
TEST(LireElements, FormatsFoundDespiteTheirLooks) {
  const std::string ligne =
      "1958-002B,VANGUARD 1,2020-10-13T04:52:48.472320,10.84869164,.1845686,34.2443,225.5254,"
      "162.2516,205.2356,0,U,5,999,21814,-.22483E-4,-.00000016,0";
  const std::string entete =
      "OBJECT_ID,OBJECT_NAME,EPOCH,MEAN_MOTION,ECCENTRICITY,INCLINATION,RA_OF_ASC_NODE,"
      "ARG_OF_PERICENTER,MEAN_ANOMALY,EPHEMERIS_TYPE,CLASSIFICATION_TYPE,NORAD_CAT_ID,"
      "ELEMENT_SET_NO,REV_AT_EPOCH,BSTAR,MEAN_MOTION_DOT,MEAN_MOTION_DDOT";
  std::string minuscules = entete;
  for (char& c : minuscules) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  auto pointVirgule = [](std::string t) {
    for (char& c : t) c = c == ',' ? ';' : c;
    return t;
  };
  const struct {
    const char* quoi;
    std::string texte;
  } cas[] = {{"BOM TLE", "\xEF\xBB\xBF" + Vanguard1 + "\n" + Vanguard2 + "\n"},
             {"BOM 3LE", "\xEF\xBB\xBFVANGUARD 1\n" + Vanguard1 + "\n" + Vanguard2 + "\n"},
             {"OBJECT_ID first", entete + "\n" + ligne + "\n"},
             {"lower case", minuscules + "\n" + ligne + "\n"},
             {"quoted", "\"OBJECT_ID\"," + entete.substr(10) + "\n" + ligne + "\n"},
             {"semicolons", pointVirgule(entete) + "\n" + pointVirgule(ligne) + "\n"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.quoi);
    const LectureElements l = LireElements(c.texte);
    ASSERT_FALSE(l.erreur) << TexteErreur(*l.erreur);
    ASSERT_EQ(l.jeux.size(), 1u);
    EXPECT_EQ(l.jeux[0].numeroCatalogue, 5);
    EXPECT_NEAR(l.jeux[0].excentricite, 0.1845686, 1e-15);
  }
}

TEST(ChercherSatellite, AmbiguousPartsCaseOfEveryScriptAlpha5) {
  std::vector<JeuElements> jeux(5);
  const std::pair<const char*, long long> noms[] = {{"Météor-M 2", 40069},
                                                    {"GOES 16", 41866},
                                                    {"GPS BIIR-2", 24876},
                                                    {"ИСС", 100001},
                                                    {"Ÿ ÅÇ Ŀ", 7}};
  for (std::size_t k = 0; k < jeux.size(); ++k) {
    jeux[k].nom = noms[k].first;
    jeux[k].numeroCatalogue = noms[k].second;
  }
  const struct {
    const char* cle;
    const char* nom;  // nullptr: none
    std::size_t candidats;
  } cas[] = {{"MÉTÉOR", "Météor-M 2", 0}, {"G", nullptr, 2},   {"gp", "GPS BIIR-2", 0},
             {"исс", "ИСС", 0},           {"a0001", "ИСС", 0}, {"A0001", "ИСС", 0},
             {"ÿ åç ŀ", "Ÿ ÅÇ Ŀ", 0},     {"zz", nullptr, 0}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cle);
    const RechercheSatellite r = TrouverSatellite(jeux, c.cle);
    EXPECT_EQ(r.candidats.size(), c.candidats);
    if (c.nom == nullptr) {
      EXPECT_EQ(r.jeu, nullptr);
    } else {
      ASSERT_NE(r.jeu, nullptr);
      EXPECT_EQ(r.jeu->nom, c.nom);
    }
  }
  // Bytes that are not UTF-8 are kept as they are.
  EXPECT_EQ(MinusculesUnicode("A\xC3\x28\xFF"), "a\xC3\x28\xFF");
}

TEST(GarderDernieresEpoques, LatestEpochOfEachNumberKeptInFileOrder) {
  auto jeu = [](long long numero, const char* nom, double jour, double fraction) {
    JeuElements j;
    j.numeroCatalogue = numero;
    j.nom = nom;
    j.jourJulienEpoque = jour;
    j.fractionEpoque = fraction;
    return j;
  };
  std::vector<JeuElements> jeux = {jeu(9, "devant", 1.5, 0),    jeu(1, "ancien", 10.5, 0.2),
                                   jeu(2, "seul", 10.5, 0),     jeu(1, "récent", 10.5, 0.3),
                                   jeu(1, "moyen", 10.5, 0.25), jeu(3, "premier", 9.5, 0),
                                   jeu(3, "second", 9.5, 0)};
  const std::vector<DoublonCatalogue> d = GarderDernieresEpoques(jeux);
  ASSERT_EQ(jeux.size(), 4u);
  EXPECT_EQ(jeux[0].nom, "devant");  // a set before any duplicate stays whole
  EXPECT_EQ(jeux[1].nom, "seul");
  EXPECT_EQ(jeux[2].nom, "récent");
  EXPECT_EQ(jeux[3].nom, "second");
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[0].numero, 1);
  EXPECT_EQ(d[0].ecartes, 2);
  EXPECT_EQ(d[1].nom, "second");
}

}  // namespace
