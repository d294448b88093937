// J2000 day back to a calendar date and a time of day.
#pragma once

#include <string_view>

class Console;

struct DateCalendaire {
  int jour = 0, mois = 0, annee = 0, heure = 0, minute = 0, seconde = 0;
};

// First and last years whose 1 January is in the table of year starts. The
// suite's leap rule (every fourth year) is right from 1901 to 2099.
inline constexpr int PremiereAnneeTable = 1900;
inline constexpr int DerniereAnneeTable = 2100;

// J2000 day of 1 January of `annee` at 0 h, for the years of the table.
double DebutAnnee(int annee);

// Calendar date and time of a J2000 day. The seconds are rounded to the
// nearest integer (59.5 s gives 60, with no carry into the minutes).
// Returns false, with every field 0, for an instant before 1 January 1900
// 0 h or after 1 January 2100 0 h (or not a number).
bool DateDepuisJours(double joursJ2000, int& jour, int& mois, int& annee, int& heure, int& minute,
                     int& seconde);
bool DateDepuisJours(double joursJ2000, DateCalendaire& date);

// Writes "j<sep>m<sep>a<avantHeure>h h mn mn s s", the integers in as many
// columns as they need (12/5/1995 a 2 h 45 mn 7 s with "/" and " a ").
void EcrireDateHeure(Console& console, const DateCalendaire& d, std::string_view separateur,
                     std::string_view avantHeure);

// The echo line of the sidereal-time programs:
// "                    LE d / m / y a h h m mn s s", or a notice when the
// instant is outside the calendar table.
void EcrireLigneInstant(Console& console, double joursJ2000);
