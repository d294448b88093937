/* A stand-in for tempolib whose four exports are spelled in mixed case, as
 * another build of the library may spell them. Its dates and hours are all
 * accepted, and it dates none of them: the J2000 day and the sidereal angle
 * come back as NaN. A data object named GREENWICH is exported beside the
 * function gReenwich: only functions may be taken for the exports. */
#include <math.h>
#include <stdint.h>

#define EXPORTE __attribute__((visibility("default")))

EXPORTE double GREENWICH = 1.0;

EXPORTE void QuantEval(const char* texte, double* jours) {
  (void)texte;
  *jours = NAN;
}
EXPORTE void gReenwich(const char* texte, double* angle) {
  (void)texte;
  *angle = NAN;
}
EXPORTE int16_t TesteDate(const char* texte) {
  (void)texte;
  return 0;
}
EXPORTE int16_t tEsTeHeUrE(const char* texte) {
  (void)texte;
  return 0;
}
