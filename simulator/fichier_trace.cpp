#include "fichier_trace.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <string>

#include "dialogues.h"

namespace {

// The file descriptor of the temporary file, closed on every path.
class Descripteur {
 public:
  explicit Descripteur(int fd) : fd_(fd) {}
  ~Descripteur() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descripteur(const Descripteur&) = delete;
  Descripteur& operator=(const Descripteur&) = delete;
  int fd() const { return fd_; }
  // Closes now and answers the errno of a failed close (a delayed write error).
  int fermer() {
    const int resultat = ::close(fd_);
    fd_ = -1;
    return resultat == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

// Writes the whole buffer, resuming after partial writes; 0 or the errno.
int EcrireTout(int fd, const std::string& tampon) {
  std::size_t ecrit = 0;
  while (ecrit < tampon.size()) {
    const ssize_t n = ::write(fd, tampon.data() + ecrit, tampon.size() - ecrit);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    ecrit += static_cast<std::size_t>(n);
  }
  return 0;
}

std::string Enregistrement(const PointTrace& p) {
  char ligne[96];
  const int n =
      std::snprintf(ligne, sizeof ligne, "%.3f,%.6f,%.6f\n", p.temps, p.longitude, p.latitude);
  return std::string(ligne, static_cast<std::size_t>(n));
}

// Writes every record into the open temporary file.
int EcrireEnregistrements(int fd, const std::vector<PointTrace>& points,
                          const Progression& progression) {
  constexpr std::size_t TailleTampon = 1 << 16;
  std::string tampon = "temps_s,longitude_deg,latitude_deg\n";
  for (std::size_t k = 0; k < points.size(); ++k) {
    tampon += Enregistrement(points[k]);
    if (tampon.size() >= TailleTampon) {
      if (int erreur = EcrireTout(fd, tampon)) return erreur;
      tampon.clear();
    }
    if (progression) progression(k + 1, points.size());
  }
  if (int erreur = EcrireTout(fd, tampon)) return erreur;
  return ::fsync(fd) == 0 ? 0 : errno;
}

}  // namespace

ResultatEcriture EcrireTraceCsv(const QString& chemin, const std::vector<PointTrace>& points,
                                const Progression& progression) {
  const QFileInfo cible(chemin);
  // The temporary file itself cannot be the target: it is emptied first.
  if (chemin.isEmpty() || cible.fileName() == NomFichierTemporaire || cible.isDir())
    return {EISDIR};
  const QByteArray nomCible = QFile::encodeName(cible.absoluteFilePath());
  const QByteArray nomTemporaire =
      QFile::encodeName(cible.absoluteDir().filePath(NomFichierTemporaire));

  Descripteur fichier(
      ::open(nomTemporaire.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  if (fichier.fd() < 0) return {errno};
  int erreur = EcrireEnregistrements(fichier.fd(), points, progression);
  if (const int fermeture = fichier.fermer(); erreur == 0) erreur = fermeture;
  if (erreur == 0 && ::rename(nomTemporaire.constData(), nomCible.constData()) != 0) erreur = errno;
  if (erreur != 0) ::unlink(nomTemporaire.constData());
  return {erreur};
}

QString MessageErreurFichier(int erreur) {
  switch (erreur) {
    case ENOENT:
    case ENOTDIR: return "Ce chemin d'accès n'existe pas.";
    case EACCES:
    case EPERM:
    case EROFS: return "Impossible d'ouvrir le fichier avec ce type d'accès.";
    case EISDIR:
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ: return "Ce nom de fichier est incorrect.";
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return "Le lecteur est rempli.";
    case ENOMEDIUM: return "Le lecteur n'est pas prêt.";
    case EBUSY:
    case ETXTBSY: return "Ce fichier est déjà ouvert.";
    default:  // EIO, ENXIO, ENODEV and the like
      return "Ce périphérique semble être indisponible.";
  }
}

QString TexteCompteur(const QString& nomFichier, std::size_t numero, std::size_t total) {
  return nomFichier + ": Enregistrement " + QString::number(numero) + " sur " +
         QString::number(total);
}

bool ExporterTrace(QWidget* parent, Dialogues& dialogues, const std::vector<PointTrace>& points,
                   const std::function<void(const QString&)>& compteur) {
  const QString nom =
      dialogues.saisieTexte(parent, "Enregistrer la trace", "Entrez le nom du fichier", "trace.csv")
          .trimmed();
  if (nom.isEmpty()) return false;  // cancelled
  const QFileInfo cible(QDir::current().absoluteFilePath(nom));
  if (cible.exists() && !cible.isDir()) {
    if (!dialogues.question(parent, "Remplacer le fichier ?",
                            "Remplacer le contenu de " + cible.fileName() + " ?"))
      return false;
  } else if (!cible.exists()) {
    if (!dialogues.question(
            parent, "Créer le fichier ?",
            "Le fichier " + cible.fileName() + " n'existe pas. " + "Voulez-vous le créer ?"))
      return false;
  }
  // The counter is refreshed every 100 records and at the last one.
  const Progression progression = [&](std::size_t k, std::size_t total) {
    if (compteur && (k % 100 == 0 || k == total))
      compteur(TexteCompteur(cible.fileName(), k, total));
  };
  const ResultatEcriture resultat = EcrireTraceCsv(cible.filePath(), points, progression);
  if (!resultat.reussi())
    dialogues.message(parent, "Erreur de fichier", MessageErreurFichier(resultat.erreur));
  return resultat.reussi();
}
