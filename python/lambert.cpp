// Lambert's problem by Izzo's method (core/lambert/izzo.h) on arrays of
// problems, solved by the batch (core/lambert/lot.h) piece by piece over the
// cores. The package's Python part (orbitale.lambert) broadcasts its
// arguments and calls _lambert_lot with one row per problem.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/lambert/izzo.h"
#include "core/lambert/lot.h"
#include "core/lambert/verdict.h"
#include "python/declarations.h"
#include "python/tableaux.h"

namespace orbitale::python {

namespace {

using namespace pybind11::literals;

// One row a problem: r1, r2 (3 reals each), the time, mu, N, the direction
// and the branch; v1, v2 and the status written for each, NaN velocities
// where there is no solution.
struct LotLambert {
  const double *r1, *r2, *duree, *mu;
  const std::int32_t* revolutions;
  const bool *retrograde, *droite;
  double *v1, *v2;
  std::uint8_t* statut;
};

// Problems k0 .. k0 + n - 1 of the rows, through the caller's buffers
// (reused from piece to piece: allocated afresh, each would take new pages).
void ResoudreMorceau(const LotLambert& lot, std::size_t k0, std::size_t n,
                     std::vector<ProblemeLambert>& problemes,
                     std::vector<SolutionLambert>& solutions) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  problemes.resize(n);
  solutions.resize(n);
  for (std::size_t j = 0; j < n; ++j) {
    const std::size_t k = k0 + j;
    ProblemeLambert& p = problemes[j];
    p.r1 = VecteurEn(lot.r1 + 3 * k);
    p.r2 = VecteurEn(lot.r2 + 3 * k);
    p.duree = lot.duree[k];
    p.mu = lot.mu[k];
    p.revolutions = lot.revolutions[k];
    p.retrograde = lot.retrograde[k];
    p.branche = lot.droite[k] ? BrancheLambert::Droite : BrancheLambert::Gauche;
  }
  // The zero-revolution problems together on SIMD registers (core/lambert/lot.h).
  ResoudreLambertLot(problemes, solutions);
  for (std::size_t j = 0; j < n; ++j) {
    const std::size_t k = k0 + j;
    const SolutionLambert& s = solutions[j];
    lot.statut[k] = static_cast<std::uint8_t>(s.verdict);
    if (s.verdict == VerdictTransfert::Trouve) {
      EcrireVecteur(s.v1, lot.v1 + 3 * k);
      EcrireVecteur(s.v2, lot.v2 + 3 * k);
    } else {
      for (int c = 0; c < 3; ++c) lot.v1[3 * k + c] = lot.v2[3 * k + c] = nan;
    }
  }
}

// The rows by pieces that stay in the cache, over the cores (oneTBB).
void ResoudreLot(const LotLambert& lot, std::size_t n) {
  constexpr std::size_t Morceau = 2048;
  tbb::parallel_for(tbb::blocked_range<std::size_t>(0, (n + Morceau - 1) / Morceau),
                    [&](const tbb::blocked_range<std::size_t>& morceaux) {
                      std::vector<ProblemeLambert> problemes;
                      std::vector<SolutionLambert> solutions;
                      for (std::size_t m = morceaux.begin(); m < morceaux.end(); ++m)
                        ResoudreMorceau(lot, m * Morceau, std::min(Morceau, n - m * Morceau),
                                        problemes, solutions);
                    });
}

py::tuple LambertLot(const TableauReels& r1, const TableauReels& r2, const TableauReels& duree,
                     const TableauReels& mu, const Tableau<std::int32_t>& revolutions,
                     const Tableau<bool>& retrograde, const Tableau<bool>& droite) {
  const py::ssize_t n = duree.size();
  if (NombreVecteurs(r1, "r1") != n || NombreVecteurs(r2, "r2") != n || mu.size() != n ||
      revolutions.size() != n || retrograde.size() != n || droite.size() != n)
    throw py::value_error("_lambert_lot : un problème par ligne, les tableaux de même longueur");
  TableauReels v1 = NouveauTableau({n, 3}), v2 = NouveauTableau({n, 3});
  py::array_t<std::uint8_t> statut({n});
  const LotLambert lot{r1.data(),          r2.data(),
                       duree.data(),       mu.data(),
                       revolutions.data(), retrograde.data(),
                       droite.data(),      v1.mutable_data(),
                       v2.mutable_data(),  statut.mutable_data()};
  {
    py::gil_scoped_release sansVerrou;
    ResoudreLot(lot, static_cast<std::size_t>(n));
  }
  return py::make_tuple(v1, v2, statut);
}

}  // namespace

void DeclarerLambert(py::module_& m) {
  // The codes of the verdicts, those of lambert's status and of the grid's
  // cells alike, with their French texts.
  py::dict textes;
  for (int code = 0; code <= static_cast<int>(VerdictTransfert::NonTrouve); ++code)
    textes[py::int_(code)] = TexteVerdict(static_cast<VerdictTransfert>(code));
  m.attr("VERDICTS") = textes;
  m.def("_lambert_lot", &LambertLot, "r1"_a, "r2"_a, "duree"_a, "mu"_a, "revolutions"_a,
        "retrograde"_a, "droite"_a,
        "Problèmes de Lambert, un par ligne (voir orbitale.lambert) : (v1, v2, statut).");
}

}  // namespace orbitale::python
