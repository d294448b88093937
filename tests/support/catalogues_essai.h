// Catalogues for the tests and benchmarks of the batch propagator: the sets
// of a TLE file, the 2006 verification file's sets, and a large catalogue
// made from a small one.
#pragma once

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "core/satellites/jeu_elements.h"
#include "tests/support/fichiers_essai.h"

namespace essai {

// The sets of a TLE file (empty when it cannot be read).
inline std::vector<orbitale::JeuElements> JeuxDuFichier(const std::string& chemin) {
  return orbitale::LireTle(LireFichier(chemin)).jeux;
}

// SGP4-VER.TLE of the folder `dossier`: lines 1 and 2 cut to their 69
// columns (its line 2 carries the span after them), checksums put right
// where the file's error-code cases were made by editing other cases.
inline std::vector<orbitale::JeuElements> JeuxVerification(const std::string& dossier) {
  std::istringstream flux(LireFichier(dossier + "/SGP4-VER.TLE"));
  std::string ligne, texte;
  while (std::getline(flux, ligne)) {
    if (ligne.size() < 69 || (ligne[0] != '1' && ligne[0] != '2')) continue;
    ligne.resize(69);
    int somme = 0;
    for (int i = 0; i < 68; ++i) {
      if (ligne[i] >= '0' && ligne[i] <= '9') somme += ligne[i] - '0';
      if (ligne[i] == '-') ++somme;
    }
    ligne[68] = static_cast<char>('0' + somme % 10);
    texte += ligne + "\n";
  }
  return orbitale::LireTle(texte).jeux;
}

// `taille` sets made from `base` in turn, each copy with its mean anomaly,
// node, eccentricity and drag moved, so that no two lanes are alike.
inline std::vector<orbitale::JeuElements> Multiplier(const std::vector<orbitale::JeuElements>& base,
                                                     std::size_t taille) {
  std::vector<orbitale::JeuElements> jeux;
  for (int copie = 0; jeux.size() < taille && !base.empty(); ++copie) {
    for (orbitale::JeuElements j : base) {
      if (jeux.size() == taille) break;
      j.anomalieMoyenne = std::fmod(j.anomalieMoyenne + 37.1 * copie, 360.0);
      j.ascensionNoeud = std::fmod(j.ascensionNoeud + 11.3 * copie, 360.0);
      j.excentricite = std::min(0.99, j.excentricite * (1 + 0.01 * (copie % 7)));
      j.bstar *= 1 + 0.1 * (copie % 5);
      jeux.push_back(j);
    }
  }
  return jeux;
}

}  // namespace essai
