// Izzo's Lambert solver, one solve at a time, on fixed sets of problems:
// zero-revolution transfers, multi-revolution ones (both branches), and
// requests with no transfer (too many revolutions for the time), among them
// those close enough to the limit that the shortest time must be computed. The same
// sets are written as CSV by `lambert_bench --problemes`, so that the bench
// script times poliastro on exactly these problems.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "core/lambert/izzo.h"
#include "core/lambert/lot.h"

using namespace orbitale;

namespace {

enum class Genre {
  SansRevolution,   // N = 0
  MultiRevolution,  // N = 1 to 3, a transfer exists
  SansTransfert,    // N = 1 to 3, no transfer: mostly far too short
  PresDeLaLimite    // no transfer, yet longer than N pi in Izzo's time: T_min is sought
};

// Random problems with mu = 1: radii 0.1 to 10 (log-uniform, random
// directions), times 0.01 to 100 (log-uniform), of the kind asked.
std::vector<ProblemeLambert> Ensemble(unsigned graine, Genre genre) {
  std::mt19937_64 hasard(graine);
  std::uniform_real_distribution<double> U(0, 1);
  std::normal_distribution<double> normale(0, 1);
  auto point = [&](double r) {
    double x = normale(hasard), y = normale(hasard), z = normale(hasard);
    double n = std::sqrt(x * x + y * y + z * z);
    return Vecteur3(r * x / n, r * y / n, r * z / n);
  };
  std::vector<ProblemeLambert> ensemble;
  while (ensemble.size() < 1000) {
    ProblemeLambert p;
    p.r1 = point(std::pow(10, 2 * U(hasard) - 1));
    p.r2 = point(std::pow(10, 2 * U(hasard) - 1));
    p.duree = std::pow(10, 4 * U(hasard) - 2);
    p.mu = 1;
    p.retrograde = hasard() % 2;
    p.branche = hasard() % 2 ? BrancheLambert::Gauche : BrancheLambert::Droite;
    p.revolutions = genre == Genre::SansRevolution ? 0 : 1 + static_cast<int>(hasard() % 3);
    bool resolu = ResoudreLambert(p).verdict == VerdictTransfert::Trouve;
    double r1 = std::sqrt(p.r1[1] * p.r1[1] + p.r1[2] * p.r1[2] + p.r1[3] * p.r1[3]);
    double r2 = std::sqrt(p.r2[1] * p.r2[1] + p.r2[2] * p.r2[2] + p.r2[3] * p.r2[3]);
    double dx = p.r2[1] - p.r1[1], dy = p.r2[2] - p.r1[2], dz = p.r2[3] - p.r1[3];
    double s = (r1 + r2 + std::sqrt(dx * dx + dy * dy + dz * dz)) / 2;
    double T = std::sqrt(2 * p.mu / (s * s * s)) * p.duree;
    bool garde = false;
    switch (genre) {
      case Genre::SansRevolution:
      case Genre::MultiRevolution: garde = resolu; break;
      case Genre::SansTransfert: garde = !resolu; break;
      case Genre::PresDeLaLimite: garde = !resolu && T > p.revolutions * 3.14159265358979; break;
    }
    if (garde) ensemble.push_back(p);
  }
  return ensemble;
}

const std::vector<ProblemeLambert>& SansRevolution() {
  static const auto e = Ensemble(1, Genre::SansRevolution);
  return e;
}
const std::vector<ProblemeLambert>& MultiRevolution() {
  static const auto e = Ensemble(2, Genre::MultiRevolution);
  return e;
}
const std::vector<ProblemeLambert>& SansTransfert() {
  static const auto e = Ensemble(3, Genre::SansTransfert);
  return e;
}
const std::vector<ProblemeLambert>& PresDeLaLimite() {
  static const auto e = Ensemble(4, Genre::PresDeLaLimite);
  return e;
}

void Resoudre(benchmark::State& state, const std::vector<ProblemeLambert>& ensemble) {
  size_t i = 0;
  long iterations = 0;
  for (auto _ : state) {
    SolutionLambert s = ResoudreLambert(ensemble[i]);
    benchmark::DoNotOptimize(s);
    iterations += s.iterations;
    if (++i == ensemble.size()) i = 0;
  }
  state.counters["iterations"] =
      benchmark::Counter(static_cast<double>(iterations), benchmark::Counter::kAvgIterations);
}

// The rising transfer of vorandel's worked case: 1 AU to 1.5 AU, 120 deg,
// 174.104 days about the Sun.
void BM_IzzoWorkedRisingCase(benchmark::State& state) {
  ProblemeLambert p;
  p.r1 = Vecteur3(149597870, 0, 0);
  p.r2 = Vecteur3(-112198402, 194333334, 0);
  p.duree = 15042574.6;
  p.mu = 132712440000.0;
  Resoudre(state, {p});
}
void BM_IzzoZeroRevolution(benchmark::State& s) { Resoudre(s, SansRevolution()); }
void BM_IzzoMultiRevolution(benchmark::State& s) { Resoudre(s, MultiRevolution()); }
void BM_IzzoNoTransfer(benchmark::State& s) { Resoudre(s, SansTransfert()); }
void BM_IzzoNoTransferNearLimit(benchmark::State& s) { Resoudre(s, PresDeLaLimite()); }

// The 1000 zero-revolution problems, side by side in one run: one by one
// with the scalar solver, then all at once with the batch (the figure to
// compare is the time per item).
void BM_IzzoZeroRevolutionScalarSet(benchmark::State& state) {
  const std::vector<ProblemeLambert>& e = SansRevolution();
  std::vector<SolutionLambert> solutions(e.size());
  for (auto _ : state) {
    for (std::size_t i = 0; i < e.size(); ++i) solutions[i] = ResoudreLambert(e[i]);
    benchmark::DoNotOptimize(solutions.data());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * e.size()));
}
void BM_IzzoZeroRevolutionBatch(benchmark::State& state) {
  const std::vector<ProblemeLambert>& e = SansRevolution();
  std::vector<SolutionLambert> solutions(e.size());
  for (auto _ : state) {
    ResoudreLambertLot(e, solutions);
    benchmark::DoNotOptimize(solutions.data());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * e.size()));
  state.SetLabel(CibleLambertLot());
}

// The same 1000 problems repeated to 10^6, streamed from memory as
// orbitale.lambert streams its arrays (bench/python/orbitale_face_python);
// range(0) 1: into fresh solutions each time, as orbitale.lambert returns
// new arrays (their pages first written by the solver), 0: into the same.
void BM_IzzoZeroRevolutionBatchMillion(benchmark::State& state) {
  std::vector<ProblemeLambert> e;
  e.reserve(1000000);
  while (e.size() < 1000000) e.insert(e.end(), SansRevolution().begin(), SansRevolution().end());
  const bool neuves = state.range(0) != 0;
  auto solutions = std::make_unique<std::vector<SolutionLambert>>(e.size());
  for (auto _ : state) {
    if (neuves) {
      state.PauseTiming();
      solutions.reset();
      state.ResumeTiming();
      solutions = std::make_unique<std::vector<SolutionLambert>>(e.size());
    }
    ResoudreLambertLot(e, *solutions);
    benchmark::DoNotOptimize(solutions->data());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * e.size()));
  state.SetLabel(CibleLambertLot());
}

void Ecrire(const char* nom, const std::vector<ProblemeLambert>& ensemble) {
  for (const ProblemeLambert& p : ensemble) {
    SolutionLambert s = ResoudreLambert(p);
    std::printf("%s,%.17g,%.17g,%.17g,%.17g,%.17g,%.17g,%.17g,%.17g,%d,%d,%d,%d", nom, p.r1[1],
                p.r1[2], p.r1[3], p.r2[1], p.r2[2], p.r2[3], p.duree, p.mu, p.revolutions,
                p.retrograde ? 1 : 0, p.branche == BrancheLambert::Gauche ? 1 : 0,
                s.verdict == VerdictTransfert::Trouve ? 1 : 0);
    std::printf(",%.17g,%.17g,%.17g,%.17g,%.17g,%.17g\n", s.v1[1], s.v1[2], s.v1[3], s.v2[1],
                s.v2[2], s.v2[3]);
  }
}

}  // namespace

BENCHMARK(BM_IzzoWorkedRisingCase);
BENCHMARK(BM_IzzoZeroRevolution);
BENCHMARK(BM_IzzoMultiRevolution);
BENCHMARK(BM_IzzoNoTransfer);
BENCHMARK(BM_IzzoNoTransferNearLimit);
BENCHMARK(BM_IzzoZeroRevolutionScalarSet);
BENCHMARK(BM_IzzoZeroRevolutionBatch);
BENCHMARK(BM_IzzoZeroRevolutionBatchMillion)
    ->ArgName("neuves")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--problemes") == 0) {
    std::printf(
        "ensemble,r1x,r1y,r1z,r2x,r2y,r2z,duree,mu,revolutions,retrograde,gauche,solution,"
        "v1x,v1y,v1z,v2x,v2y,v2z\n");
    Ecrire("sans_revolution", SansRevolution());
    Ecrire("multi_revolution", MultiRevolution());
    Ecrire("sans_transfert", SansTransfert());
    Ecrire("pres_de_la_limite", PresDeLaLimite());
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
