// Dates typed as texts, Julian days and Greenwich sidereal time.
//
// A date is typed DDMMYYYY (12051995 for 12 May 1995) and an hour HHMMSS
// (024507 for 2 h 45 mn 7 s). The J2000 day counts days from 1 January 2000
// at 12 h; every year divisible by 4 is a leap year (right from 1901 to 2099).
#pragma once

#include <string>
#include <string_view>

class Console;

// Converts one field of a date or hour text as a decimal integer: leading
// blanks skipped, an optional sign, then digits only; an empty field or one
// holding any other character counts as 0.
int ValeurChamp(std::string_view field);

// The field of `text` at 1-based position `first`, `length` characters long
// (shorter or empty when the text ends before).
std::string_view ChampTexte(std::string_view text, std::size_t first, std::size_t length);

// Julian millennia, centuries, J2000 day and Julian day of a date and hour.
// A month outside 1 to 12 carries into the year (month 13 is January of the
// next year, month 0 December of the year before), so every text gives a
// defined instant; a negative year follows the same four-year rule.
void JoursDepuisDate(std::string texteDate, std::string texteHeure, double& millenaires,
                     double& siecles, double& joursJ2000, double& jourJulien);

// The J2000 day alone.
double JourJ2000(const std::string& texteDate, const std::string& texteHeure);

// Greenwich sidereal angle in degrees, [0, 360), at a J2000 day:
// 360.9856474 degrees a day from 280.45692 at J2000, reduced into one turn
// exactly for any finite day (the remainder of the double angle).
double AngleSideralDegres(double joursJ2000);

// Greenwich sidereal angle in radians, [0, 2 pi), of a date and hour. With
// afficher = 1 it also prints the angle in degrees on the console.
double HeureSiderale(Console& console, std::string texteDate, std::string texteHeure, int afficher);
