// Analytic model of the eight major planets (Mercure to Neptune).
//
// For a date and hour each operation gives the planet's heliocentric
// orbital elements, its position and velocity, and the J2000 day of its next
// perihelion passage; on request it prints the planet's block on the console.
// One algorithm serves the eight planets: mean elements as cubic polynomials
// of the time in Julian millennia from J2000 (mean longitude, e cos and
// e sin of the longitude of perihelion, sin(i/2) cos and sin of the node),
// long-period terms of the Jupiter-Saturne and Uranus-Neptune pairs, and
// Kepler's equation. The polynomial mean longitudes include general
// precession, so the elements and vectors are referred to the mean ecliptic
// and equinox of the date (the programs call this frame "repere j2000").
//
// How to call an operation:
//
//   ParametresOrbitaux par;          // cleared: Kepler starts from E = 0
//   Vecteur3 r, v;
//   CaracteristiquesMars(console, "15052026", "000000", 1.3271244e11,
//                        1, Disposition::B, par, r, v);
//
//  - date, heure: the texts as typed (DDMMYYYY, HHMMSS), not checked; the
//    date text is printed back as given.
//  - mu: the Sun's gravitational parameter in km^3/s^2 (ephemeri passes
//    1.3272e11, vorandel 1.3271244e11).
//  - affichage: the block is printed when it equals 1, and not otherwise;
//    par, r and v are filled in both cases.
//  - disposition: the layout of the printed block. Disposition::A is the
//    ephemeris layout (17-column reals), Disposition::B the transfer layout
//    (fixed-point figures, r in millions of km). Vénus has a single layout:
//    it prints layout A whichever is asked, so vorandel simply passes B for
//    every planet.
//  - par (in and out): par.fi on entry is the start value of the Kepler
//    iteration; on return a (km), e, i, w (argument of perihelion), W (node
//    longitude), fi (eccentric anomaly), all angles in radians, and tp (next
//    perihelion passage, J2000 day).
//  - r (km), v (km/s): heliocentric position and velocity.
//
// A planet chosen by its number 1..8 (the order of NomsPlanetes) is served by
// CaracteristiquesPlanete(numero, ...), which calls the operation of that
// planet.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "parametres_orbitaux.h"
#include "vecteurs.h"

class Console;

// Layout of the printed block: A for ephemeri, B for vorandel (see above).
enum class Disposition { A, B };

// The planet names of the menus, numbered 1 to 8 (NomsPlanetes[0] is planet 1).
inline constexpr std::array<std::string_view, 8> NomsPlanetes = {
    "mercure", "venus", "terre", "mars", "jupiter", "saturne", "uranus", "neptune"};

// Number 1..8 of the planet whose name equals `nom` exactly (case-sensitive),
// or 0 when no name matches.
int NumeroPlanete(std::string_view nom);

// The eight operations; all take the same arguments (see above).
void CaracteristiquesMercure(Console& console, std::string date, std::string heure, double mu,
                             int affichage, Disposition disposition, ParametresOrbitaux& par,
                             Vecteur3& r, Vecteur3& v);
void CaracteristiquesVenus(Console& console, std::string date, std::string heure, double mu,
                           int affichage, Disposition disposition, ParametresOrbitaux& par,
                           Vecteur3& r, Vecteur3& v);
void CaracteristiquesTerre(Console& console, std::string date, std::string heure, double mu,
                           int affichage, Disposition disposition, ParametresOrbitaux& par,
                           Vecteur3& r, Vecteur3& v);
void CaracteristiquesMars(Console& console, std::string date, std::string heure, double mu,
                          int affichage, Disposition disposition, ParametresOrbitaux& par,
                          Vecteur3& r, Vecteur3& v);
void CaracteristiquesJupiter(Console& console, std::string date, std::string heure, double mu,
                             int affichage, Disposition disposition, ParametresOrbitaux& par,
                             Vecteur3& r, Vecteur3& v);
void CaracteristiquesSaturne(Console& console, std::string date, std::string heure, double mu,
                             int affichage, Disposition disposition, ParametresOrbitaux& par,
                             Vecteur3& r, Vecteur3& v);
void CaracteristiquesUranus(Console& console, std::string date, std::string heure, double mu,
                            int affichage, Disposition disposition, ParametresOrbitaux& par,
                            Vecteur3& r, Vecteur3& v);
void CaracteristiquesNeptune(Console& console, std::string date, std::string heure, double mu,
                             int affichage, Disposition disposition, ParametresOrbitaux& par,
                             Vecteur3& r, Vecteur3& v);

// The operation of planet `numero` (1..8); a number outside 1..8 does nothing.
void CaracteristiquesPlanete(int numero, Console& console, std::string date, std::string heure,
                             double mu, int affichage, Disposition disposition,
                             ParametresOrbitaux& par, Vecteur3& r, Vecteur3& v);
