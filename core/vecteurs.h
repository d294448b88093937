// Vector algebra and the inverse trigonometric functions with the
// tolerances the calculators rely on near +-1.
//
// Operands are taken by value, so a result may be written over an operand.
// Angles are in radians. ArcSin and ArcCos are formed from the arc tangent
// (asin x = atan(sqrt(x^2/(1 - x^2))), acos x = atan(sqrt(1/x^2 - 1))):
// within 1e-14 rad of std::asin and std::acos inside their tolerances
// (vecteurs_test), and snapped to the exact angles beyond them.
#pragma once

#include "messages.h"

namespace orbitale {

// Three reals numbered 1 to 3 (r[1], r[2], r[3]).
struct Vecteur3 {
  double composantes[3] = {0, 0, 0};

  Vecteur3() = default;
  Vecteur3(double x, double y, double z) : composantes{x, y, z} {}
  double& operator[](int i) { return composantes[i - 1]; }
  double operator[](int i) const { return composantes[i - 1]; }
};

// C = A x B.
void ProduitVectoriel(Vecteur3 A, Vecteur3 B, Vecteur3& C);
// B = k A.
void MultiplieScalaire(double k, Vecteur3 A, Vecteur3& B);
// C = A + B.
void SommeVecteurs(Vecteur3 A, Vecteur3 B, Vecteur3& C);
// A . B.
double ProduitScalaire(Vecteur3 A, Vecteur3 B);
// Euclidean norm.
double Norme(Vecteur3 A);
// Angle between A and B, 0 to pi. A null operand writes
// "erreur:un des vecteurs est nul,angle ne" and "signifie rien".
double AngleVecteurs(Messages& messages, Vecteur3 A, Vecteur3 B);
// U = A / |A|.
void VecteurUnitaire(Vecteur3 A, Vecteur3& U);
// Arc sine, -pi/2 to pi/2; |x| within 0.000001 of 1 gives +-pi/2; beyond it
// writes "Argument de arccos invalide". pi/2 is the 48-bit Pi48 / 2, in both
// flavours.
double ArcSin(Messages& messages, double x);
// Arc cosine, 0 to pi; |x| within 0.000001 of 1 gives 0 or pi, |x| below
// 0.000001 gives pi/2. The standard flavour, in the suite's 48-bit
// arithmetic: pi is Pi48 (pi - y for x <= 0), pi/2 is Pi48 / 2.
double ArcCos(double x);
// Arc cosine of the extended flavour (the programs that compute in 80-bit
// reals): pi held exactly, pi/2 still the 48-bit constant Pi48 / 2.
double ArcCosEtendu(double x);

}  // namespace orbitale
