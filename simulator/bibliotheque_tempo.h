// The date library tempolib, loaded by name when the program starts.
//
// Four of its exports are used: QUANTEVAL and GREENWICH (J2000 day and
// Greenwich sidereal angle in degrees of a 14-character date-and-hour text),
// TESTEDATE and TESTEHEURE (check codes of a date text and an hour text,
// 0 when valid).
#pragma once

#include <QLibrary>
#include <QString>
#include <QStringList>

#include "tempolib.h"

class BibliothequeTempo {
 public:
  // Loads the first candidate that opens and resolves the four exports.
  // False, with a message for the user in erreur(), when no candidate opens
  // or an export is missing.
  bool charger(const QStringList& candidats);
  const QString& erreur() const { return erreur_; }
  // The file actually loaded.
  QString fichier() const { return bibliotheque_.fileName(); }

  double joursJ2000(const QString& dateHeure) const;
  double angleSideralDegres(const QString& dateHeure) const;
  int testeDate(const QString& date) const;
  int testeHeure(const QString& heure) const;

 private:
  bool resoudre();
  QLibrary bibliotheque_;
  QString erreur_;
  TempolibQuanteval quanteval_ = nullptr;
  TempolibGreenwich greenwich_ = nullptr;
  TempolibTesteDate testeDate_ = nullptr;
  TempolibTesteHeure testeHeure_ = nullptr;
};

// Where tempolib is looked for: beside the executable (../lib, then its own
// folder), then by its bare name through the system's library search path.
QStringList CandidatsTempolib(const QString& dossierExecutable);
