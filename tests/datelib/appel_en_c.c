/* A C program linked against libtempolib.so: the header is plain C and the
 * exports resolve at link time under their own names. */
#include <math.h>
#include <stdio.h>

#include "tempolib.h"

int main(void) {
  double jours = -1.0, angle = -1.0;
  int16_t annee = 0, mois = 0, jour = 0;
  QUANTEVAL("01012000120000", &jours);
  GREENWICH("01012000120000", &angle);
  CONVDATE("12051995", &annee, &mois, &jour);
  if (jours != 0.0 || fabs(angle - 280.45692) > 1e-9 || annee != 1995 || mois != 5 ||
      jour != 12 || TESTEDATE("29021995") != 5 || TESTEHEURE("235960") != 4) {
    fprintf(stderr, "tempolib appelée en C : résultat inattendu\n");
    return 1;
  }
  return 0;
}
