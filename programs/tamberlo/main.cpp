// tamberlo: perifocal frame, position and velocity of a body on an orbit
// around the Earth, from its elements and its eccentric anomaly.
#include "console.h"
#include "constantes.h"
#include "dialogue_elements.h"
#include "parametres_orbitaux.h"

using namespace orbitale;

namespace {

void Dialogue(Console& c) {
  ParametresOrbitaux el;
  c.line("   Donnez les parametres orbitaux, attention aux les unites").newline();
  el.a = LireReel(c, "   Demi grand-axe en KM >>>>>   a= ");
  LireExcentriciteEtAngles(c, el);
  el.fi = DegresVersRadians(LireReel(c, "   Anomalie excentrique de la position en degres fi= "));
  el.tp = 0;

  c.line("      NB:Le temps de 1er Passage au perigee est pris nul").newline(2);
  c.line("    Notez vos donnees, puis appuyez une touche pour continuer");
  c.waitKey();
  c.line("                 VOICI LES RESULTATS").newline(2);

  EcrireEtat(c, EtatArrondi(MuTerre, el));
  c.newline(2);
  c.line("         POUR FERMER LA FENETRE FRAPPER UNE TOUCHE QUELCONQUE");
  c.waitKey();
}

}  // namespace

int main() { return runConsoleProgram(RealForm::Standard, Dialogue); }
