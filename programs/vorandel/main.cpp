// vorandel: the elliptic transfer around the Sun between two dated
// positions (planets or free points), with its departure and arrival
// velocities, its elements, its flight case and the excess velocities.
#include <string>

#include "console.h"
#include "dates.h"
#include "pages.h"
#include "planetes.h"
#include "recherche.h"

namespace {

constexpr int Point = 9;  // an end that is not a planet

struct Dates {
  std::string dateDepart, dateArrivee, heureDepart, heureArrivee;
  double joursDepart = 0, joursArrivee = 0;  // J2000 days
};

std::string LireReponse(Console& c, const char* question) {
  c.write(question);
  return c.readLine();
}

void EnTeteDates(Console& c) {
  c.clear();
  c.line("                  RESOLUTION DU PROBLEME DE LAMBERT");
  c.line("         TRAJECTOIRE RELIANT 2 POINTS DONNES A 2 INSTANTS FIXES").newline();
  c.line("     Attention les DONNEES ne sont PAS TESTEES").newline();
  c.line("     Donnez date et heure sous la forme suivante:");
  c.line("     9 fevrier 1987 ----->09021987");
  c.line("     8h5mn34s ------>080534").newline();
}

// The four texts, the flight time and the Julian days, once.
Dates SaisieDates(Console& c) {
  EnTeteDates(c);
  Dates d;
  d.dateDepart = LireReponse(c, "     Date de depart=?");
  c.newline();
  d.dateArrivee = LireReponse(c, "     Date d arrivee=?");
  c.newline();
  d.heureDepart = LireReponse(c, "     Heure de depart=?");
  c.newline();
  d.heureArrivee = LireReponse(c, "     Heure d arrivee=?");
  c.newline(2);

  double millenaires, siecles, julienDepart, julienArrivee;
  JoursDepuisDate(d.dateDepart, d.heureDepart, millenaires, siecles, d.joursDepart, julienDepart);
  JoursDepuisDate(d.dateArrivee, d.heureArrivee, millenaires, siecles, d.joursArrivee,
                  julienArrivee);
  c.newline();
  c.write("     La duree du voyage est de ").writeReal(d.joursArrivee - d.joursDepart);
  c.line(" jours juliens").newline();
  c.write("     Date julienne ancienne du depart").writeReal(julienDepart).newline();
  c.write("     Date julienne ancienne d arrivee").writeReal(julienArrivee).newline().newline();
  c.write("     Date julienne reference 2000 du depart").writeReal(julienDepart - 2451545);
  c.newline();
  c.write("     Date julienne reference 2000 d arrivee").writeReal(julienArrivee - 2451545);
  c.newline().newline();
  return d;
}

// Dates until the user confirms them with "o".
Dates DatesConfirmees(Console& c) {
  for (;;) {
    Dates d = SaisieDates(c);
    std::string reponse;
    while (reponse != "o" && reponse != "n")
      reponse = LireReponse(c, "     Vos donnees sont-elles correctes(o/n)?:reponse=");
    if (reponse == "o") return d;
  }
}

void PausePage(Console& c, const char* invite) {
  c.newline();
  c.line("            ATTENTION:EFFACEMENT DE LA PAGE EN PREVISION");
  c.line(invite);
  c.waitKey();
  c.clear();
}

// Planet number of a name typed at the prompt, asked until it is known; the
// answer is cut to 7 characters. Departure asks with an empty line before.
int ChoixPlanete(Console& c, bool ligneAvant) {
  for (;;) {
    if (ligneAvant) c.newline();
    c.write("     Quelle planete?(mercure<----->neptune):Choix=");
    std::string nom = c.readLine(7);
    c.newline();
    if (int numero = NumeroPlanete(nom)) return numero;
  }
}

Vecteur3 LirePoint(Console& c, const char* x, const char* y, const char* z) {
  Vecteur3 r;
  c.write(x);
  r[1] = c.readReal();
  c.write(y);
  r[2] = c.readReal();
  c.write(z);
  r[3] = c.readReal();
  return r;
}

int ChoixDepart(Console& c, Vecteur3& rd) {
  std::string reponse;
  while (reponse != "o" && reponse != "n") {
    c.line("      NOUS TRAVAILLONS AVEC L HYPOTHESE DES SPHERES D INFLUENCE DES PLANETES");
    c.newline();
    c.line("      OU EVENTUELLEMENT ENTRE 2 POINTS QUI NE SONT PAS DES PLANETES").newline();
    c.line("      OU ENCORE ENTRE UN POINT ET UNE PLANETE").newline(2);
    c.line("     Le point de depart est-il une position de planete dans le");
    reponse = LireReponse(c, "     cadre des spheres d influence?reponse:(o/n) :");
  }
  if (reponse == "o") return ChoixPlanete(c, true);
  c.line("     Donnez les coordonnees du depart en km dans j2000").newline();
  rd = LirePoint(c, "     xd=", "     yd=", "     zd=");
  return Point;
}

int ChoixArrivee(Console& c, Vecteur3& ra) {
  std::string reponse;
  while (reponse != "o" && reponse != "n") {
    c.line("     Le point arrivee est-il une position de planete dans le");
    reponse = LireReponse(c, "     cadre des spheres d influence? reponse:(o/n) :");
    c.newline();
  }
  if (reponse == "o") return ChoixPlanete(c, false);
  c.line("     Donnez les coordonnees de l arrivee en km dans j2000").newline();
  ra = LirePoint(c, "     xa=", "     ya=", "     za=");
  return Point;
}

void ResumePoint(Console& c, const char* nom, const Vecteur3& r) {
  for (int i = 1; i <= 3; ++i)
    c.write("     ").write(nom).write("[").writeInt(i).write("]= ").writeReal(r[i]).line(" KM");
}

const char* const Notez = "NOTEZ VOS DONNEES.POUR CONTINUER APPUYEZ SUR UNE TOUCHE";

// Planet blocks and point summaries; sets rd, ra and the planet velocities.
void PositionsExtremites(Console& c, const Dates& d, int depart, int arrivee, EtatTransfert& et) {
  ParametresOrbitaux planete;  // shared by both calls: Kepler starts from the last E
  if (depart != Point) {
    CaracteristiquesPlanete(depart, c, d.dateDepart, d.heureDepart, MuSoleil, 1, Disposition::B,
                            planete, et.rd, et.vplanete_dep);
    c.line(Notez);
    c.waitKey();
    c.clear();
  }
  if (arrivee != Point)
    CaracteristiquesPlanete(arrivee, c, d.dateArrivee, d.heureArrivee, MuSoleil, 1, Disposition::B,
                            planete, et.ra, et.vplanete_arr);
  if (depart == Point) {
    c.write("DATE DE DEPART :").line(d.dateDepart).newline();
    c.line("COORDONNEES DU POINT DE DEPART DANS J2000");
    ResumePoint(c, "rd", et.rd);
    c.newline(2);
  }
  if (arrivee == Point) {
    c.newline(2);
    c.write("DATE ARRIVEE :").line(d.dateArrivee).newline();
    c.line("COORDONNEES DU POINT ARRIVEE DANS J2000");
    ResumePoint(c, "ra", et.ra);
    c.newline(2);
  }
}

// Solver, result pages, flight case and excess velocities.
void Resultats(Console& c, const Dates& d, EtatTransfert& et) {
  GeometrieTransfert(c, et);
  auto sortie = [&d](Console& console, EtatTransfert& etat) {
    SortieResultats(console, etat, d.dateDepart, d.heureDepart);
  };
  if (TransfertCalculable(et)) {
    if (RayonArrivee(et) > RayonDepart(et))
      CasMontee(c, et, sortie);
    else
      CasDescente(c, et, sortie);
  }
  NotesApsides(c, et);
  c.newline(2);
  if (!et.trouve) {
    LigneAucunVoyage(c, et);
    return;
  }
  PageCasDeVol(c, et);
  PageVitessesInfinies(c, et);
}

void Dialogue(Console& c) {
  c.clear();
  Dates d = DatesConfirmees(c);
  PausePage(c, "     NOTEZ VOS DONNEES.POUR CONTINUER APPUYEZ SUR UNE TOUCHE");

  EtatTransfert et;
  int depart = ChoixDepart(c, et.rd);
  int arrivee = ChoixArrivee(c, et.ra);
  PausePage(c, "       NOTEZ VOS DONNEES.POUR CONTINUER APPUYEZ SUR UNE TOUCHE");

  PositionsExtremites(c, d, depart, arrivee, et);
  c.line(Notez);
  c.waitKey();
  c.clear();
  c.line("     ****************SORTIE DES RESULTATS*************************");
  et.T = (d.joursArrivee - d.joursDepart) * 86400;

  Resultats(c, d, et);
  c.line("                   appuyez sur une touche pour finir");
  c.waitKey();
}

}  // namespace

// What --help says of the program, and the answers of one dialog.
constexpr AideProgramme Aide = {
    "Calcule le transfert de Lambert entre deux points datés autour du Soleil,\n"
    "planètes ou points donnés par leurs coordonnées héliocentriques (km) :\n"
    "vitesses au départ et à l'arrivée, vitesses d'excès hyperbolique et C3.\n",
    "15052026\n01122026\n000000\n000000\no\n\no\nterre\no\nvenus\n\n\n\n\n\n\n\n\n"};

int main(int argc, char** argv) {
  return runConsoleProgram(argc, argv, RealForm::Standard, Aide, Dialogue);
}
