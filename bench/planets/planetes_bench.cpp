// One planet evaluation of our model (date texts to state vector, nothing
// printed) beside one evaluation of ERFA's eraPlan94 at the same date.
#include <benchmark/benchmark.h>
#include <erfa.h>

#include <sstream>

#include "console.h"
#include "planetes.h"

namespace {

void ModelePlanete(benchmark::State& state) {
  const int numero = static_cast<int>(state.range(0));
  std::istringstream entree;
  std::ostringstream sortie;
  Console console(entree, sortie);
  ParametresOrbitaux par;
  Vecteur3 r, v;
  for (auto _ : state) {
    par.fi = 0;  // the cold start of a fresh record, as in ephemeri
    CaracteristiquesPlanete(numero, console, "15052026", "000000", 1.3272e11, 0, Disposition::A,
                            par, r, v);
    benchmark::DoNotOptimize(r);
    benchmark::DoNotOptimize(v);
  }
}

void ErfaPlan94(benchmark::State& state) {
  const int numero = static_cast<int>(state.range(0));
  double pv[2][3];
  // 15 May 2026 at 0 h.
  double jd1 = 2400000.5, jd2 = 61175.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(jd2);
    benchmark::DoNotOptimize(eraPlan94(jd1, jd2, numero, pv));
    benchmark::DoNotOptimize(pv);
  }
}

}  // namespace

BENCHMARK(ModelePlanete)->DenseRange(1, 8);
BENCHMARK(ErfaPlan94)->DenseRange(1, 8);
