// Export of a track to CSV: the records, the questions before replacing or
// creating, and an old file kept whole when the write fails.
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

#include "dialogues_enregistres.h"
#include "fichier_trace.h"

namespace {

std::vector<PointTrace> Trace(std::size_t n) {
  std::vector<PointTrace> points;
  for (std::size_t k = 0; k < n; ++k)
    points.push_back({k * 15.25, -179.5 + 0.125 * double(k % 2000), 45 * std::sin(k * 0.01)});
  return points;
}

QByteArray Contenu(const QString& chemin) {
  QFile fichier(chemin);
  if (!fichier.open(QIODevice::ReadOnly)) return "<absent>";
  return fichier.readAll();
}

void Ecrire(const QString& chemin, const QByteArray& contenu) {
  QFile fichier(chemin);
  if (!fichier.open(QIODevice::WriteOnly) || fichier.write(contenu) != contenu.size())
    qFatal("cannot write %s", qPrintable(chemin));
}

// Limits the size of the files this process writes (write fails with EFBIG
// past it) for the life of the object.
class LimiteTailleFichier {
 public:
  explicit LimiteTailleFichier(rlim_t octets) {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &avant_);
    rlimit limite = avant_;
    limite.rlim_cur = octets;
    setrlimit(RLIMIT_FSIZE, &limite);
  }
  ~LimiteTailleFichier() { setrlimit(RLIMIT_FSIZE, &avant_); }

 private:
  rlimit avant_{};
};

}  // namespace

class FichierTest : public QObject {
  Q_OBJECT

  QTemporaryDir dossier;
  DialoguesEnregistres dialogues;
  QStringList compteurs;

  QString chemin(const QString& nom) { return dossier.filePath(nom); }
  bool exporter(const std::vector<PointTrace>& points) {
    return ExporterTrace(nullptr, dialogues, points, [this](const QString& t) { compteurs << t; });
  }

 private slots:
  void init() {
    dialogues = DialoguesEnregistres();
    compteurs.clear();
    QVERIFY(dossier.isValid());
    QDir::setCurrent(dossier.path());
  }

  void writesOneRecordPerPointWithItsCounter() {
    const auto points = Trace(2161);
    dialogues.saisies = {"trace.csv"};  // relative: taken in the current folder
    dialogues.reponses = {true};
    QVERIFY(exporter(points));
    QCOMPARE(dialogues.invites, QStringList{"Entrez le nom du fichier"});
    QCOMPARE(dialogues.titres, QStringList{"Créer le fichier ?"});
    QCOMPARE(dialogues.textes,
             QStringList{"Le fichier trace.csv n'existe pas. Voulez-vous le créer ?"});
    const QList<QByteArray> lignes = Contenu(chemin("trace.csv")).split('\n');
    QCOMPARE(lignes.size(), qsizetype(points.size() + 2));  // header, records, final line end
    QCOMPARE(lignes.front(), QByteArray("temps_s,longitude_deg,latitude_deg"));
    QVERIFY(lignes.back().isEmpty());
    for (std::size_t k = 0; k < points.size(); ++k) {
      const QList<QByteArray> champs = lignes[qsizetype(k + 1)].split(',');
      QCOMPARE(champs.size(), qsizetype(3));
      QVERIFY(std::abs(champs[0].toDouble() - points[k].temps) < 1e-3);
      QVERIFY(std::abs(champs[1].toDouble() - points[k].longitude) < 1e-6);
      QVERIFY(std::abs(champs[2].toDouble() - points[k].latitude) < 1e-6);
    }
    QCOMPARE(compteurs.back(), QString("trace.csv: Enregistrement 2161 sur 2161"));
    QCOMPARE(compteurs.front(), QString("trace.csv: Enregistrement 100 sur 2161"));
    QVERIFY(!QFile::exists(chemin(NomFichierTemporaire)));
  }

  void asksBeforeReplacing() {
    Ecrire(chemin("ancien.csv"), "ancien contenu\n");
    dialogues.saisies = {chemin("ancien.csv"), chemin("ancien.csv")};
    dialogues.reponses = {false, true};
    QVERIFY(!exporter(Trace(3)));
    QCOMPARE(dialogues.titres, QStringList{"Remplacer le fichier ?"});
    QCOMPARE(dialogues.textes, QStringList{"Remplacer le contenu de ancien.csv ?"});
    QCOMPARE(Contenu(chemin("ancien.csv")), QByteArray("ancien contenu\n"));
    QVERIFY(exporter(Trace(3)));
    QVERIFY(Contenu(chemin("ancien.csv")).startsWith("temps_s,"));
  }

  void cancellingTheNameOrTheCreationWritesNothing() {
    QVERIFY(!exporter(Trace(3)));  // no name typed
    dialogues.saisies = {"nouveau.csv"};
    dialogues.reponses = {false};
    QVERIFY(!exporter(Trace(3)));
    QVERIFY(!QFile::exists(chemin("nouveau.csv")));
  }

  // The write fails part-way (the file size limit is reached): the old file
  // is untouched and the temporary file is gone.
  void failedWriteLeavesTheOldFileWhole() {
    Ecrire(chemin("garde.csv"), "a garder\n");
    dialogues.saisies = {"garde.csv"};
    dialogues.reponses = {true};
    {
      LimiteTailleFichier limite(70000);
      QVERIFY(!exporter(Trace(5000)));  // about 150 kB
    }
    QCOMPARE(dialogues.titres.back(), QString("Erreur de fichier"));
    QCOMPARE(dialogues.textes.back(), QString("Le lecteur est rempli."));
    QCOMPARE(Contenu(chemin("garde.csv")), QByteArray("a garder\n"));
    QVERIFY(!QFile::exists(chemin(NomFichierTemporaire)));
  }

  void unusableNamesGiveTheirMessage_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("message");
    QTest::newRow("folder missing") << "absent/trace.csv"
                                    << "Ce chemin d'accès n'existe pas.";
    QTest::newRow("a folder") << "."
                              << "Ce nom de fichier est incorrect.";
    // Writing to the temporary file itself would empty it before the copy.
    QTest::newRow("the temporary file")
        << NomFichierTemporaire << "Ce nom de fichier est incorrect.";
    QTest::newRow("name too long") << QString(300, 'x') << "Ce nom de fichier est incorrect.";
  }
  void unusableNamesGiveTheirMessage() {
    QFETCH(QString, nom);
    QFETCH(QString, message);
    if (nom == NomFichierTemporaire) Ecrire(chemin(nom), "temporaire\n");
    dialogues.saisies = {nom};
    dialogues.reponses = {true};
    QVERIFY(!exporter(Trace(3)));
    QCOMPARE(dialogues.titres.back(), QString("Erreur de fichier"));
    QCOMPARE(dialogues.textes.back(), message);
  }
};

QTEST_MAIN(FichierTest)
#include "orbiscope_fichier_test.moc"
