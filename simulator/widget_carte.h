// The map picture of the track view and the frame that holds it with its
// edge labels.
#pragma once

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

#include "core/orbites/trace_au_sol.h"

class QPainter;

namespace orbitale {

// Colours of the map, from the 16-colour palette of the old display adapters.
namespace CouleursCarte {
inline const QColor Mer{0, 0, 128};       // navy
inline const QColor Terre{0, 128, 0};     // green
inline const QColor Grille{0, 128, 128};  // teal: meridians and parallels every 30 degrees
inline const QColor Equateur{128, 128, 128};
inline const QColor Bande{0, 255, 255};        // aqua: the parallels that bound the track
inline const QColor Trace{255, 255, 0};        // yellow
inline const QColor Satellite{255, 0, 0};      // red
inline const QColor Station{255, 0, 255};      // magenta: the ground station
inline const QColor Empreinte{255, 255, 255};  // white: the visibility footprint
inline const QColor Nuit{0, 0, 0, 110};        // the night side, over the map
// The tracks of satellites drawn together, in the order they were chosen:
// the first is the one track's yellow, the others bright hues apart from the
// sea, the land, the grid, the band, the station and the footprint.
inline const std::array<QColor, 12> Satellites{{{255, 255, 0},
                                                {255, 150, 0},
                                                {255, 80, 180},
                                                {150, 255, 150},
                                                {110, 180, 255},
                                                {200, 150, 255},
                                                {255, 175, 140},
                                                {220, 190, 120},
                                                {0, 255, 160},
                                                {255, 90, 90},
                                                {190, 190, 190},
                                                {160, 90, 255}}};
}  // namespace CouleursCarte

// One track on the map: its points in increasing time (seconds from a start
// shared by every track), its colour, and its line of the legend.
struct TraceCarte {
  std::vector<PointTrace> points;
  QColor couleur = CouleursCarte::Trace;
  QString legende;
};

// The Earth map with the part of a track drawn so far. The map fills the
// widget, which its frame keeps in the proportions 544 x 221.
//
// Several tracks may be drawn together, all at the same times from the same
// start, each in its colour with its mark, and then a legend in the top left
// corner names each in its colour. The first track leads: the counts, the
// read-out and the observation are its.
//
// The picture is kept between frames: the land and the grid once per size,
// and over them the tracks drawn so far, to which each frame adds only the
// points it shows beyond the last frame's.
class CarteTerre : public QWidget {
  Q_OBJECT
 public:
  explicit CarteTerre(QWidget* parent = nullptr);

  // A new track, nothing of it drawn yet; `latitudeBande` is the highest
  // latitude it can reach (the band is drawn at plus and minus that value).
  void setTrace(std::vector<PointTrace> points, double latitudeBande);
  // Tracks drawn together (at most CouleursCarte::Satellites.size(), each
  // given its colour by the caller), nothing of them drawn yet.
  void setTraces(std::vector<TraceCarte> traces, double latitudeBande);
  // Shows the first `nombre` points of the first track and puts its mark on
  // the last; every other track shows its points up to that time.
  void setNombreDessines(std::size_t nombre);
  // Every track shows its points up to `temps` seconds from the start.
  void setTempsDessine(double temps);
  // The first track's.
  std::size_t nombreDessines() const { return pistes_.front().dessines; }
  const std::vector<PointTrace>& points() const { return pistes_.front().trace.points; }
  // Every point of every track shown.
  bool toutDessine() const;
  std::size_t nombreTraces() const { return pistes_.size(); }
  const TraceCarte& trace(std::size_t k) const { return pistes_.at(k).trace; }
  // Forgets the picture of the track: the next frame draws it all anew.
  void oublierDessin() { image_ = QImage(); }

  // What the map shows beside a real satellite's track, at the animation's
  // point: the ground station, the visibility footprint (its half-angle at
  // each point, degrees about the Earth's centre), and the night side, from
  // the UTC J2000 day of the first point. Nothing of it when empty.
  struct Observation {
    std::optional<QPointF> station;  // (longitude, latitude), degrees
    std::vector<double> empreintes;
    std::optional<double> jourPremierPoint;
  };
  void setObservation(Observation observation);
  const Observation& observation() const { return observation_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // A track with what of it is drawn: `dessines` points shown, the first
  // `imageDessines` on the kept picture, its mark ("Forme1" for the first).
  struct Piste {
    TraceCarte trace;
    std::size_t dessines = 0;
    std::size_t imageDessines = 0;
    QWidget* marque = nullptr;
  };
  void placerSatellites();
  const QImage& fond();  // land, sea and grid at the widget's size, drawn once per size
  // Draws points [debut, fin) of a track on the kept picture.
  void dessinerTroncons(const Piste& piste, std::size_t debut, std::size_t fin);
  // The night, the footprint and the station over the picture.
  void dessinerObservation(QPainter& peintre) const;
  // The names of the tracks in their colours, when there are several.
  void dessinerLegende(QPainter& peintre) const;

  std::vector<Piste> pistes_;  // never empty: one track without points at first
  double latitudeBande_ = 0;
  QImage fond_;
  QImage image_;  // fond_, the band and the points of each track up to its imageDessines
  Observation observation_;
};

// The frame of the map ("Image1"): the map at the largest size of its
// proportions that fits, with the four edge labels around it.
class CadreCarte : public QWidget {
  Q_OBJECT
 public:
  explicit CadreCarte(QWidget* parent = nullptr);
  CarteTerre* carte() const { return carte_; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  CarteTerre* carte_;
  QLabel* haut_;
  QLabel* bas_;
  QLabel* gauche_;
  QLabel* droite_;
};

}  // namespace orbitale
