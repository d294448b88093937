// The form of a real satellite ("SATELLITE REEL"): an element file (TLE, 3LE
// or OMM), one of its satellites, the date and hour (UTC) where the track
// begins (now, unless changed) and the number of periods to draw. The
// element set's epoch is shown, with a warning when the track lies more than
// 14 days away from it.
//
// Several satellites are chosen with the check boxes of the list: a tick
// stays while a search hides its row, so that a few satellites are gathered
// from a large catalogue by searching for each in turn (a Ctrl or Shift
// selection is lost at the first plain click and cannot be seen for the
// hidden rows). With no box ticked the highlighted row is the one satellite,
// as with a list without boxes. The first ticked leads: its epoch is shown,
// its periods are counted, its elements, station passes and CSV are those of
// the track view.
#pragma once

#include <QWidget>
#include <optional>
#include <vector>

#include "core/observation/observateur.h"
#include "core/satellites/jeu_elements.h"
#include "simulator/simulations.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace orbitale {

class Dialogues;

// What the form asks for: the element set, the start of the track as minutes
// from its epoch, the number of periods.
//
// Several satellites may be drawn together: `jeu` is the first chosen, the
// others follow in `autres`, at most SatellitesEnsembleMax in all. Every
// track begins at the same UTC date and hour and lasts as long: the number of
// periods is counted in periods of the first.
struct DemandeSatelliteReel {
  orbitale::JeuElements jeu;
  std::vector<orbitale::JeuElements> autres;
  double debutMinutes = 0;  // of the first, from its epoch
  int periodes = 0;
  QString date, heure;  // as typed (DDMMYYYY, HHMMSS)
  // A ground station, when one is given: its footprint and passes are shown.
  std::optional<Observateur> station;
  double elevationMin = 0;  // radians
};

// The cities the station may be picked from: name, latitude and longitude
// (degrees, east positive).
struct Ville {
  const char* nom;
  double latitude, longitude;
};
const std::vector<Ville>& VillesStation();

// What the track view shows of a real satellite: its name and number as the
// title, its mean elements (a from the mean motion), the track by SGP4 over
// the periods asked, the J2000 day and sidereal angle of its start, the
// epoch, and as a warning the 14-day notice or what stopped the propagation.
// With other satellites: their tracks over the same span, the title naming
// the first and how many more, each warning after its satellite's name; the
// elements, the epoch, the station's footprint and passes stay the first's.
void SimulationSatelliteReel(const DemandeSatelliteReel& demande, Simulation& simulation,
                             TraceCalculee& trace);

class FormSatelliteReel : public QWidget {
  Q_OBJECT
 public:
  // `fichierInitial`: the element file the form opens with (the sample set).
  FormSatelliteReel(Dialogues& dialogues, const QString& fichierInitial, QWidget* parent = nullptr);

  // Reads the file named in the box (bad sets skipped and said under the
  // list, one set per catalogue number: the latest epoch); when no set is
  // usable says why in a message and answers false, the list then empty.
  bool lireFichier();
  // Shows only the sets whose name holds `texte` (any case) or whose
  // number starts with it, and chooses the first of them when the chosen
  // one is hidden.
  void filtrer(const QString& texte);
  // Checks the choice, the date, the hour and the number of periods; at the
  // first fault shows its message and answers false. Otherwise emits
  // traceDemandee.
  bool lancer();
  // The station typed: none when its latitude and longitude are both empty;
  // otherwise the observer, or the French line of its fault.
  struct StationLue {
    std::optional<Observateur> observateur;
    double elevationMin = 0;  // radians
    QString faute;
  };
  StationLue station() const;
  // The warning under the epoch: empty within 14 days.
  QString avertissement() const;
  // The date and hour boxes set to the present instant (UTC; the form opens
  // with it), or to the epoch of the chosen set, where its track is the most
  // exact.
  void mettreMaintenant();
  void mettreEpoque();

  // Days from the epoch of the chosen set to the date and hour typed (null
  // when either is not a date or an hour).
  static std::optional<double> JoursDepuisEpoque(const orbitale::JeuElements& jeu,
                                                 const QString& date, const QString& heure);
  // The warning for a track that begins `jours` days from its element set's
  // epoch and lasts `dureeJours`; empty within 14 days.
  static QString TexteAvertissement(double jours, double dureeJours);
  // "Époque des éléments : 20/01/2018 21:33:14 UTC".
  static QString TexteEpoque(const orbitale::JeuElements& jeu);

 signals:
  void traceDemandee(const DemandeSatelliteReel& demande);
  void retourMenu();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // The sets chosen: those ticked, in the order they were ticked, or else
  // the highlighted row (indices into jeux_).
  std::vector<std::size_t> choisis() const;
  void cocher(QListWidgetItem* item);
  void choisir();
  void actualiserCoches();
  void actualiserAvertissement();
  void signaler(QLineEdit* boite, const QString& message);

  Dialogues& dialogues_;
  std::vector<orbitale::JeuElements> jeux_;
  std::vector<std::string> nomsMinuscules_;  // of jeux_, for the search
  std::vector<std::size_t> coches_;          // rows ticked, in the order they were
  QLineEdit* fichier_;
  QLineEdit* recherche_;
  QListWidget* liste_;
  QLabel* ignores_;
  QLabel* cochesTexte_;  // how many are ticked, and what the periods then are
  QLabel* epoque_;
  QLabel* avertissement_;
  QLineEdit* jour_;
  QLineEdit* heure_;
  QLineEdit* periodes_;
  QComboBox* ville_;
  QLineEdit* latitude_;
  QLineEdit* longitude_;
  QLineEdit* elevation_;
};

}  // namespace orbitale
