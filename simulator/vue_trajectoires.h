// The track view ("Vue des tajectoires"): the map with the ground track drawn
// point after point, the elements of the orbit, the read-out of the current
// point and the band of latitudes the track stays in.
#pragma once

#include <QTimer>
#include <QWidget>
#include <array>

#include "simulations.h"

class CarteTerre;
class Dialogues;
class QLabel;
class QPushButton;

class VueTrajectoires : public QWidget {
  Q_OBJECT
 public:
  // Points added to the drawing at each tick of the animation, and the tick.
  static constexpr int PointsParPas = 6;
  static constexpr int IntervalleMs = 15;

  explicit VueTrajectoires(Dialogues& dialogues, QWidget* parent = nullptr);

  // Shows a simulation and starts drawing its track from the first point.
  void montrer(const Simulation& simulation, const TraceCalculee& trace);
  // Stops the drawing where it is ("Arrêt simulation").
  void arreter();
  bool animationEnCours() const { return animation_.isActive(); }
  CarteTerre* carte() const { return carte_; }

 signals:
  void simulationPersonnelle();
  void retourMenu();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void avancer();
  void afficherPoint(std::size_t numero);
  void exporter();

  Dialogues& dialogues_;
  QTimer animation_;
  CarteTerre* carte_;
  QLabel* titre_;
  std::array<QLabel*, 6> valeurs_{};
  QLabel* instant_;
  QLabel* points_;
  QLabel* coord_;
  QLabel* latitudeNord_;
  QLabel* latitudeSud_;
  QLabel* compteur_;
  QPushButton* arret_;
};
