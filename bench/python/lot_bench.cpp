// The batch propagation behind orbitale.SatrecArray (python/propagation_lot.h)
// from C++: 30 000 element sets, each at 1441 times a minute apart over a
// day, on every core. The sets are the 979 of data/catalogue-979.tle, each
// copied 31 times with its mean anomaly and node turned (the k-th copy by
// k x 360/31 and k x 4.7 degrees), the first 30 000 kept: the same rule as
// the Python side of bench/python/orbitale_face_python.
#include <benchmark/benchmark.h>
#include <sys/mman.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <new>
#include <sstream>
#include <vector>

#include "core/catalogues/catalogue_sgp4.h"
#include "core/satellites/jeu_elements.h"
#include "python/propagation_lot.h"

namespace {

using namespace orbitale;

constexpr std::size_t Satellites = 30000, Instants = 1441, Copies = 31;

std::vector<ModeleSgp4> Modeles() {
  std::ifstream f(SUITE_DONNEES "/catalogue-979.tle");
  std::ostringstream s;
  s << f.rdbuf();
  const std::vector<JeuElements> jeux = LireTle(s.str()).jeux;
  std::vector<ModeleSgp4> modeles;
  for (std::size_t k = 0; k < Copies && modeles.size() < Satellites; ++k)
    for (const JeuElements& original : jeux) {
      if (modeles.size() == Satellites) break;
      JeuElements jeu = original;
      jeu.anomalieMoyenne = std::fmod(jeu.anomalieMoyenne + k * (360.0 / Copies), 360.0);
      jeu.ascensionNoeud = std::fmod(jeu.ascensionNoeud + k * 4.7, 360.0);
      modeles.push_back(InitialiserSgp4(jeu));
    }
  return modeles;
}

// Fresh memory for n values of T as NumPy takes it for a large array: its
// pages are first touched by the propagation, in huge pages where the kernel
// gives them (NumPy asks with madvise; so does this).
template <class T>
struct Neuf {
  T* p = nullptr;
  explicit Neuf(std::size_t n) {
    const std::size_t octets = (n * sizeof(T) + (2u << 20) - 1) / (2u << 20) * (2u << 20);
    void* memoire = nullptr;
    if (posix_memalign(&memoire, 2u << 20, octets) != 0) throw std::bad_alloc();
    madvise(memoire, octets, MADV_HUGEPAGE);
    p = static_cast<T*>(memoire);
  }
  ~Neuf() { std::free(p); }
  Neuf(const Neuf&) = delete;
  Neuf& operator=(const Neuf&) = delete;
};

// range(0) 1: the results into fresh memory each time (allouer() before
// each propagation), as SatrecArray.sgp4 returns new arrays; 0: into the
// same memory again, its pages written by a first propagation.
template <class Allouer, class Propager>
void Mesurer(benchmark::State& state, std::size_t n, const Allouer& allouer,
             const Propager& propager) {
  const bool neufs = state.range(0) != 0;
  allouer();
  if (!neufs) propager();
  for (auto _ : state) {
    if (neufs) allouer();
    propager();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * n));
}

void FraisOuMemes(benchmark::internal::Benchmark* b) {
  b->ArgName("neufs")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
}

void BM_SatrecArray30000x1441(benchmark::State& state) {
  const std::vector<ModeleSgp4> modeles = Modeles();
  std::vector<double> jd(Instants, 2458150.5), fr(Instants);
  for (std::size_t k = 0; k < Instants; ++k) fr[k] = k / 1440.0;
  const std::size_t n = modeles.size() * Instants;
  std::unique_ptr<Neuf<std::uint8_t>> e;
  std::unique_ptr<Neuf<double>> r, v;
  Mesurer(
      state, n,
      [&] {
        e = std::make_unique<Neuf<std::uint8_t>>(n);
        r = std::make_unique<Neuf<double>>(3 * n);
        v = std::make_unique<Neuf<double>>(3 * n);
      },
      [&] {
        python::PropagerLot(modeles, jd.data(), fr.data(), Instants, e->p, r->p, v->p);
        benchmark::DoNotOptimize(r->p);
      });
}
BENCHMARK(BM_SatrecArray30000x1441)->Apply(FraisOuMemes);

// The C++ batch itself on the same sets and instants, in its own layout (one
// array a coordinate, instant after instant).
void BM_Grille30000x1441(benchmark::State& state) {
  const CatalogueSgp4 catalogue(Modeles());
  std::vector<double> fr(Instants);
  for (std::size_t k = 0; k < Instants; ++k) fr[k] = k / 1440.0;
  const std::size_t n = catalogue.Taille() * Instants;
  std::vector<std::unique_ptr<Neuf<double>>> reels;
  std::unique_ptr<Neuf<StatutSgp4>> statut;
  Mesurer(
      state, n,
      [&] {
        reels.clear();
        for (int c = 0; c < 6; ++c) reels.push_back(std::make_unique<Neuf<double>>(n));
        statut = std::make_unique<Neuf<StatutSgp4>>(n);
      },
      [&] {
        PropagerGrille(catalogue, 2458150.5, fr,
                       {reels[0]->p, reels[1]->p, reels[2]->p, reels[3]->p, reels[4]->p,
                        reels[5]->p, statut->p});
        benchmark::DoNotOptimize(reels[0]->p);
      });
}
BENCHMARK(BM_Grille30000x1441)->Apply(FraisOuMemes);

}  // namespace
