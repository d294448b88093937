// orbiscope's real-satellite row: the form reads the sample element sets,
// shows the epoch and warns beyond 14 days; the track view draws the SGP4
// track, its first point where ERFA puts python3-sgp4's state of the space
// station; bad files, dates and a decay are said.
#include <erfa.h>
#include <erfam.h>

#include <QComboBox>
#include <QDateTime>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimeZone>

#include "core/base/constantes.h"
#include "core/observation/empreinte.h"
#include "core/observation/passages.h"
#include "core/observation/suivi.h"
#include "simulator/carte_terres.h"
#include "simulator/form_satellite_reel.h"
#include "simulator/menu_principal.h"
#include "simulator/saisie_nombres.h"
#include "simulator/vue_trajectoires.h"
#include "simulator/widget_carte.h"
#include "tests/simulator/formes.h"

using namespace orbitale;

namespace {

// python3-sgp4's TEME position of the space station at 0 h UTC on 21 January
// 2018, turned to the Earth by ERFA's IAU 1982 sidereal time and eraGc2gd:
// (longitude, latitude) in degrees.
QPointF StationSpatialeLe21Janvier() {
  double rotation[3][3],
      teme[3] = {3110.329764890762e3, -2957.4583393016837e3, -5259.040465886852e3}, fixe[3], lon,
      lat, h;
  eraIr(rotation);
  eraRz(eraGmst82(2458139.5, 0.0), rotation);
  eraRxp(rotation, teme, fixe);
  eraGc2gd(1, fixe, &lon, &lat, &h);
  return {lon * ERFA_DR2D, lat * ERFA_DR2D};
}

// The map as the user sees it, at its smallest size.
QImage ImageCarte(CarteTerre* carte) {
  carte->resize(LargeurCarte, HauteurCarte);
  QImage image(carte->size(), QImage::Format_RGB32);
  carte->render(&image);
  return image;
}

}  // namespace

class SatelliteReelTest : public QObject {
  Q_OBJECT

  DialoguesEnregistres dialogues;
  std::unique_ptr<Orbiscope> orbiscope;

  FormSatelliteReel* forme() { return orbiscope->satelliteReel(); }
  QLineEdit* boite(const char* nom) { return Controle<QLineEdit>(forme(), nom); }
  QListWidget* liste() { return Controle<QListWidget>(forme(), "satellites"); }
  void tracer() { Controle<QPushButton>(forme(), "tracer")->click(); }
  void cocher(int ligne, bool coche = true) {
    liste()->item(ligne)->setCheckState(coche ? Qt::Checked : Qt::Unchecked);
  }
  void debut21Janvier() {
    boite("JourJ")->setText("21012018");
    boite("HeureH")->setText("000000");
  }
  void ouvrir() {
    Controle<QPushButton>(orbiscope->menu(), "bouton", MenuPrincipal::LigneSatelliteReel)->click();
    QVERIFY(forme()->isVisible());
  }

 private slots:
  void init() {
    dialogues = DialoguesEnregistres();
    orbiscope = Demarrer(dialogues);
  }
  void cleanup() { orbiscope.reset(); }

  void theRowOpensTheFormOnTheSampleSet() {
    QCOMPARE(Controle<QLabel>(orbiscope->menu(), "Etiquette1", MenuPrincipal::LigneSatelliteReel)
                 ->text(),
             QString("Satellite réel"));
    ouvrir();
    QVERIFY(!orbiscope->menu()->isVisible());
    QCOMPARE(forme()->objectName(), QString("satellite_reel"));
    QVERIFY(boite("fichier")->text().endsWith("satellites-exemple.tle"));
    QCOMPARE(liste()->count(), 8);
    QCOMPARE(liste()->item(0)->text().simplified(), QString("25544 ISS (ZARYA)"));
    QCOMPARE(liste()->item(5)->text().simplified(), QString("13070 MOLNIYA 1-53"));
    // The first set chosen, the date and hour those of now (UTC): far from
    // the 2018 epoch, said; the button sets them to the epoch.
    QCOMPARE(Controle<QLabel>(forme(), "epoque")->text(),
             QString("Époque des éléments : 20/01/2018 21:33:14 UTC"));
    auto secondesDeMaintenant = [&] {
      const QDateTime lu =
          QDateTime::fromString(boite("JourJ")->text() + boite("HeureH")->text(), "ddMMyyyyHHmmss");
      const QDateTime utc(lu.date(), lu.time(), QTimeZone::utc());
      return lu.isValid() ? std::abs(utc.secsTo(QDateTime::currentDateTimeUtc())) : 1 << 30;
    };
    QVERIFY(secondesDeMaintenant() < 60);
    QVERIFY(forme()->avertissement().startsWith("Attention : le tracé est à "));
    Controle<QPushButton>(forme(), "a_l_epoque")->click();
    QCOMPARE(boite("JourJ")->text(), QString("20012018"));
    QCOMPARE(boite("HeureH")->text(), QString("213314"));
    QVERIFY(forme()->avertissement().isEmpty());
    Controle<QPushButton>(forme(), "maintenant")->click();
    QVERIFY(secondesDeMaintenant() < 60);
    liste()->setCurrentRow(7);
    QCOMPARE(Controle<QLabel>(forme(), "epoque")->text(),
             QString("Époque des éléments : 20/01/2018 10:33:29 UTC"));
    Controle<QPushButton>(forme(), "retour")->click();
    QVERIFY(orbiscope->menu()->isVisible());
  }

  // The 14 days count from the epoch to the farther end of the track.
  void warningBeyondFourteenDays() {
    ouvrir();
    const struct {
      const char *date, *heure, *periodes;
      bool avertit;
    } cas[] = {{"20012018", "213314", "3", false},
               {"03022018", "000000", "3", false},
               {"03022018", "200000", "20", true},
               {"06012018", "000000", "2", true},
               {"20012026", "000000", "3", true}};
    for (const auto& c : cas) {
      boite("JourJ")->setText(c.date);
      boite("HeureH")->setText(c.heure);
      boite("param")->setText(c.periodes);
      QCOMPARE(!forme()->avertissement().isEmpty(), c.avertit);
      QCOMPARE(Controle<QLabel>(forme(), "avertissement")->isVisibleTo(forme()), c.avertit);
    }
    QVERIFY(forme()->avertissement().startsWith(
        "Attention : le tracé est à 2921,"));  // 20 January 2026 + 3 ISS periods
    QVERIFY(forme()->avertissement().endsWith("(plus de 14) : il n'est qu'indicatif."));
  }

  void theTrackOfTheSpaceStation() {
    ouvrir();
    boite("JourJ")->setText("21012018");
    boite("HeureH")->setText("000000");
    tracer();
    QVERIFY(dialogues.textes.isEmpty());
    VueTrajectoires* vue = orbiscope->vue();
    QVERIFY(vue->isVisible());
    QVERIFY(!forme()->isVisible());
    QCOMPARE(Controle<QLabel>(vue, "titre")->text(), QString("ISS (ZARYA) (n° 25544)"));
    QCOMPARE(Controle<QLabel>(vue, "epoque")->text(),
             QString("Époque des éléments : 20/01/2018 21:33:14 UTC"));
    QVERIFY(!Controle<QLabel>(vue, "avertissement")->isVisibleTo(vue));
    QCOMPARE(Controle<QLabel>(vue, "param", 5)->text(), QString("3"));
    const std::vector<PointTrace>& points = vue->carte()->points();
    QVERIFY(points.size() > 300);
    QCOMPARE(points.front().temps, 0.0);
    QVERIFY(std::fabs(points.back().temps - 3 * 86400 / 15.54190080) < 1e-6);
    const QPointF reference = StationSpatialeLe21Janvier();
    QVERIFY(std::fabs(points.front().latitude - reference.y()) < 1e-6);
    QVERIFY(std::fabs(points.front().longitude - reference.x()) < 1e-6);
    // The highest geodetic latitude: the inclination (51.64 degrees) seen
    // on the flattened Earth, a little more (tan phi = tan i / (1 - e^2) on
    // the ground, less at 400 km).
    double plusHaute = 0;
    for (const PointTrace& p : points) plusHaute = std::max(plusHaute, std::fabs(p.latitude));
    QVERIFY2(plusHaute > 51.6 && plusHaute < 51.83, qPrintable(QString::number(plusHaute)));
    // The UTC instant of the point drawn last, to the second.
    QCOMPARE(Controle<QLabel>(vue, "instant_point")->text(), QString("21/01/2018 00:00:00 UTC"));
    while (vue->pointsMontres().size() < 100) vue->avancer();
    const double t = vue->pointsMontres().back().temps;
    const int s = static_cast<int>(std::lround(t));
    QCOMPARE(Controle<QLabel>(vue, "instant_point")->text(),
             QString("21/01/2018 %1:%2:%3 UTC")
                 .arg(s / 3600, 2, 10, QChar('0'))
                 .arg(s / 60 % 60, 2, 10, QChar('0'))
                 .arg(s % 60, 2, 10, QChar('0')));
    vue->arreter();
  }

  void faultsAreSaid() {
    ouvrir();
    QTemporaryDir dossier;
    const struct {
      const char* boite;
      QString texte;
      QString message;
    } cas[] = {
        {"JourJ", "", "Vous n'avez pas entré de date, recommencez"},
        {"JourJ", "30022018", "Date erronée"},
        {"HeureH", "126000", "Heure erronée"},
        {"param", "1", "Tapez une valeur numérique comprise entre 2 et 20"},
    };
    for (const auto& c : cas) {
      boite("JourJ")->setText("21012018");
      boite("HeureH")->setText("000000");
      boite("param")->setText("3");
      boite(c.boite)->setText(c.texte);
      dialogues.oublier();
      tracer();
      QCOMPARE(dialogues.textes, QStringList{c.message});
      QCOMPARE(dialogues.titres, QStringList{"SATELLITE REEL"});
      QVERIFY(forme()->isVisible());
    }
    // A file that is not there, then one with a wrong checksum: the list is
    // emptied and a trace asked for says to choose a satellite.
    boite("fichier")->setText(dossier.path() + "/absent.tle");
    dialogues.oublier();
    QVERIFY(!forme()->lireFichier());
    QCOMPARE(liste()->count(), 0);
    QVERIFY(dialogues.textes.at(0).startsWith("Impossible d'ouvrir le fichier"));
    QFile mauvais(dossier.path() + "/mauvais.tle");
    QVERIFY(mauvais.open(QIODevice::WriteOnly));
    mauvais.write("1 25544U 98067A   18020.89808844  .00002078  00000-0  38550-4 0  9993\n");
    mauvais.close();
    boite("fichier")->setText(mauvais.fileName());
    dialogues.oublier();
    QVERIFY(!forme()->lireFichier());
    QCOMPARE(dialogues.textes,
             QStringList{"Fichier illisible : ligne 1, colonne 69 : somme de contrôle fausse : 2 "
                         "calculée, 3 lue"});
    dialogues.oublier();
    tracer();
    QCOMPARE(dialogues.textes, QStringList{"Choisissez un satellite dans la liste."});
  }

  // A catalogue with a bad set and a number given twice: the others are
  // listed, the faults said under the list; the list searched as one types.
  void aCatalogueWithFaultsIsSearchable() {
    ouvrir();
    QTemporaryDir dossier;
    QFile exemple(boite("fichier")->text());
    QVERIFY(exemple.open(QIODevice::ReadOnly));
    QByteArray texte = exemple.readAll();
    // The sample file twice (each number given twice), the first copy's
    // space station with a wrong checksum on its line 2 (line 3).
    QByteArray copie = texte;
    const int fin = copie.indexOf('\n', copie.indexOf("\n2 25544") + 1);
    copie[fin - 1] = copie[fin - 1] == '0' ? '1' : '0';
    QFile catalogue(dossier.path() + "/catalogue.tle");
    QVERIFY(catalogue.open(QIODevice::WriteOnly));
    catalogue.write(copie + texte);
    catalogue.close();
    boite("fichier")->setText(catalogue.fileName());
    dialogues.oublier();
    QVERIFY(forme()->lireFichier());
    QVERIFY(dialogues.textes.isEmpty());
    QCOMPARE(liste()->count(), 8);
    const QString ignores = Controle<QLabel>(forme(), "ignores")->text();
    QVERIFY2(ignores.startsWith("1 jeu(x) d'éléments ignoré(s), le premier : ligne 3, colonne 69 "
                                ": somme de contrôle fausse"),
             qPrintable(ignores));
    QVERIFY2(ignores.endsWith("7 numéro(s) de catalogue donné(s) plusieurs fois : l'époque la "
                              "plus récente est gardée."),
             qPrintable(ignores));
    const struct {
      const char* texte;
      int montres;
      const char* choisi;  // the row chosen, simplified
    } cas[] = {{"MOLN", 1, "13070 MOLNIYA 1-53"},
               {"g", 3, "28129 GPS BIIR-10 (PRN 22)"},
               {"2", 4, "28129 GPS BIIR-10 (PRN 22)"},  // numbers starting with 2, names with it
               {"205", 1, "20580 HST"},
               {"zz", 0, "20580 HST"},
               {"", 8, "20580 HST"}};
    for (const auto& c : cas) {
      boite("recherche")->setText(QString::fromUtf8(c.texte));
      int montres = 0;
      for (int i = 0; i < liste()->count(); ++i) montres += !liste()->isRowHidden(i);
      QCOMPARE(montres, c.montres);
      QCOMPARE(liste()->currentItem()->text().simplified(), QString(c.choisi));
    }
    // A device without end is refused, not read.
    boite("fichier")->setText("/dev/zero");
    dialogues.oublier();
    QVERIFY(!forme()->lireFichier());
    QCOMPARE(dialogues.textes,
             QStringList{"Fichier « /dev/zero » trop grand : plus de 1 Gio d'éléments."});
  }

  // A rocket body that decays within the hour: the track stops there and
  // the view says why.
  // A station picked from the cities: on the map, with the footprint about
  // the satellite and the night side; its passes in the table, those of the
  // core's pass finder.
  void theStationItsFootprintThePassesAndTheNight() {
    ouvrir();
    boite("JourJ")->setText("21012018");
    boite("HeureH")->setText("000000");
    Controle<QComboBox>(forme(), "ville")->setCurrentIndex(1);  // Paris
    QCOMPARE(boite("latitude_station")->text(), QString("48.8566"));
    QCOMPARE(boite("longitude_station")->text(), QString("2.3522"));
    boite("elevation_station")->setText("10");
    tracer();
    QVERIFY(dialogues.textes.isEmpty());
    VueTrajectoires* vue = orbiscope->vue();
    vue->arreter();
    auto* table = Controle<QTableWidget>(vue, "passages");
    QVERIFY(table->isVisibleTo(vue));
    // The core's passes over Paris in the two days from 21 January 2018 0 h.
    const JeuElements iss =
        LireTle(
            "ISS (ZARYA)\n"
            "1 25544U 98067A   18020.89808844  .00002078  00000-0  38550-4 0  9992\n"
            "2 25544  51.6424  32.9776 0003646  28.7227  39.5332 15.54190080 95614\n")
            .jeux.at(0);
    const Station paris = PreparerStation({48.8566 / DegresParRadian, 2.3522 / DegresParRadian, 0},
                                          MasqueUniforme(10 / DegresParRadian));
    const double debut = 6594.5;  // 21 January 2018 at 0 h, J2000 day
    const RecherchePassages attendus =
        ChercherPassages(InitialiserSgp4(iss), paris, debut, debut + 2);
    QCOMPARE(std::size_t(table->rowCount()), std::min<std::size_t>(8, attendus.passages.size()));
    QCOMPARE(table->item(0, 0)->text(), QString("21/01 00:42:47"));  // skyfield: 00:42:47.3
    QCOMPARE(table->item(0, 2)->text(), QString("56,0°"));
    QCOMPARE(table->item(0, 4)->text(), QString("non"));
    for (int k = 0; k < table->rowCount(); ++k) {
      const Passage& p = attendus.passages[std::size_t(k)];
      QCOMPARE(table->item(k, 2)->text(), TexteArrondi(p.tca.elevation * DegresParRadian, 1) + "°");
    }
    // The footprint at each point: the cone of 10 degrees at the satellite's height.
    const CarteTerre::Observation& o = vue->carte()->observation();
    QVERIFY(o.station.has_value());
    QCOMPARE(o.empreintes.size(), vue->carte()->points().size());
    const double r = Norme(EtatSuiviA(InitialiserSgp4(iss), debut, 0).position);
    QVERIFY2(std::fabs(o.empreintes[0] -
                       DemiAngleVisibilite(Norme(paris.position), r, 10 / DegresParRadian) *
                           DegresParRadian) < 1e-9,
             qPrintable(QString::number(o.empreintes[0], 'g', 12)));
    QVERIFY(o.empreintes[0] > 10 && o.empreintes[0] < 20);
    // The picture: the station's mark magenta; at 0 h UTC in January,
    // Paris in the night (darkened sea and land), the antipode's meridian
    // at noon under the Sun in full light.
    vue->carte()->resize(544, 221);
    QImage image(vue->carte()->size(), QImage::Format_RGB32);
    vue->carte()->render(&image);
    const QPointF station = PointCarte({2.3522, 48.8566}, QSizeF(image.size()));
    QCOMPARE(QColor(image.pixel(station.toPoint())), CouleursCarte::Station);
    const QPointF jour = PointCarte({180, -30}, QSizeF(image.size()));  // sea, in the day
    const QPointF nuit = PointCarte({-20, 30}, QSizeF(image.size()));   // Atlantic, in the night
    QCOMPARE(QColor(image.pixel(jour.toPoint() + QPoint(-2, 0))), CouleursCarte::Mer);
    QVERIFY(QColor(image.pixel(nuit.toPoint())).blue() < CouleursCarte::Mer.blue() - 30);
  }

  void aStationOutOfRangeIsSaid() {
    ouvrir();
    boite("latitude_station")->setText("91");
    boite("longitude_station")->setText("0");
    tracer();
    QCOMPARE(dialogues.textes.size(), qsizetype(1));
    QVERIFY(dialogues.textes.front().contains("Latitude hors de [-90 ; 90] degrés"));
    QVERIFY(forme()->isVisible());
  }

  void aDecayStopsTheTrack() {
    QTemporaryDir dossier;
    QFile f(dossier.path() + "/retombe.tle");
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(
        "MINOTAUR R/B\n"
        "1 28872U 05037B   05333.02012661  .25992681  00000-0  24476-3 0  1534\n"
        "2 28872  96.4736 157.9986 0303955 244.0492 110.6523 16.46015938 10708\n");
    f.close();
    ouvrir();
    boite("fichier")->setText(f.fileName());
    QVERIFY(forme()->lireFichier());
    Controle<QPushButton>(forme(), "a_l_epoque")->click();
    tracer();
    VueTrajectoires* vue = orbiscope->vue();
    QVERIFY(vue->isVisible());
    const QString avertissement = Controle<QLabel>(vue, "avertissement")->text();
    QVERIFY2(avertissement.startsWith("Propagation arrêtée après 3"), qPrintable(avertissement));
    QVERIFY(avertissement.endsWith(" s : satellite retombé sur la Terre."));
    QVERIFY(!vue->carte()->points().empty());
    QVERIFY(vue->carte()->points().back().temps < 55 * 60);
    vue->arreter();
  }

  // Three sets ticked, the first the Molniya: every track over two of its
  // periods from the same UTC instant, in the order of the ticks, each in
  // its colour, its mark riding on it, and the legend naming each in it. The
  // space station's track, second, begins where python3-sgp4 and ERFA put
  // it at that instant.
  void severalTickedSetsAreDrawnTogether() {
    ouvrir();
    debut21Janvier();
    boite("param")->setText("2");
    for (int ligne : {5, 0, 7}) cocher(ligne);
    // A search hides rows, not the ticks: a row ticked and cleared again.
    boite("recherche")->setText("GOES");
    cocher(6);
    cocher(6, false);
    boite("recherche")->clear();
    const QString coches = Controle<QLabel>(forme(), "coches")->text();
    QVERIFY2(coches.startsWith("3 satellites cochés, tracés ensemble") &&
                 coches.endsWith("du premier coché, MOLNIYA 1-53 (n° 13070)."),
             qPrintable(coches));
    QCOMPARE(Controle<QLabel>(forme(), "epoque")->text(),
             QString("Époque des éléments : 19/01/2018 08:04:33 UTC"));  // the Molniya's
    tracer();
    QVERIFY(dialogues.textes.isEmpty());
    VueTrajectoires* vue = orbiscope->vue();
    vue->arreter();
    QCOMPARE(Controle<QLabel>(vue, "titre")->text(),
             QString("MOLNIYA 1-53 (n° 13070) et 2 autres satellites"));
    CarteTerre* carte = vue->carte();
    QCOMPARE(carte->nombreTraces(), std::size_t(3));
    const QString legendes[3] = {"MOLNIYA 1-53 (n° 13070)", "ISS (ZARYA) (n° 25544)",
                                 "HST (n° 20580)"};
    // Two Molniya periods, from its mean motion of 2.00563378 revolutions a
    // day.
    const double duree = 2 * 86400 / 2.00563378;
    for (std::size_t k = 0; k < 3; ++k) {
      QCOMPARE(carte->trace(k).legende, legendes[k]);
      QCOMPARE(carte->trace(k).couleur, CouleursCarte::Satellites[k]);
      QCOMPARE(carte->trace(k).points.front().temps, 0.0);
      QVERIFY(std::fabs(carte->trace(k).points.back().temps - duree) < 1);
    }
    const QPointF reference = StationSpatialeLe21Janvier();
    QVERIFY(std::fabs(carte->trace(1).points.front().longitude - reference.x()) < 1e-6);
    QVERIFY(std::fabs(carte->trace(1).points.front().latitude - reference.y()) < 1e-6);
    // The band holds the most inclined: the Molniya's 62.45 degrees.
    QCOMPARE(Controle<QLabel>(vue, "incliplus")->text(), QString("62,5°"));

    // Animated to a quarter of the span, each track drawn up to the same
    // time, its mark on its point of that time.
    while (vue->tempsAnime() < duree / 4) vue->avancer();
    const double t = vue->tempsAnime();
    QImage image = ImageCarte(carte);
    for (std::size_t k = 0; k < 3; ++k) {
      const std::vector<PointTrace>& points = carte->trace(k).points;
      const auto apres =
          std::ranges::find_if(points, [&](const PointTrace& p) { return p.temps > t; });
      QVERIFY(apres != points.end() && apres != points.begin());
      const PointTrace& ici = *(apres - 1);
      const QPoint centre =
          PointCarte({ici.longitude, ici.latitude}, QSizeF(image.size())).toPoint();
      QCOMPARE(QColor(image.pixel(centre)), CouleursCarte::Satellites[k]);
    }
    // The legend, top left: a stroke of each colour, a line apart.
    const int ligne = carte->fontMetrics().height();
    for (int k = 0; k < 3; ++k)
      QCOMPARE(QColor(image.pixel(12, 6 + ligne * k + ligne / 2)), CouleursCarte::Satellites[k]);
    // To the end: every track whole.
    for (int k = 0; k < 100000 && !carte->toutDessine(); ++k) vue->avancer();
    QVERIFY(carte->toutDessine());
    // The export holds the first track; the button says so.
    QVERIFY(Controle<QPushButton>(vue, "enregistrer")->toolTip().contains("MOLNIYA 1-53"));
    QCOMPARE(vue->pointsMontres().size(), carte->points().size());
    QCOMPARE(vue->pointsMontres().back().temps, carte->trace(0).points.back().temps);
  }

  // One set ticked draws what the highlighted row alone draws, as before
  // the ticks: the same title, track, picture and passes.
  void oneTickedSetIsTheTrackOfTheRowAlone() {
    struct Vu {
      QString titre, remarque, passages;
      std::vector<PointTrace> points;
      QImage image;
    };
    auto voir = [&](bool coche, Vu& vu) {
      init();
      ouvrir();
      debut21Janvier();
      Controle<QComboBox>(forme(), "ville")->setCurrentIndex(1);  // Paris
      if (coche) {
        liste()->setCurrentRow(2);
        cocher(5);
        QCOMPARE(Controle<QLabel>(forme(), "coches")->text(),
                 QString("1 satellite coché : MOLNIYA 1-53 (n° 13070)."));
      } else {
        liste()->setCurrentRow(5);
      }
      tracer();
      VueTrajectoires* vue = orbiscope->vue();
      for (int k = 0; k < 40; ++k) vue->avancer();
      vue->arreter();
      vu = {Controle<QLabel>(vue, "titre")->text(), Controle<QLabel>(vue, "avertissement")->text(),
            Controle<QLabel>(vue, "titre_passages")->text(), vue->carte()->points(),
            ImageCarte(vue->carte())};
      QCOMPARE(vue->carte()->nombreTraces(), std::size_t(1));
      QVERIFY(Controle<QPushButton>(vue, "enregistrer")->toolTip().isEmpty());
    };
    Vu seul, coche;
    voir(false, seul);
    voir(true, coche);
    QCOMPARE(seul.titre, QString("MOLNIYA 1-53 (n° 13070)"));
    QCOMPARE(coche.titre, seul.titre);
    QCOMPARE(coche.remarque, seul.remarque);
    QVERIFY(seul.passages.startsWith("Prochains passages au-dessus de la station (48,8566°"));
    QCOMPARE(coche.passages, seul.passages);
    QCOMPARE(coche.points.size(), seul.points.size());
    for (std::size_t k = 0; k < seul.points.size(); ++k) {
      QCOMPARE(coche.points[k].temps, seul.points[k].temps);
      QCOMPARE(coche.points[k].longitude, seul.points[k].longitude);
      QCOMPARE(coche.points[k].latitude, seul.points[k].latitude);
    }
    QCOMPARE(coche.image, seul.image);
    // No legend: where its first stroke would be, the night over the sea.
    const int ligne = orbiscope->vue()->carte()->fontMetrics().height();
    QCOMPARE(QColor(seul.image.pixel(12, 6 + ligne / 2)), QColor(0, 0, 73));
  }

  // Thirteen ticked: said under the list and when the track is asked for,
  // and nothing drawn; twelve are drawn, in twelve colours.
  void moreThanTwelveAreSaid() {
    ouvrir();
    boite("fichier")->setText(SUITE_DONNEES "/catalogue-979.tle");
    QVERIFY(forme()->lireFichier());
    debut21Janvier();
    for (int ligne = 0; ligne < 13; ++ligne) cocher(ligne);
    const QString texte = "13 satellites cochés : 12 au plus sont tracés ensemble, décochez-en 1.";
    QVERIFY(Controle<QLabel>(forme(), "coches")->text().endsWith("\n" + texte));
    dialogues.oublier();
    tracer();
    QCOMPARE(dialogues.textes, QStringList{texte});
    QVERIFY(forme()->isVisible());
    cocher(4, false);
    QVERIFY(!Controle<QLabel>(forme(), "coches")->text().contains("au plus"));
    dialogues.oublier();
    tracer();
    QVERIFY(orbiscope->vue()->isVisible());
    orbiscope->vue()->arreter();
    CarteTerre* carte = orbiscope->vue()->carte();
    QCOMPARE(carte->nombreTraces(), SatellitesEnsembleMax);
    QSet<QRgb> couleurs;
    for (std::size_t k = 0; k < carte->nombreTraces(); ++k) {
      QVERIFY(!carte->trace(k).points.empty());
      couleurs.insert(carte->trace(k).couleur.rgb());
    }
    QCOMPARE(std::size_t(couleurs.size()), SatellitesEnsembleMax);
    // In the order of the ticks, the row cleared left out: the fifth track
    // is the sixth row's.
    const QString numero = liste()->item(5)->text().simplified().section(' ', 0, 0);
    QVERIFY2(carte->trace(4).legende.endsWith("(n° " + numero + ")"),
             qPrintable(carte->trace(4).legende));
  }
};

QTEST_MAIN(SatelliteReelTest)
#include "orbiscope_satellite_reel_test.moc"
