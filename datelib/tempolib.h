/* tempolib: dates, Julian days and Greenwich sidereal time for programs that
 * load the library by name (dlopen, QLibrary).
 *
 * A date-and-hour text is the date DDMMYYYY followed at once by the hour
 * HHMMSS: "14111995160122" is 14 November 1995 at 16 h 01 mn 22 s. Every text
 * is zero-terminated and owned by the caller, as is every result variable;
 * the library keeps nothing between calls and prints nothing. A character
 * counts as its code minus the code of '0', digit or not.
 *
 * Result codes are 16-bit signed integers; reals are doubles passed by
 * address. A null result pointer is left alone; a null text gives the value
 * of a text too short (see each function).
 */
#ifndef TEMPOLIB_H
#define TEMPOLIB_H

#include <stdint.h>

#if defined(_WIN32)
#define TEMPOLIB_API __declspec(dllexport)
#else
#define TEMPOLIB_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Start-up entry: records the instance handle the first time it is called
 * and answers 1 (success). The other arguments are not used. */
TEMPOLIB_API int16_t LIBMAIN(void* instance, uint16_t dataSegment, uint16_t heapSize,
                             const char* commandLine);

/* J2000 day (days since 1 January 2000 at 12 h) of a date-and-hour text.
 * A text shorter than 14 characters, or a month outside 1 to 12, gives NaN. */
TEMPOLIB_API void QUANTEVAL(const char* texteDateHeure, double* joursJ2000);

/* Greenwich sidereal angle in degrees, in [0, 360), of a date-and-hour text.
 * NaN where QUANTEVAL gives NaN. */
TEMPOLIB_API void GREENWICH(const char* texteDateHeure, double* angleDegres);

/* Check of an hour text HHMMSS, codes tested in this order:
 * 1 not exactly 6 characters (or null), 2 hour not 0-23, 3 minutes not 0-59,
 * 4 seconds not 0-59, 0 valid. */
TEMPOLIB_API int16_t TESTEHEURE(const char* texteHeure);

/* Check of a date text DDMMYYYY, codes tested in this order:
 * 1 not exactly 8 characters (or null), 3 month not 1-12, 2 day below 1 or
 * above the month's length (29 for February), 4 year not 1900-2099,
 * 5 29 February of a year not divisible by 4, 0 valid. */
TEMPOLIB_API int16_t TESTEDATE(const char* texteDate);

/* End entry: answers 1 (success). */
TEMPOLIB_API int16_t WEP(int16_t exitCode);

/* Hour, minutes and seconds of characters 1-2, 3-4 and 5-6 of a text.
 * Characters missing at the end of a short text count as 0. */
TEMPOLIB_API void CONVHEURE(const char* texte, int16_t* heure, int16_t* minutes, int16_t* secondes);

/* Year, month and day of characters 5-8, 3-4 and 1-2 of a text.
 * Characters missing at the end of a short text count as 0. */
TEMPOLIB_API void CONVDATE(const char* texte, int16_t* annee, int16_t* mois, int16_t* jour);

/* Types of the exports, for callers that resolve them by name. */
typedef int16_t (*TempolibLibmain)(void*, uint16_t, uint16_t, const char*);
typedef void (*TempolibQuanteval)(const char*, double*);
typedef void (*TempolibGreenwich)(const char*, double*);
typedef int16_t (*TempolibTesteHeure)(const char*);
typedef int16_t (*TempolibTesteDate)(const char*);
typedef int16_t (*TempolibWep)(int16_t);
typedef void (*TempolibConvHeure)(const char*, int16_t*, int16_t*, int16_t*);
typedef void (*TempolibConvDate)(const char*, int16_t*, int16_t*, int16_t*);

#ifdef __cplusplus
}
#endif

#endif /* TEMPOLIB_H */
