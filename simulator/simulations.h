// The orbits orbiscope can show: six preset satellites and the user's own,
// and the computation of their ground tracks.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "core/orbites/trace_au_sol.h"

namespace orbitale {

class BibliothequeTempo;

// One orbit to simulate: elements in km and degrees, the instant of a perigee
// passage (date DDMMYYYY, hour HHMMSS) and the number of periods to draw.
struct Simulation {
  QString titre;
  ElementsTrace elements;
  int periodes = 0;
  QString date;
  QString heure;
};

// The six presets, in the order of the main menu's rows.
const std::vector<Simulation>& SimulationsPreetablies();

// The title of the user's own simulation.
extern const QString TitreSimulationPersonnelle;

// A computed track: the instant of the perigee passage as a J2000 day, the
// Greenwich sidereal angle then (degrees) and the points. When tempolib gives
// no number for the instant, `erreur` says so for the user and there is no
// point.
struct TraceCalculee {
  double joursJ2000 = 0;
  double angleSideralDegres = 0;
  std::vector<PointTrace> points;
  QString erreur;
  // A real satellite's: the epoch of its element set, and a warning that
  // does not stop the drawing (the track far from that epoch, a decay).
  QString epoque;
  QString remarque;
  // A real satellite's: the station it is seen from (degrees), the half-angle
  // of its visibility footprint at each point (degrees, about the Earth's
  // centre), the UTC J2000 day of the first point (the Sun's terminator
  // follows the animation from it), and the next passes over the station.
  struct StationCarte {
    double latitude = 0, longitude = 0;
  };
  std::optional<StationCarte> station;
  std::vector<double> empreintes;
  std::optional<double> jourPremierPoint;
  struct LignePassage {
    QString aos, tca, elevation, los, visible;
  };
  std::vector<LignePassage> passages;
  // Real satellites drawn together: the first one's line of the legend
  // ("ISS (ZARYA) (n° 25544)"), and the other satellites, each with its line,
  // its inclination (degrees) and its track over the same span from the same
  // UTC instant (times in seconds from it). Empty for one satellite.
  QString legende;
  struct Supplementaire {
    QString legende;
    double inclinaisonDegres = 0;
    std::vector<PointTrace> points;
  };
  std::vector<Supplementaire> autres;
};

// The most real satellites drawn together: one colour each on the map.
inline constexpr std::size_t SatellitesEnsembleMax = 12;

extern const QString MessageInstantIncalculable;

// The track of a simulation (TraceVraie, trace_vraie.h), with the J2000 day
// and the sidereal angle of its date and hour from tempolib.
TraceCalculee CalculerTrace(const Simulation& simulation, const BibliothequeTempo& tempo);

// The highest latitude, in degrees, that the point below a satellite reaches
// on an orbit of inclination i degrees: i itself up to 90, 180 - i beyond
// (a retrograde orbit).
double LatitudeMaximale(double inclinaisonDegres);

}  // namespace orbitale
