// greenwic: Greenwich sidereal time of a date and hour.
#include <string>

#include "console.h"
#include "dates.h"
#include "dialogue_dates.h"

using namespace orbitale;

namespace {

void Dialogue(Console& c) {
  c.newline(2).line("           CE PROGRAMME DONNE L'HEURE SIDERALE DE GREENWICH").newline();
  c.line("                              **************").newline();
  c.write("     Donnez la date (12 mai 95 = 12051995) ? :");
  std::string date = c.readLine();
  c.write("     Donnez l'heure (2 h 45 mn 7 s = 024507) ?   :");
  std::string heure = c.readLine();
  double jours = JourJ2000(date, heure);

  c.newline().line("               *********************************************").newline();
  c.line("                             VOICI LE RESULTAT").newline();
  EcrireLigneInstant(c, jours);
  c.newline(2);
  EcrireHeureSiderale(c, AngleSideralDegres(jours));
  c.newline(2).line("              (Avec une précision de l'ordre de 0.01 degré )").newline();
  c.line("               *********************************************").newline(2);
  c.line("          NOTEZ LE RESULTAT ET RECOPIEZ DANS LE CADRE ROUGE").newline(2);
  c.line("                Pour quitter appuyez sur une touche");
  c.waitKey();
}

}  // namespace

int main() { return runConsoleProgram(RealForm::Standard, Dialogue); }
