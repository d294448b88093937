// Loading tempolib at run time: the real library, a missing one, and one
// that lacks an export.
#include <QApplication>

#include "formes.h"

class TempolibTest : public QObject {
  Q_OBJECT

 private slots:
  void realLibraryAnswersThroughItsExports() {
    BibliothequeTempo tempo;
    QVERIFY2(tempo.charger({CheminTempolib()}), qPrintable(tempo.erreur()));
    QCOMPARE(tempo.joursJ2000("01012000120000"), 0.0);
    QVERIFY(std::abs(tempo.angleSideralDegres("01012000120000") - 280.45692) < 1e-9);
    QVERIFY(std::abs(tempo.joursJ2000("12051995024507") + 1695.3853356) < 1e-7);
    QCOMPARE(tempo.testeDate("29021995"), 5);
    QCOMPARE(tempo.testeDate("29021996"), 0);
    QCOMPARE(tempo.testeHeure("236000"), 3);
  }

  // The library is looked for beside the executable, in ../lib.
  void candidatesStartBesideTheExecutable() {
    const QStringList candidats = CandidatsTempolib("/opt/suite/bin");
    QCOMPARE(candidats.front(), QString("/opt/suite/lib/libtempolib.so"));
    QCOMPARE(candidats.back(), QString("tempolib"));
    BibliothequeTempo tempo;
    QVERIFY(tempo.charger(CandidatsTempolib(QCoreApplication::applicationDirPath())));
  }

  void missingLibraryIsNamedAndNoFormOpens() {
    DialoguesEnregistres dialogues;
    const QString absente = QDir::tempPath() + "/aucune/libtempolib.so";
    QVERIFY(!DemarrerOrbiscope(dialogues, {absente, "tempolib_absente_du_systeme"}));
    QCOMPARE(dialogues.textes.size(), 1);
    QVERIFY(dialogues.textes[0].contains("tempolib est introuvable"));
    QVERIFY(dialogues.textes[0].contains(absente));
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
  }

  // The stand-in exports quanteval and Greenwich (other cases of letters,
  // found) and TESTEDATE, but not TESTEHEURE.
  void missingExportIsNamed() {
    DialoguesEnregistres dialogues;
    const QString incomplete = QString(SUITE_LIB_DIR) + "/libtempolib_incomplete.so";
    QVERIFY(!DemarrerOrbiscope(dialogues, {incomplete, CheminTempolib()}));
    QCOMPARE(dialogues.textes.size(), 1);
    QCOMPARE(dialogues.textes[0], QString("La bibliothèque %1 ne contient pas la fonction "
                                          "TESTEHEURE.\n\nLe programme va s'arrêter.")
                                      .arg(incomplete));
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
  }
};

QTEST_MAIN(TempolibTest)
#include "orbiscope_tempolib_test.moc"
