#include "repere_local.h"

#include <cmath>

#include "constantes.h"

namespace orbitale {

Matrice3 MatriceRepereLocal(double alpha, double phi) {
  double sa = std::sin(alpha), ca = std::cos(alpha);
  double sp = std::sin(phi), cp = std::cos(phi);
  return Matrice3({-sa, -sp * ca, cp * ca},  //
                  {ca, -sp * sa, cp * sa},   //
                  {0, cp, sp});
}

bool AscensionDroite(double x, double y, double& alpha) {
  if (x > 0) {
    alpha = std::atan(y / x);
  } else if (x < 0) {
    alpha = std::atan(y / x) + Pi;
  } else if (y > 0) {
    alpha = Pi / 2;
  } else if (y < 0) {
    alpha = -Pi / 2;
  } else {
    return false;
  }
  return true;
}

}  // namespace orbitale
