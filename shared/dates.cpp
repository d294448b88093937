#include "dates.h"

#include <cmath>
#include <numbers>

#include "console.h"

namespace {

// Days before each month in a common year.
constexpr int JoursAvantMois[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

// With it, 365.25 (year - 2000) + CorrectionCycle[year mod 4] is the whole
// number of days from 1 January 2000 to 1 January of the year.
constexpr double CorrectionCycle[4] = {0, 0.75, 0.5, 0.25};

// Remainder of a division, never negative.
int modulo(int value, int divisor) {
  int r = value % divisor;
  return r < 0 ? r + divisor : r;
}

}  // namespace

std::string_view ChampTexte(std::string_view text, std::size_t first, std::size_t length) {
  if (first > text.size()) return {};
  return text.substr(first - 1, length);
}

int ValeurChamp(std::string_view field) {
  std::size_t i = 0;
  while (i < field.size() && field[i] == ' ') ++i;
  bool negative = false;
  if (i < field.size() && (field[i] == '+' || field[i] == '-')) negative = field[i++] == '-';
  if (i == field.size()) return 0;
  int value = 0;
  for (; i < field.size(); ++i) {
    if (field[i] < '0' || field[i] > '9') return 0;
    value = value * 10 + (field[i] - '0');
  }
  return negative ? -value : value;
}

void JoursDepuisDate(std::string texteDate, std::string texteHeure, double& millenaires,
                     double& siecles, double& joursJ2000, double& jourJulien) {
  int jour = ValeurChamp(ChampTexte(texteDate, 1, 2));
  int mois = ValeurChamp(ChampTexte(texteDate, 3, 2));
  int annee = ValeurChamp(ChampTexte(texteDate, 5, 4));
  int heure = ValeurChamp(ChampTexte(texteHeure, 1, 2));
  int minutes = ValeurChamp(ChampTexte(texteHeure, 3, 2));
  int secondes = ValeurChamp(ChampTexte(texteHeure, 5, 2));

  // A month outside the table carries into the year.
  annee += (mois - 1 - modulo(mois - 1, 12)) / 12;
  mois = modulo(mois - 1, 12) + 1;

  int q = modulo(annee, 4);
  int j = jour;
  if (q == 0 && mois >= 3) j = j + 1;
  j = j + JoursAvantMois[mois - 1];
  double t = ((heure + minutes / 60.0) + secondes / 3600.0) / 24.0;
  joursJ2000 = (((365.25 * (annee - 2000)) + j) - 1.5) + t + CorrectionCycle[q];
  millenaires = joursJ2000 / 365250.0;
  siecles = 10.0 * millenaires;
  jourJulien = 2451545.0 + joursJ2000;
}

double JourJ2000(const std::string& texteDate, const std::string& texteHeure) {
  double millenaires, siecles, jours, julien;
  JoursDepuisDate(texteDate, texteHeure, millenaires, siecles, jours, julien);
  return jours;
}

double AngleSideralDegres(double joursJ2000) {
  double theta = 360.9856474 * joursJ2000 + 280.45692;
  // theta - 360 Int(theta / 360), Int toward zero: fmod gives that remainder
  // exactly at any magnitude, where the quotient and product would lose it.
  theta = std::fmod(theta, 360.0);
  if (theta < 0) theta = theta + 360.0;
  // A remainder of -tiny lands on 360 itself once rounded: that is 0.
  if (theta >= 360.0) theta = 0.0;
  return theta;
}

double HeureSiderale(Console& console, std::string texteDate, std::string texteHeure,
                     int afficher) {
  double theta = AngleSideralDegres(JourJ2000(texteDate, texteHeure));
  if (afficher == 1) {
    console.write("               HEURE SIDERALE DE GREENWICH = ")
        .writeFixed(theta, 5, 2)
        .write(" degrés")
        .newline();
  }
  return theta * std::numbers::pi / 180.0;
}
