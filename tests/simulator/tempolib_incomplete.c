/* A stand-in for tempolib with its exports in other cases of letters and
 * TESTEHEURE missing: the loader must find the first three and name the
 * fourth. */
#include <stdint.h>

__attribute__((visibility("default"))) void quanteval(const char* texte, double* jours) {
  (void)texte;
  *jours = 0;
}
__attribute__((visibility("default"))) void Greenwich(const char* texte, double* angle) {
  (void)texte;
  *angle = 0;
}
__attribute__((visibility("default"))) int16_t TESTEDATE(const char* texte) {
  (void)texte;
  return 0;
}
