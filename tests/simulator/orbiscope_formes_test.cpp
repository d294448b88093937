// The three forms driven by their object names: menu rows, presets, the entry
// checks of a personal simulation, the animation and leaving.
#include <erfa.h>
#include <erfam.h>

#include <QApplication>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <cmath>

#include "carte_terres.h"
#include "form_saisie.h"
#include "formes.h"
#include "menu_principal.h"
#include "vue_trajectoires.h"
#include "widget_carte.h"

namespace {

const char* const LegendesMenu[8] = {
    "Satellite classique, orbite basse à défilement (type navette US)",
    "Satellite géosynchrone non équatorial en orbite circulaire",
    "Satellite géosynchrone non équatorial en orbite elliptique fortement inclinée",
    "Satellite phasé (Ts/TT = 1/3) en orbite circulaire",
    "Satellite phasé de type Carvenne",
    "Satellite héliosynchrone en orbite circulaire de type Hélios",
    "Simulation personnelle",
    "Quitter",
};

// Greenwich sidereal angle of the suite, in degrees: 360.9856474 degrees a
// day from 280.45692 at J2000, with the J2000 day taken from ERFA's calendar.
double AngleSideralReference(int annee, int mois, int jour, double heures) {
  double djm0 = 0, djm = 0;
  if (eraCal2jd(annee, mois, jour, &djm0, &djm) != 0) qFatal("bad reference date");
  const double joursJ2000 = djm0 + djm - ERFA_DJ00 + heures / 24;
  const double angle = std::fmod(360.9856474 * joursJ2000 + 280.45692, 360);
  return angle < 0 ? angle + 360 : angle;
}

}  // namespace

class FormesTest : public QObject {
  Q_OBJECT

  DialoguesEnregistres dialogues;
  std::unique_ptr<Orbiscope> orbiscope;

  QPushButton* ligneMenu(int k) { return Controle<QPushButton>(orbiscope->menu(), "bouton", k); }
  QLineEdit* boite(int k) { return Controle<QLineEdit>(orbiscope->saisie(), "param", k); }
  QLineEdit* jour() { return Controle<QLineEdit>(orbiscope->saisie(), "JourJ"); }
  QLineEdit* heure() { return Controle<QLineEdit>(orbiscope->saisie(), "HeureH"); }
  QString texteVue(const char* nom, int index = -1) {
    return Controle<QLabel>(orbiscope->vue(), nom, index)->text();
  }
  void ouvrirSaisie() {
    ligneMenu(MenuPrincipal::LigneSimulationPersonnelle)->click();
    QVERIFY(orbiscope->saisie()->isVisible());
  }

 private slots:
  void init() {
    dialogues = DialoguesEnregistres();
    orbiscope = Demarrer(dialogues);
  }
  void cleanup() { orbiscope.reset(); }

  void menuHasEightRowsWithSymbolsAndCaptions() {
    QVERIFY(orbiscope->menu()->isVisible());
    QCOMPARE(orbiscope->menu()->objectName(), QString("menu_principal"));
    QCOMPARE(orbiscope->menu()->findChildren<QPushButton*>("bouton").size(), 8);
    for (int k = 0; k < 8; ++k) {
      QCOMPARE(Controle<QLabel>(orbiscope->menu(), "Etiquette1", k)->text(),
               QString(LegendesMenu[k]));
      // Each symbol must exist in the button's font, not show as a blank box.
      QPushButton* bouton = ligneMenu(k);
      QVERIFY(!bouton->text().isEmpty());
      QVERIFY2(QFontMetrics(bouton->font()).inFontUcs4(bouton->text().toUcs4().front()),
               qPrintable(bouton->text()));
    }
    Controle<QPushButton>(orbiscope->menu(), "à_propos")->click();
    QCOMPARE(dialogues.textes.size(), 1);
    QVERIFY(dialogues.textes[0].contains("Natural Earth"));
  }

  void eachPresetOpensTheTrackViewWithItsTitle_data() {
    QTest::addColumn<int>("ligne");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("latitude");
    QTest::newRow("navette") << 0 << "satellite classique Navette US"
                             << "28,5°";
    QTest::newRow("geosynchrone") << 1 << " Géosynchrone non équatorial en orbite circulaire"
                                  << "30,0°";
    QTest::newRow("geosynchrone elliptique")
        << 2 << " Géosynchrone non équatorial en orbite elliptique fortement inclinée"
        << "63,4°";
    QTest::newRow("phase") << 3 << "Satellite phasé"
                           << "55,0°";
    QTest::newRow("carvenne") << 4 << "Satellite phasé de type Carvenne"
                              << "63,4°";
    QTest::newRow("helios") << 5 << "Satellite héliosynchrone en orbite circulaire du type Hélios"
                            << "81,9°";
  }
  void eachPresetOpensTheTrackViewWithItsTitle() {
    QFETCH(int, ligne);
    QFETCH(QString, titre);
    QFETCH(QString, latitude);
    ligneMenu(ligne)->click();
    VueTrajectoires* vue = orbiscope->vue();
    QVERIFY(vue->isVisible());
    QVERIFY(!orbiscope->menu()->isVisible());
    QCOMPARE(vue->windowTitle(), QString("Vue des tajectoires"));
    QCOMPARE(texteVue("titre"), titre);
    QCOMPARE(texteVue("incliplus"), latitude);
    QCOMPARE(texteVue("Inclinaison"), "-" + latitude);
    QVERIFY(vue->animationEnCours());
    QCOMPARE(vue->carte()->points().size(),
             std::size_t(SimulationsPreetablies()[ligne].periodes * PointsParPeriode + 1));
    Controle<QPushButton>(vue, "retour_menu")->click();
    QVERIFY(orbiscope->menu()->isVisible());
    QVERIFY(!vue->isVisible());
    QVERIFY(!vue->animationEnCours());
  }

  void trackViewShowsItsFixedTexts() {
    ligneMenu(0)->click();
    VueTrajectoires* vue = orbiscope->vue();
    QCOMPARE(Controle<QPushButton>(vue, "Arret_simu")->text(), QString("Arrêt simulation"));
    QCOMPARE(Controle<QPushButton>(vue, "simu_pers")->text(), QString("Simulation personnelle"));
    QCOMPARE(Controle<QPushButton>(vue, "retour_menu")->text(), QString("Retour menu"));
    QCOMPARE(texteVue("vue_traject"), QString("Vue des trajectoires"));
    QCOMPARE(texteVue("legende_coord"), QString("Cordonnées X et Y        temps en s"));
    QCOMPARE(texteVue("lieu_points"),
             QString("Le lieu des points duviziés est compris entre les parallèles de latitude "
                     "                 et     "));
    QCOMPARE(texteVue("bord_gauche"), QString("Longitude -180°"));
    QCOMPARE(texteVue("bord_droit"), QString("Longitude  180°"));
    QCOMPARE(texteVue("bord_haut"), QString("Latitude  90°"));
    QCOMPARE(texteVue("bord_bas"), QString("Latitude  -90°"));
    const QString legendes[6] = {"a", "e", "i", "ω", "Ω", "n"};
    const QString valeurs[6] = {"6678 km", "0", "28,5°", "0°", "0°", "3"};
    for (int k = 0; k < 6; ++k) {
      QCOMPARE(texteVue("Label1", k), legendes[k]);
      QCOMPARE(texteVue("param", k), valeurs[k]);
    }
    // The map keeps its 544 x 221 proportions when the window grows.
    vue->resize(1400, 900);
    QTest::qWait(50);
    const QSize carte = vue->carte()->size();
    QVERIFY(carte.width() > LargeurCarte);
    QVERIFY(std::abs(carte.width() * HauteurCarte - carte.height() * LargeurCarte) <= LargeurCarte);
  }

  void entryFormOpensWithItsTexts() {
    ouvrirSaisie();
    FormSaisie* saisie = orbiscope->saisie();
    QCOMPARE(saisie->windowTitle(), QString("PARAMETRES"));
    QCOMPARE(Controle<QLabel>(saisie, "entete")->text(),
             QString("  DONNEZ LES PARAMETRES ORBITAUX  (les distances sont en Km et les angles "
                     "en degrés)"));
    const QString legendes[6] = {
        "Demi grand axe en Km", "Excentricité", "Inclinaison", "ω", "Longitude",
        "Nombre de périodes"};
    const QString ouvertures[6] = {"26500", "0,52", "102,2", "270", "88,8", "6"};
    for (int k = 0; k < 6; ++k) {
      QCOMPARE(Controle<QLabel>(saisie, "Label1", k)->text(), legendes[k]);
      QCOMPARE(boite(k)->text(), ouvertures[k]);
    }
    QCOMPARE(Controle<QLabel>(saisie, "Label2", 0)->text(),
             QString("Entrez la date ex : 14 novembre 1995 sous la forme : 14111995, puis Entrée"));
    QCOMPARE(Controle<QLabel>(saisie, "Label2", 1)->text(),
             QString(" Entrez l'heure ex : 16h 01' 22'' sous la   forme : 160122 puis Entrée"));
    QVERIFY(jour()->text().isEmpty());
    QVERIFY(heure()->text().isEmpty());
  }

  void typingAPointAsksForAComma() {
    ouvrirSaisie();
    boite(1)->setFocus();
    boite(1)->setText("0");
    QTest::keyClick(boite(1), Qt::Key_Period);
    QTest::keyClicks(boite(1), ",5");
    QCOMPARE(dialogues.textes, QStringList{" Tapez une virgule à la place d'un point"});
    QCOMPARE(boite(1)->text(), QString("0,5"));
  }

  // Each row: the box (0 to 5; 6 the date, 7 the hour), what is typed in it
  // (the other boxes keep valid values) and the message shown.
  void entryChecksShowTheirMessage_data() {
    QTest::addColumn<int>("case_");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("message");
    const QString numerique = "Tapez une valeur numérique";
    const QString periodes = "Tapez une valeur numérique comprise entre 2 et 20";
    QTest::newRow("point pasted") << 2 << "102.2"
                                  << " Tapez une virgule à la place d'un point";
    QTest::newRow("letters") << 0 << "abc" << numerique;
    QTest::newRow("empty box") << 4 << "" << numerique;
    QTest::newRow("two commas") << 3 << "1,2,3" << numerique;
    QTest::newRow("periods 1") << 5 << "1" << periodes;
    QTest::newRow("periods 21") << 5 << "21" << periodes;
    QTest::newRow("periods not whole") << 5 << "2,5" << periodes;
    QTest::newRow("periods letters") << 5 << "six" << numerique;
    QTest::newRow("axis not positive") << 0 << "0"
                                       << "Tapez un demi grand axe positif";
    QTest::newRow("eccentricity 1") << 1 << "1"
                                    << "Tapez une excentricité comprise entre 0 et 1 (1 exclu)";
    QTest::newRow("eccentricity negative")
        << 1 << "-0,1"
        << "Tapez une excentricité comprise entre 0 et 1 (1 exclu)";
    QTest::newRow("no date") << 6 << ""
                             << "Vous n'avez pas entré de date, recommencez";
    QTest::newRow("29 February 1995") << 6 << "29021995"
                                      << "Date erronée";
    QTest::newRow("month 13") << 6 << "15131995"
                              << "Date erronée";
    QTest::newRow("short date") << 6 << "1411995"
                                << "Date erronée";
    QTest::newRow("hour 24") << 7 << "240000"
                             << "Heure erronée";
    QTest::newRow("no hour") << 7 << ""
                             << "Heure erronée";
  }
  void entryChecksShowTheirMessage() {
    QFETCH(int, case_);
    QFETCH(QString, texte);
    QFETCH(QString, message);
    ouvrirSaisie();
    jour()->setText("14111995");
    heure()->setText("160122");
    QLineEdit* fautive = case_ < 6 ? boite(case_) : case_ == 6 ? jour() : heure();
    fautive->setText(texte);
    QVERIFY(!orbiscope->saisie()->lancer());
    QCOMPARE(dialogues.textes, QStringList{message});
    QVERIFY(orbiscope->saisie()->isVisible());
    QVERIFY(!orbiscope->vue()->isVisible());
  }

  void periodLimitsAreAccepted_data() {
    QTest::addColumn<QString>("periodes");
    QTest::newRow("2") << "2";
    QTest::newRow("20") << "20";
  }
  void periodLimitsAreAccepted() {
    QFETCH(QString, periodes);
    ouvrirSaisie();
    boite(5)->setText(periodes);
    jour()->setText("14111995");
    heure()->setText("160122");
    QVERIFY(orbiscope->saisie()->lancer());
    QVERIFY(dialogues.textes.isEmpty());
    QCOMPARE(orbiscope->vue()->carte()->points().size(),
             std::size_t(periodes.toInt() * PointsParPeriode + 1));
  }

  // Enter in the date box checks the date; Enter in the hour box launches.
  void enterKeysCheckThenLaunch() {
    ouvrirSaisie();
    jour()->setText("31021996");
    QTest::keyClick(jour(), Qt::Key_Return);
    QCOMPARE(dialogues.textes, QStringList{"Date erronée"});
    jour()->setText("14111995");
    QTest::keyClick(jour(), Qt::Key_Return);
    QTest::keyClicks(heure(), "160122");
    QTest::keyClick(heure(), Qt::Key_Return);
    QCOMPARE(dialogues.textes.size(), 1);
    QVERIFY(orbiscope->vue()->isVisible());
  }

  // The opening values with 14 November 1995, 16 h 01 mn 22 s: the drawn
  // track is the ground-track routine's for the sidereal angle of that
  // instant, here from an independent calendar (ERFA).
  void personalSimulationDrawsTheRoutinesTrack() {
    ouvrirSaisie();
    jour()->setText("14111995");
    heure()->setText("160122");
    QVERIFY(orbiscope->saisie()->lancer());
    VueTrajectoires* vue = orbiscope->vue();
    QVERIFY(vue->isVisible());
    QVERIFY(!orbiscope->saisie()->isVisible());
    QCOMPARE(texteVue("titre"), QString("Satellite personnel"));
    QCOMPARE(texteVue("param", 5), QString("6"));

    const double angle = AngleSideralReference(1995, 11, 14, 16 + 1 / 60.0 + 22 / 3600.0);
    const std::vector<PointTrace> attendus = orbitale::TraceAuSol(
        {26500, 0.52, 102.2, 270, 88.8}, angle * M_PI / 180, 6, PointsParPeriode);
    const std::vector<PointTrace>& dessines = vue->carte()->points();
    QCOMPARE(dessines.size(), attendus.size());
    for (std::size_t k = 0; k < attendus.size(); ++k) {
      QCOMPARE(dessines[k].temps, attendus[k].temps);
      QVERIFY(std::abs(dessines[k].longitude - attendus[k].longitude) < 1e-6);
      QVERIFY(std::abs(dessines[k].latitude - attendus[k].latitude) < 1e-6);
    }
    QCOMPARE(texteVue("incliplus"), QString("77,8°"));  // 180 - 102.2
  }

  void animationRunsToTheEndOrStopsOnRequest() {
    ligneMenu(0)->click();
    VueTrajectoires* vue = orbiscope->vue();
    const std::size_t total = vue->carte()->points().size();
    QTRY_VERIFY_WITH_TIMEOUT(vue->carte()->nombreDessines() > 10, 5000);
    auto* arret = Controle<QPushButton>(vue, "Arret_simu");
    arret->click();
    QVERIFY(!vue->animationEnCours());
    QVERIFY(!arret->isEnabled());
    const std::size_t arrete = vue->carte()->nombreDessines();
    QVERIFY(arrete < total);
    QTest::qWait(10 * VueTrajectoires::IntervalleMs);
    QCOMPARE(vue->carte()->nombreDessines(), arrete);
    // The read-out shows the last point drawn.
    const PointTrace& dernier = vue->carte()->points()[arrete - 1];
    QVERIFY(texteVue("coord").endsWith(QString::number(std::lround(dernier.temps)) + " s"));

    // A new simulation draws from the start and runs to its last point.
    ligneMenu(0)->click();
    QCOMPARE(vue->carte()->nombreDessines(), std::size_t(0));
    QTRY_COMPARE_WITH_TIMEOUT(vue->carte()->nombreDessines(), total, 30000);
    QVERIFY(!vue->animationEnCours());
  }

  void personalSimulationButtonOpensTheEntryForm() {
    ligneMenu(3)->click();
    Controle<QPushButton>(orbiscope->vue(), "simu_pers")->click();
    QVERIFY(orbiscope->saisie()->isVisible());
    QVERIFY(!orbiscope->vue()->isVisible());
    QVERIFY(!orbiscope->vue()->animationEnCours());
  }

  void leavingAsksFirst() {
    QSignalSpy fin(orbiscope.get(), &Orbiscope::fin);
    dialogues.reponses = {false, true};
    ligneMenu(MenuPrincipal::LigneQuitter)->click();
    QCOMPARE(dialogues.titres, QStringList{"Quitter ?"});
    QCOMPARE(dialogues.textes, QStringList{" Désirez-vous vraiment \n  sortir de l'application?"});
    QCOMPARE(fin.count(), 0);
    QVERIFY(orbiscope->menu()->isVisible());
    ligneMenu(MenuPrincipal::LigneQuitter)->click();
    QCOMPARE(fin.count(), 1);
  }

  // The real boxes: the title and text the forms give, the answer of the
  // button pressed ("Oui" is yes, "Non" and closing are no).
  void qtBoxesShowTheirTextsAndReturnTheAnswer() {
    DialoguesQt boites;
    auto repondre = [](const QString& bouton) {
      QTimer::singleShot(0, [bouton] {
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(boite);
        QCOMPARE(boite->windowTitle(), QString("Quitter ?"));
        QCOMPARE(boite->text(), QString(" Désirez-vous vraiment \n  sortir de l'application?"));
        for (QAbstractButton* b : boite->buttons())
          if (b->text() == bouton) b->click();
      });
    };
    repondre("Oui");
    QVERIFY(boites.question(nullptr, "Quitter ?",
                            " Désirez-vous vraiment \n  sortir de l'application?"));
    repondre("Non");
    QVERIFY(!boites.question(nullptr, "Quitter ?",
                             " Désirez-vous vraiment \n  sortir de l'application?"));

    QTimer::singleShot(0, [] {
      auto* boite = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
      QVERIFY(boite);
      QCOMPARE(boite->labelText(), QString("Entrez le nom du fichier"));
      boite->setTextValue("essai.csv");
      boite->accept();
    });
    QCOMPARE(boites.saisieTexte(nullptr, "Enregistrer", "Entrez le nom du fichier", "trace.csv"),
             QString("essai.csv"));
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    QVERIFY(boites.saisieTexte(nullptr, "Enregistrer", "Entrez le nom du fichier", "trace.csv")
                .isEmpty());
  }

  void closingTheMenuWindowAsksToo() {
    QSignalSpy fin(orbiscope.get(), &Orbiscope::fin);
    dialogues.reponses = {false};
    orbiscope->menu()->close();
    QCOMPARE(dialogues.titres, QStringList{"Quitter ?"});
    QVERIFY(orbiscope->menu()->isVisible());
    QCOMPARE(fin.count(), 0);
  }
};

QTEST_MAIN(FormesTest)
#include "orbiscope_formes_test.moc"
