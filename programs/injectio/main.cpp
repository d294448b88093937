// injectio: the injection (launch) conditions that put a satellite of the
// Earth on an orbit given by its classical elements.
#include <numbers>

#include "conditions_tir.h"
#include "console.h"
#include "date_calendaire.h"

namespace {

constexpr double MuTerre = 398600;  // km^3/s^2

double DemandeReel(Console& c, const char* question) {
  c.write(question);
  return c.readReal();
}

// An angle typed in degrees, in radians.
double DemandeAngle(Console& c, const char* question) {
  return DemandeReel(c, question) * std::numbers::pi / 180;
}

ParametresOrbitaux DemandeParametres(Console& c) {
  ParametresOrbitaux el;
  el.a = DemandeReel(c, "    Demi grand-axe en km a= ");
  el.e = DemandeReel(c, "    Excentricite e= ");
  el.i = DemandeAngle(c, "    Inclinaison orbitale en degres i= ");
  el.w = DemandeAngle(c, "    Argument nodal du perigee en degres w= ");
  el.W = DemandeAngle(c, "    Longitude vernale de la ligne des noeuds en degres W= ");
  el.fi = DemandeAngle(c, "    Anomalie excentrique de la position en degres fi= ");
  c.line("    Date julienne en jours du premier passage souhaite au perigee");
  el.tp = DemandeReel(c, "    meme si le tir a lieu au perigee >>> date= ");
  return el;
}

void EcrireResultat(Console& c, const char* libelle, double valeur, const char* unite) {
  c.write(libelle).writeReal(valeur).write(unite).newline();
}

void EcrireDateNormale(Console& c, double instant) {
  c.write("    Date normale d injection: ");
  DateCalendaire d;
  if (!DateDepuisJours(instant, d)) {
    c.line("hors du calendrier (1900 a 2099)");
    return;
  }
  EcrireDateHeure(c, d, "/", "  ");
  c.newline();
}

void EcrireConditions(Console& c, const ParametresOrbitaux& el) {
  double vitesse = 0, angle = 0, altitude = 0, azimut = 0, latitude = 0, longitude = 0;
  double instant = 0;
  ConditionsDeTir(c, MuTerre, el, vitesse, angle, altitude, azimut, latitude, longitude, instant);

  c.newline(2).line("                    RESULTATS:PARAMETRES D INJECTION").newline();
  EcrireResultat(c, "    Vitesse absolue de tir= ", vitesse, " km/s");
  EcrireResultat(c, "    Angle de tir absolu= ", angle, " degres");
  EcrireResultat(c, "    Altitude= ", altitude, " km");
  EcrireResultat(c, "    Azimut absolu de tir= ", azimut, " degres");
  EcrireResultat(c, "    Latitude de l injection= ", latitude, " degres");
  EcrireResultat(c, "    Longitude de l injection= ", longitude, " degres");
  EcrireResultat(c, "    Instant du tir= ", instant, " Jours juliens systeme J2000");
  EcrireDateNormale(c, instant);
}

void Dialogue(Console& c) {
  c.line("              Donnez ci-dessous les parametres orbitaux").newline();
  ParametresOrbitaux el = DemandeParametres(c);
  if (ParametresElliptiques(el)) {
    EcrireConditions(c, el);
  } else {
    // Only an ellipse has a period and a point to inject at.
    c.newline(2).line("    Orbite non elliptique : il faut a > 0 et 0 <= e < 1");
    c.line("    Pas de conditions d injection pour ces parametres");
  }
  c.newline(2).line("         POUR FERMER LA FENETRE FRAPPER UNE TOUCHE QUELCONQUE");
  c.waitKey();
}

}  // namespace

// What --help says of the program, and the answers of one dialog.
constexpr AideProgramme Aide = {
    "Donne les conditions d'injection (vitesse absolue, angle de tir, distance au\n"
    "centre, azimut, latitude et longitude, instant et date) qui placent un\n"
    "satellite de la Terre sur l'orbite décrite par ses paramètres orbitaux (km,\n"
    "degrés) et la date voulue du premier passage au périgée (jour julien J2000).\n",
    "7000\n0.01\n30\n0\n40\n0\n0\n\n"};

int main(int argc, char** argv) {
  return runConsoleProgram(argc, argv, RealForm::Standard, Aide, Dialogue);
}
