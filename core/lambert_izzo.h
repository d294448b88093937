// Lambert's problem by Izzo's method (D. Izzo, "Revisiting Lambert's problem",
// Celestial Mechanics and Dynamical Astronomy 121, 1-15, 2015): the orbit that
// joins two positions in a given time about a central body.
//
// (Interface agreed by the team; the "lambert" engineer writes the implementation
// and may add fields, but keeps these names so that fenetir can build on them.)
#pragma once

#include "vecteurs.h"

namespace orbitale {

enum class StatutLambert {
  Solution,       // v1, v2 hold the transfer
  PasDeSolution,  // no transfer with this number of revolutions (time too short for N >= 1)
  PlanIndefini,   // r1 x r2 null: points aligned with the centre (0 or 180 deg), no plane
  EntreeInvalide, // a null radius, a non-positive or non-finite time or mu, N < 0
  NonConvergence  // the iteration did not converge within its cap (never expected)
};

// Which of the two solutions of a multi-revolution case (N >= 1).
enum class BrancheLambert { Gauche, Droite };

struct ProblemeLambert {
  Vecteur3 r1, r2;          // positions, km (or any length unit consistent with mu)
  double duree = 0;         // time of flight, s
  double mu = 0;            // gravitational parameter, km^3/s^2
  int revolutions = 0;      // N, complete revolutions before arrival
  bool retrograde = false;  // false: motion counterclockwise about +z (h_z >= 0)
  BrancheLambert branche = BrancheLambert::Gauche;  // used only when N >= 1
};

struct SolutionLambert {
  StatutLambert statut = StatutLambert::EntreeInvalide;
  Vecteur3 v1, v2;      // velocities at r1 and r2, km/s (zero unless Solution)
  int iterations = 0;   // Householder iterations taken
  double x = 0;         // Izzo's converged variable
};

SolutionLambert ResoudreLambert(const ProblemeLambert& probleme);

// Largest N for which a transfer exists for this geometry and time (0 when even a
// single revolution is impossible). Bad input gives 0.
int RevolutionsMaximales(const ProblemeLambert& probleme);

}  // namespace orbitale
