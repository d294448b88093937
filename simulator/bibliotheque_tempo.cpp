#include "bibliotheque_tempo.h"

#include <QDir>

namespace {

// The exports are declared without regard to case: try the name as written,
// then in lower case and capitalised.
QFunctionPointer ResoudreSansCasse(QLibrary& bibliotheque, const QString& nom) {
  const QString formes[] = {nom.toUpper(), nom.toLower(),
                            nom.left(1).toUpper() + nom.mid(1).toLower()};
  for (const QString& forme : formes) {
    if (QFunctionPointer f = bibliotheque.resolve(forme.toLatin1().constData())) return f;
  }
  return nullptr;
}

}  // namespace

QStringList CandidatsTempolib(const QString& dossierExecutable) {
  QDir dossier(dossierExecutable);
  return {QDir::cleanPath(dossier.filePath("../lib/libtempolib.so")),
          QDir::cleanPath(dossier.filePath("libtempolib.so")), "tempolib"};
}

bool BibliothequeTempo::charger(const QStringList& candidats) {
  for (const QString& candidat : candidats) {
    bibliotheque_.setFileName(candidat);
    if (bibliotheque_.load()) return resoudre();
  }
  erreur_ = QString(
                "La bibliothèque tempolib est introuvable.\n\nCherchée sous les noms :\n  %1\n\n"
                "Le programme va s'arrêter.")
                .arg(candidats.join("\n  "));
  return false;
}

bool BibliothequeTempo::resoudre() {
  struct Export {
    const char* nom;
    QFunctionPointer* cible;
  };
  QFunctionPointer q = nullptr, g = nullptr, d = nullptr, h = nullptr;
  const Export exports[] = {
      {"QUANTEVAL", &q}, {"GREENWICH", &g}, {"TESTEDATE", &d}, {"TESTEHEURE", &h}};
  QStringList manquantes;
  for (const Export& e : exports) {
    *e.cible = ResoudreSansCasse(bibliotheque_, e.nom);
    if (!*e.cible) manquantes << e.nom;
  }
  if (!manquantes.isEmpty()) {
    erreur_ = QString(
                  "La bibliothèque %1 ne contient pas la fonction %2.\n\n"
                  "Le programme va s'arrêter.")
                  .arg(bibliotheque_.fileName(), manquantes.join(", "));
    bibliotheque_.unload();
    return false;
  }
  quanteval_ = reinterpret_cast<TempolibQuanteval>(q);
  greenwich_ = reinterpret_cast<TempolibGreenwich>(g);
  testeDate_ = reinterpret_cast<TempolibTesteDate>(d);
  testeHeure_ = reinterpret_cast<TempolibTesteHeure>(h);
  erreur_.clear();
  return true;
}

double BibliothequeTempo::joursJ2000(const QString& dateHeure) const {
  double jours = 0;
  quanteval_(dateHeure.toLatin1().constData(), &jours);
  return jours;
}

double BibliothequeTempo::angleSideralDegres(const QString& dateHeure) const {
  double angle = 0;
  greenwich_(dateHeure.toLatin1().constData(), &angle);
  return angle;
}

int BibliothequeTempo::testeDate(const QString& date) const {
  return testeDate_(date.toUtf8().constData());
}

int BibliothequeTempo::testeHeure(const QString& heure) const {
  return testeHeure_(heure.toUtf8().constData());
}
