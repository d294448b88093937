#include "date_calendaire.h"

#include <array>
#include <cmath>

#include "console.h"

namespace {

constexpr int NombreAnnees = DerniereAnneeTable - PremiereAnneeTable + 1;

// J2000 day of 1 January at 0 h of each year of the table, by the recurrence
// from 1980 (-7305.5): one more day after each year divisible by 4.
const std::array<double, NombreAnnees>& DebutsAnnees() {
  static const std::array<double, NombreAnnees> table = [] {
    std::array<double, NombreAnnees> t{};
    constexpr int origine = 1980 - PremiereAnneeTable;
    t[origine] = -7305.5;
    for (int k = origine + 1; k < NombreAnnees; ++k) {
      int anneePrecedente = PremiereAnneeTable + k - 1;
      t[k] = t[k - 1] + 365 + (anneePrecedente % 4 == 0 ? 1 : 0);
    }
    for (int k = origine - 1; k >= 0; --k) {
      int annee = PremiereAnneeTable + k;
      t[k] = t[k + 1] - 365 - (annee % 4 == 0 ? 1 : 0);
    }
    return t;
  }();
  return table;
}

// Days of the year up to the end of each month.
constexpr int FinsDeMois[2][12] = {{31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
                                   {31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366}};

}  // namespace

double DebutAnnee(int annee) { return DebutsAnnees()[annee - PremiereAnneeTable]; }

bool DateDepuisJours(double joursJ2000, int& jour, int& mois, int& annee, int& heure, int& minute,
                     int& seconde) {
  jour = mois = annee = heure = minute = seconde = 0;
  const auto& debuts = DebutsAnnees();
  if (!(joursJ2000 >= debuts.front() && joursJ2000 <= debuts.back())) return false;

  // 1. The year: the last one whose start is not after the instant.
  int k = 0;
  while (k + 1 < NombreAnnees - 1 && debuts[k + 1] <= joursJ2000) ++k;
  if (joursJ2000 == debuts.back()) k = NombreAnnees - 1;
  annee = PremiereAnneeTable + k;

  // 2. and 3. Day of the year, month and day.
  int n = static_cast<int>(std::trunc(joursJ2000 - debuts[k]));
  const int* fins = FinsDeMois[annee % 4 == 0 ? 1 : 0];
  mois = 1;
  while (mois < 12 && fins[mois - 1] <= n) ++mois;
  jour = n + 1 - (mois == 1 ? 0 : fins[mois - 2]);

  // 4. Time of day.
  double f = joursJ2000 - 0.5 - std::trunc(joursJ2000 - 0.5);
  if (f < 0) f = f + 1;
  heure = static_cast<int>(std::trunc(24 * f));
  double r = (24 * f - heure) * 60;
  minute = static_cast<int>(std::trunc(r));
  r = (r - minute) * 60;
  seconde = static_cast<int>(std::round(r));
  return true;
}

bool DateDepuisJours(double joursJ2000, DateCalendaire& d) {
  return DateDepuisJours(joursJ2000, d.jour, d.mois, d.annee, d.heure, d.minute, d.seconde);
}

void EcrireDateHeure(Console& console, const DateCalendaire& d, std::string_view separateur,
                     std::string_view avantHeure) {
  console.writeInt(d.jour).write(separateur).writeInt(d.mois).write(separateur);
  console.writeInt(d.annee).write(avantHeure).writeInt(d.heure).write(" h ");
  console.writeInt(d.minute).write(" mn ").writeInt(d.seconde).write(" s");
}

void EcrireLigneInstant(Console& console, double joursJ2000) {
  DateCalendaire d;
  if (!DateDepuisJours(joursJ2000, d)) {
    console.line("                    DATE HORS DU CALENDRIER (1900 A 2099)");
    return;
  }
  console.write("                    LE ");
  EcrireDateHeure(console, d, " / ", " a ");
  console.newline();
}
