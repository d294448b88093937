// Time to draw one frame of orbiscope's track view: the map at the size it
// has in the view's window and a whole 20-period track on it, and the
// computation of such a track; the same for twelve real satellites drawn
// together. The goal for a frame is under 16 ms (one
// frame of a 60 Hz display). Runs on the offscreen platform unless another
// is named.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "console/fichier_elements.h"
#include "core/orbites/trace_vraie.h"
#include "core/satellites/trace_satellite.h"
#include "simulator/dialogues.h"
#include "simulator/form_satellite_reel.h"
#include "simulator/simulations.h"
#include "simulator/vue_trajectoires.h"
#include "simulator/widget_carte.h"

using namespace orbitale;

namespace {

struct AucunDialogue : Dialogues {
  void message(QWidget*, const QString&, const QString&, Icone) override {}
  bool question(QWidget*, const QString&, const QString&, Defaut) override { return false; }
  QString saisieTexte(QWidget*, const QString&, const QString&, const QString&) override {
    return {};
  }
};

// The size of the map in the track view's window as it opens.
QSize TailleCarteDeLaFenetre() {
  static const QSize taille = [] {
    AucunDialogue dialogues;
    VueTrajectoires vue(dialogues);
    vue.show();
    QApplication::processEvents();
    return vue.carte()->size();
  }();
  return taille;
}

// The tracks drawn: the entry form's opening orbit and the Carvenne preset,
// over 20 periods.
const ElementsTrace Orbites[] = {{26500, 0.52, 102.2, 270, 88.8}, {26561.8, 0.72, 63.4, 270, 0}};

std::vector<PointTrace> Trace20Periodes(int orbite) { return TraceVraie(Orbites[orbite], 1.3, 20); }

// A frame with the land already drawn at this size (the view keeps it), the
// whole track drawn anew: what a repaint after "Arrêt simulation", a window
// uncovered or the end of the animation costs.
void BM_ImageTraceComplete(benchmark::State& state) {
  CarteTerre carte;
  carte.resize(TailleCarteDeLaFenetre());
  const auto points = Trace20Periodes(int(state.range(0)));
  carte.setTrace(points, 80);
  carte.setNombreDessines(points.size());
  QImage image(carte.size(), QImage::Format_RGB32);
  for (auto _ : state) {
    carte.oublierDessin();
    carte.render(&image);
    benchmark::DoNotOptimize(image.constBits());
  }
  state.counters["points"] = double(points.size());
  state.counters["largeur"] = carte.width();
  state.counters["hauteur"] = carte.height();
}
BENCHMARK(BM_ImageTraceComplete)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same with the land drawn again too: the first frame at a new size.
void BM_ImageCarteEtTrace(benchmark::State& state) {
  CarteTerre carte;
  const QSize taille = TailleCarteDeLaFenetre();
  const auto points = Trace20Periodes(int(state.range(0)));
  carte.setTrace(points, 80);
  carte.setNombreDessines(points.size());
  QImage image(taille, QImage::Format_RGB32);
  bool pair = false;
  for (auto _ : state) {
    // One pixel taller every other frame: the land is drawn for a new size.
    carte.resize(taille.width(), taille.height() - (pair ? 1 : 0));
    pair = !pair;
    carte.render(&image);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_ImageCarteEtTrace)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One tick of the animation in the middle of the track: the points of a
// sixtieth of a period added to the picture kept from the frame before.
void BM_ImageUnPasAnimation(benchmark::State& state) {
  CarteTerre carte;
  carte.resize(TailleCarteDeLaFenetre());
  const auto points = Trace20Periodes(int(state.range(0)));
  carte.setTrace(points, 80);
  const std::size_t milieu = points.size() / 2, pas = points.size() / (20 * 60);
  QImage image(carte.size(), QImage::Format_RGB32);
  for (auto _ : state) {
    state.PauseTiming();
    carte.setNombreDessines(milieu);
    carte.render(&image);
    state.ResumeTiming();
    carte.setNombreDessines(milieu + pas);
    carte.render(&image);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_ImageUnPasAnimation)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The computation of a 20-period track.
void BM_CalculTrace20Periodes(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Trace20Periodes(int(state.range(0))).data());
}
BENCHMARK(BM_CalculTrace20Periodes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Real satellites drawn together: a geostationary set of the sample
// catalogue first, over 20 of its periods (20 sidereal days) from 21 January
// 2018 at 0 h, then `autres` low orbits (periods under 100 minutes) over the
// same span, the hardest case of the form at its most of twelve.
DemandeSatelliteReel SatellitesEnsemble(std::size_t autres) {
  const FichierElements f = LireFichierElements(SUITE_CATALOGUE);
  DemandeSatelliteReel demande;
  for (const JeuElements& jeu : f.jeux) {
    const double periode = PeriodeElements(jeu);
    if (periode > 86000 && periode < 86300 && demande.jeu.nom.empty())
      demande.jeu = jeu;
    else if (periode < 6000 && demande.autres.size() < autres)
      demande.autres.push_back(jeu);
  }
  demande.periodes = 20;
  demande.date = "21012018";
  demande.heure = "000000";
  demande.debutMinutes =
      *FormSatelliteReel::JoursDepuisEpoque(demande.jeu, demande.date, demande.heure) * 1440;
  return demande;
}

// The tracks of the satellites, one thread for each beyond the first.
void BM_CalculSatellitesEnsemble(benchmark::State& state) {
  const DemandeSatelliteReel demande = SatellitesEnsemble(std::size_t(state.range(0)));
  std::size_t points = 0;
  for (auto _ : state) {
    Simulation simulation;
    TraceCalculee trace;
    SimulationSatelliteReel(demande, simulation, trace);
    points = trace.points.size();
    for (const auto& autre : trace.autres) points += autre.points.size();
    benchmark::DoNotOptimize(trace.points.data());
  }
  state.counters["points"] = double(points);
}
BENCHMARK(BM_CalculSatellitesEnsemble)->Arg(0)->Arg(11)->Unit(benchmark::kMillisecond);

// A whole frame of those tracks (the land kept), and one tick of the
// animation in their middle.
void BM_ImageSatellitesEnsemble(benchmark::State& state) {
  Simulation simulation;
  TraceCalculee trace;
  SimulationSatelliteReel(SatellitesEnsemble(11), simulation, trace);
  AucunDialogue dialogues;
  VueTrajectoires vue(dialogues);
  vue.montrer(simulation, trace);
  vue.arreter();
  CarteTerre& carte = *vue.carte();
  carte.resize(TailleCarteDeLaFenetre());
  const double fin = trace.points.back().temps, pas = fin / (20 * 60);
  QImage image(carte.size(), QImage::Format_RGB32);
  const bool complete = state.range(0) == 0;
  for (auto _ : state) {
    if (complete) {
      carte.setTempsDessine(fin);
      carte.oublierDessin();
    } else {
      state.PauseTiming();
      carte.setTempsDessine(fin / 2);
      carte.render(&image);
      state.ResumeTiming();
      carte.setTempsDessine(fin / 2 + pas);
    }
    carte.render(&image);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_ImageSatellitesEnsemble)
    ->ArgName("un_pas")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
