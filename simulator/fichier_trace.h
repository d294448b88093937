// Export of a computed ground track to a CSV file.
//
// The file has a header line "temps_s,longitude_deg,latitude_deg" and one
// record per point: time after the perigee passage in seconds, longitude and
// latitude in degrees, with a decimal point so that any spreadsheet or script
// reads it. It is written first to the temporary file "~~Tmp~~.Tmp" of the
// same folder, flushed to the disk, then renamed over the target: a failed
// write leaves an existing file as it was.
#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "trace_au_sol.h"

using orbitale::PointTrace;

class Dialogues;
class QWidget;

inline constexpr const char* NomFichierTemporaire = "~~Tmp~~.Tmp";

// Outcome of a write: the errno of the first failure, 0 when the file is in
// place.
struct ResultatEcriture {
  int erreur = 0;
  bool reussi() const { return erreur == 0; }
};

// Called after each record with its number (1-based) and the record count.
using Progression = std::function<void(std::size_t, std::size_t)>;

ResultatEcriture EcrireTraceCsv(const QString& chemin, const std::vector<PointTrace>& points,
                                const Progression& progression = {});

// The user's message for a failed write, from its errno.
QString MessageErreurFichier(int erreur);

// The counter shown while writing: "<name>: Enregistrement k sur n".
QString TexteCompteur(const QString& nomFichier, std::size_t numero, std::size_t total);

// The whole export dialog: asks for the file name ("Entrez le nom du
// fichier"; a relative name is taken in the current folder), asks before
// replacing an existing file or creating a new one, writes with the counter
// passed to `compteur`, and reports a failure in a "Erreur de fichier" box.
// True when the file was written.
bool ExporterTrace(QWidget* parent, Dialogues& dialogues, const std::vector<PointTrace>& points,
                   const std::function<void(const QString&)>& compteur);
