// The C++ results that the Python tests compare with orbitale's, bit for
// bit: each row printed as hexadecimal floats (%a), booleans 0 or 1.
//   reference passages FILE DEBUT FIN ELEVATION_DEG|@MASK_FILE SEUIL_DEG FREQUENCE|- LAT LON ALT
//   [...] reference opportunites DEPART ARRIVEE DU AU PAS DUREE_MAX C3_MAX
// (days are J2000 days, planets numbers 1..8).
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "core/base/constantes.h"
#include "core/observation/catalogue_passages.h"
#include "core/observation/suivi.h"
#include "core/satellites/jeu_elements.h"
#include "fenetir/opportunites.h"
#include "tests/support/fichiers_essai.h"

namespace {

using namespace orbitale;

void Ecrire(std::initializer_list<double> valeurs) {
  const char* separateur = "";
  for (double v : valeurs) {
    std::printf("%s%a", separateur, v);
    separateur = " ";
  }
  std::printf("\n");
}

double Doppler(const std::optional<double>& f, const ModeleSgp4& m, const Station& s, double jour) {
  return f ? DecalageDoppler(*f, VueSuivieA(m, s, jour, 0).vue.vitesseRadiale) : NAN;
}

int Passages(int argc, char** argv) {
  const LectureElements lecture = LireElements(essai::LireFichier(argv[2]));
  const double debut = std::atof(argv[3]), fin = std::atof(argv[4]);
  const MasqueHorizon masque = argv[5][0] == '@'
                                   ? LireMasque(essai::LireFichier(argv[5] + 1)).masque
                                   : MasqueUniforme(std::atof(argv[5]) / DegresParRadian);
  OptionsPassages options;
  options.seuilNuit = std::atof(argv[6]) / DegresParRadian;
  std::optional<double> f;
  if (std::string(argv[7]) != "-") f = std::atof(argv[7]);
  std::vector<Station> stations;
  for (int k = 8; k + 2 < argc; k += 3)
    stations.push_back(
        PreparerStation({std::atof(argv[k]) / DegresParRadian,
                         std::atof(argv[k + 1]) / DegresParRadian, std::atof(argv[k + 2])},
                        masque));
  std::vector<ModeleSgp4> modeles;
  for (const JeuElements& j : lecture.jeux) modeles.push_back(InitialiserSgp4(j));
  const auto r = PassagesCatalogue(modeles, stations, debut, fin, options);
  for (std::size_t i = 0; i < modeles.size(); ++i)
    for (std::size_t j = 0; j < stations.size(); ++j)
      for (const Passage& p : r[i][j].passages)
        Ecrire({double(lecture.jeux[i].numeroCatalogue),
                double(i),
                double(j),
                p.aos.instant,
                p.aos.azimut * DegresParRadian,
                double(p.aosDansFenetre),
                p.tca.instant,
                p.tca.azimut * DegresParRadian,
                p.tca.elevation * DegresParRadian,
                p.los.instant,
                p.los.azimut * DegresParRadian,
                double(p.losDansFenetre),
                p.Duree(),
                p.distanceTca,
                double(p.visible),
                p.visible ? p.debutVisible : NAN,
                p.visible ? p.finVisible : NAN,
                Doppler(f, modeles[i], stations[j], p.aos.instant),
                Doppler(f, modeles[i], stations[j], p.tca.instant),
                Doppler(f, modeles[i], stations[j], p.los.instant)});
  return 0;
}

int Opportunites(char** argv) {
  PlanOpportunites plan;
  plan.depart = std::atoi(argv[2]);
  plan.arrivee = std::atoi(argv[3]);
  plan.du = std::atof(argv[4]);
  plan.pas = std::atof(argv[6]);
  plan.departs =
      static_cast<std::size_t>(std::floor((std::atof(argv[5]) - plan.du) / plan.pas + 1e-9)) + 1;
  plan.durees = static_cast<std::size_t>(std::floor(std::atof(argv[7]) / plan.pas + 1e-9));
  plan.c3Max = std::atof(argv[8]);
  for (const Opportunite& o : CalculeOpportunites(plan).opportunites) {
    const CelluleFenetre& c = o.cellule;
    Ecrire({c.type == TypeTransfert::I ? 1.0 : 2.0, o.joursDepart, o.joursArrivee,
            o.joursArrivee - o.joursDepart, c.c3, c.vinfDepart, c.vinfArrivee, c.declinaison,
            double(o.contreLaCrete), o.avecPeriode ? o.periodeDebut : NAN,
            o.avecPeriode ? o.periodeFin : NAN});
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "passages" && argc >= 11) return Passages(argc, argv);
  if (mode == "opportunites" && argc == 9) return Opportunites(argv);
  std::fprintf(stderr, "usage : reference passages|opportunites ...\n");
  return 2;
}
