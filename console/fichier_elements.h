// The element file of the programs on real satellites (satreel, passages),
// read within its size and parsed, and the sample file their help pages name.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/satellites/jeu_elements.h"

namespace orbitale {

// The element file, read and parsed: its sets (one per catalogue number, the
// latest epoch), a French warning for each set skipped or set aside (the
// first twenty of each kind, then how many more); an error message in French
// when none is usable (a folder, a file that cannot be opened, one over
// TailleMaxFichierElements, one without a single good set). A window that
// words its own summary finds the faults themselves beside the texts.
struct FichierElements {
  std::vector<JeuElements> jeux;
  std::string erreur;  // empty when read
  std::vector<std::string> avertissements;
  std::optional<ErreurLecture> illisible;  // the fault of a file without a good set
  std::vector<ErreurLecture> ignores;      // every set skipped
  std::size_t doublons = 0;                // catalogue numbers given more than once
};

FichierElements LireFichierElements(const std::string& chemin);

class Console;

// The dialog's question for the element file, asked again until a file reads;
// then its warnings, one line each. `chemin` receives the path typed.
FichierElements DemanderFichierElements(Console& con, std::string& chemin);

// What a search for a satellite says when it finds none: absent from
// `fichier`, or the names that share the part typed (five, and "..." when
// there are more).
std::string TexteSatelliteIntrouvable(const RechercheSatellite& r, const std::string& cle,
                                      const std::string& fichier);

// The sets a command line names: every set of the file (`tous`), or the set
// each key finds, in the order given, a set named twice (by name and by
// number, say) kept once. Returns the text of the first key that finds none
// (TexteSatelliteIntrouvable), empty when all are found.
std::string ChoisirJeux(const FichierElements& f, bool tous, const std::vector<std::string>& cles,
                        const std::string& fichier, std::vector<const JeuElements*>& choisis);

// The sample element sets, found from the program's own folder
// (../share/orbiscope, the same layout in an install and in the build tree):
// the file the examples of the help pages name, so that they run as pasted.
std::string FichierExemple();

}  // namespace orbitale
