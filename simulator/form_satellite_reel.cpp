#include "simulator/form_satellite_reel.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <future>

#include "console/fichier_elements.h"
#include "core/base/constantes.h"
#include "core/observation/empreinte.h"
#include "core/observation/passages.h"
#include "core/observation/suivi.h"
#include "core/satellites/lecture_nombres.h"
#include "core/satellites/position_satellite.h"
#include "core/satellites/repere_terrestre.h"
#include "core/satellites/trace_satellite.h"
#include "core/temps/calendrier.h"
#include "simulator/dialogues.h"
#include "simulator/saisie_nombres.h"

namespace orbitale {

namespace {

const char* const TitreMessages = "SATELLITE REEL";

QLabel* Etiquette(const QString& texte, const char* nom, QWidget* parent) {
  auto* etiquette = new QLabel(texte, parent);
  etiquette->setObjectName(nom);
  return etiquette;
}

QString Deux(int n) { return QString("%1").arg(n, 2, 10, QChar('0')); }

// A number typed in a box, the decimal mark a point or a comma.
std::optional<double> Nombre(const QString& texte) {
  QString t = texte.trimmed();
  t.replace(',', '.');
  return LireDecimal(t.toStdString(), false);
}

// "21/01 18:52:08" of a UTC J2000 day.
QString TexteJour(double jour) {
  const DateUtc d = DateDepuisJourJulien(2451545.0, std::round(jour * 86400) / 86400);
  return QString("%1/%2 %3:%4:%5")
      .arg(Deux(d.jour), Deux(d.mois), Deux(d.heure), Deux(d.minute),
           Deux(static_cast<int>(d.seconde)));
}

// The passes over the station in the two days from the track's start.
constexpr double JoursPassages = 2;
constexpr std::size_t PassagesMontres = 8;

void AjouterStation(const DemandeSatelliteReel& demande, const ModeleSgp4& modele,
                    TraceCalculee& trace) {
  const Station station = PreparerStation(*demande.station, MasqueUniforme(demande.elevationMin));
  trace.station = TraceCalculee::StationCarte{demande.station->latitude * DegresParRadian,
                                              demande.station->longitude * DegresParRadian};
  const double rayonSol = Norme(station.position);
  trace.empreintes.clear();
  for (const PointTrace& p : trace.points) {
    const EtatSuivi e = EtatSuiviA(modele, trace.joursJ2000, p.temps);
    const double r = e.statut == StatutSgp4::Correct ? Norme(e.position) : 0;
    trace.empreintes.push_back(
        r > rayonSol ? DemiAngleVisibilite(rayonSol, r, demande.elevationMin) * DegresParRadian
                     : 0);
  }
  const RecherchePassages r =
      ChercherPassages(modele, station, trace.joursJ2000, trace.joursJ2000 + JoursPassages);
  for (const Passage& p : r.passages) {
    if (trace.passages.size() == PassagesMontres) break;
    trace.passages.push_back({p.aosDansFenetre ? TexteJour(p.aos.instant) : QString("déjà levé"),
                              TexteJour(p.tca.instant),
                              TexteArrondi(p.tca.elevation * DegresParRadian, 1) + "°",
                              p.losDansFenetre ? TexteJour(p.los.instant) : QString("encore levé"),
                              p.visible ? QString("oui") : QString("non")});
  }
}

// "ISS (ZARYA) (n° 25544)".
QString TitreSatellite(const JeuElements& jeu) {
  const QString nom = QString::fromStdString(jeu.nom);
  return (nom.isEmpty() ? QString("Satellite") : nom) +
         QString(" (n° %1)").arg(jeu.numeroCatalogue);
}

// The warning of a track from `debutMinutes` after its epoch over `duree`
// seconds: the 14-day notice, then what stopped the propagation.
QString RemarqueTrace(double debutMinutes, double duree, const TraceSatellite& calcul) {
  QString remarque = FormSatelliteReel::TexteAvertissement(debutMinutes / 1440.0, duree / 86400.0);
  if (calcul.statut == StatutSgp4::Correct) return remarque;
  const QString arret =
      QString("Propagation arrêtée%1 : %2.")
          .arg(calcul.points.empty()
                   ? QString()
                   : QString(" après %1 s").arg(TexteArrondi(calcul.points.back().temps, 0)),
               QString::fromUtf8(TexteStatutSgp4(calcul.statut)));
  return remarque.isEmpty() ? arret : remarque + " " + arret;
}

QString TexteTropDeSatellites(std::size_t coches) {
  return QString("%1 satellites cochés : %2 au plus sont tracés ensemble, décochez-en %3.")
      .arg(coches)
      .arg(SatellitesEnsembleMax)
      .arg(coches - SatellitesEnsembleMax);
}

}  // namespace

const std::vector<Ville>& VillesStation() {
  static const std::vector<Ville> villes = {
      {"Paris", 48.8566, 2.3522},     {"Toulouse", 43.6045, 1.4440},   {"Kourou", 5.1597, -52.6503},
      {"Houston", 29.7604, -95.3698}, {"Baïkonour", 45.9650, 63.3050}, {"Tokyo", 35.6762, 139.6503},
      {"Sydney", -33.8688, 151.2093}, {"Tromsø", 69.6492, 18.9553},
  };
  return villes;
}

void SimulationSatelliteReel(const DemandeSatelliteReel& demande, Simulation& simulation,
                             TraceCalculee& trace) {
  const JeuElements& jeu = demande.jeu;
  simulation.titre = TitreSatellite(jeu);
  const double periode = PeriodeElements(jeu);
  const double n = DeuxPi / periode;  // rad/s
  simulation.elements = {std::cbrt(MuTerre / (n * n)), jeu.excentricite, jeu.inclinaison,
                         jeu.argumentPerigee, jeu.ascensionNoeud};
  simulation.periodes = demande.periodes;
  simulation.date = demande.date;
  simulation.heure = demande.heure;

  const double fraction = jeu.fractionEpoque + demande.debutMinutes / 1440.0;
  trace = TraceCalculee();
  trace.joursJ2000 = (jeu.jourJulienEpoque - JourJulienJ2000) + fraction;
  trace.angleSideralDegres =
      TempsSideralGreenwich82(jeu.jourJulienEpoque, fraction) * DegresParRadian;
  trace.epoque = FormSatelliteReel::TexteEpoque(jeu);
  const double duree = demande.periodes * periode;
  const ModeleSgp4 modele = InitialiserSgp4(jeu);
  const TraceSatellite calcul = CalculerTraceSatellite(jeu, modele, demande.debutMinutes, duree);
  trace.points = calcul.points;
  trace.jourPremierPoint = trace.joursJ2000;
  if (demande.station) AjouterStation(demande, modele, trace);
  trace.remarque = RemarqueTrace(demande.debutMinutes, duree, calcul);
  if (demande.autres.empty()) return;

  // The others over the same span, each from its own epoch to the same UTC
  // instant.
  trace.legende = simulation.titre;
  simulation.titre =
      demande.autres.size() == 1
          ? simulation.titre + " et 1 autre satellite"
          : QString("%1 et %2 autres satellites").arg(simulation.titre).arg(demande.autres.size());
  QStringList remarques;
  if (!trace.remarque.isEmpty()) remarques << trace.legende + " : " + trace.remarque;
  // One thread a satellite: eleven low orbits over twenty days of a
  // geostationary first take about a second on one core.
  std::vector<double> debuts;
  std::vector<std::future<TraceSatellite>> calculs;
  for (const JeuElements& autre : demande.autres) {
    debuts.push_back(*FormSatelliteReel::JoursDepuisEpoque(autre, demande.date, demande.heure) *
                     1440.0);
    calculs.push_back(std::async(std::launch::async, [&autre, debut = debuts.back(), duree] {
      return CalculerTraceSatellite(autre, InitialiserSgp4(autre), debut, duree);
    }));
  }
  for (std::size_t k = 0; k < calculs.size(); ++k) {
    const JeuElements& autre = demande.autres[k];
    TraceSatellite c = calculs[k].get();
    trace.autres.push_back({TitreSatellite(autre), autre.inclinaison, std::move(c.points)});
    if (const QString r = RemarqueTrace(debuts[k], duree, c); !r.isEmpty())
      remarques << trace.autres.back().legende + " : " + r;
  }
  trace.remarque = remarques.join(" ");
}

QString FormSatelliteReel::TexteEpoque(const JeuElements& jeu) {
  const DateUtc d = DateDepuisJourJulien(jeu.jourJulienEpoque, jeu.fractionEpoque);
  return QString("Époque des éléments : %1/%2/%3 %4:%5:%6 UTC")
      .arg(Deux(d.jour), Deux(d.mois), QString::number(d.annee), Deux(d.heure), Deux(d.minute),
           Deux(static_cast<int>(d.seconde)));
}

std::optional<double> FormSatelliteReel::JoursDepuisEpoque(const JeuElements& jeu,
                                                           const QString& date,
                                                           const QString& heure) {
  const auto jour = JourJulienTexteDate(date.toStdString());
  const auto fraction = FractionTexteHeure(heure.toStdString());
  if (!jour || !fraction) return std::nullopt;
  return (*jour - jeu.jourJulienEpoque) + (*fraction - jeu.fractionEpoque);
}

QString FormSatelliteReel::TexteAvertissement(double jours, double dureeJours) {
  const double ecart = EcartEpoqueJours(jours, jours + dureeJours);
  if (!EpoqueLointaine(ecart)) return {};
  return QString(
             "Attention : le tracé est à %1 jours de l'époque des éléments (plus de %2) : il "
             "n'est qu'indicatif.")
      .arg(TexteArrondi(ecart, 1))
      .arg(JoursFiablesAutourEpoque);
}

FormSatelliteReel::FormSatelliteReel(Dialogues& dialogues, const QString& fichierInitial,
                                     QWidget* parent)
    : QWidget(parent), dialogues_(dialogues) {
  setObjectName("satellite_reel");
  setWindowTitle("SATELLITE REEL");

  auto* entete =
      Etiquette("  TRACE AU SOL D'UN SATELLITE REEL  (éléments orbitaux TLE ou OMM, modèle SGP4)",
                "entete", this);
  QFont gras = entete->font();
  gras.setBold(true);
  entete->setFont(gras);

  fichier_ = new QLineEdit(fichierInitial, this);
  fichier_->setObjectName("fichier");
  auto* lire = new QPushButton("Lire le fichier", this);
  lire->setObjectName("lire");
  connect(lire, &QPushButton::clicked, this, &FormSatelliteReel::lireFichier);
  connect(fichier_, &QLineEdit::returnPressed, this, &FormSatelliteReel::lireFichier);
  auto* ligneFichier = new QHBoxLayout;
  ligneFichier->addWidget(
      Etiquette("Fichier d'éléments (TLE, 3LE, OMM en CSV, XML ou JSON) :", "Label1", this));
  ligneFichier->addWidget(fichier_, 1);
  ligneFichier->addWidget(lire);

  recherche_ = new QLineEdit(this);
  recherche_->setObjectName("recherche");
  recherche_->setPlaceholderText("Rechercher un satellite (nom ou numéro)");
  connect(recherche_, &QLineEdit::textChanged, this, &FormSatelliteReel::filtrer);
  liste_ = new QListWidget(this);
  liste_->setObjectName("satellites");
  liste_->setMinimumHeight(140);
  liste_->setUniformItemSizes(true);
  liste_->setToolTip(
      QString("Cochez jusqu'à %1 satellites pour les tracer ensemble.").arg(SatellitesEnsembleMax));
  connect(liste_, &QListWidget::currentRowChanged, this, &FormSatelliteReel::choisir);
  connect(liste_, &QListWidget::itemChanged, this, &FormSatelliteReel::cocher);
  cochesTexte_ = Etiquette("", "coches", this);
  cochesTexte_->hide();
  ignores_ = Etiquette("", "ignores", this);
  ignores_->setWordWrap(true);
  ignores_->hide();

  epoque_ = Etiquette("", "epoque", this);
  avertissement_ = Etiquette("", "avertissement", this);
  avertissement_->setWordWrap(true);
  avertissement_->setStyleSheet("color: #c00000; font-weight: bold;");
  avertissement_->hide();

  jour_ = new QLineEdit(this);
  jour_->setObjectName("JourJ");
  jour_->setMaxLength(8);
  heure_ = new QLineEdit(this);
  heure_->setObjectName("HeureH");
  heure_->setMaxLength(6);
  periodes_ = new QLineEdit("3", this);
  periodes_->setObjectName("param");
  auto* maintenant = new QPushButton("Maintenant", this);
  maintenant->setObjectName("maintenant");
  connect(maintenant, &QPushButton::clicked, this, &FormSatelliteReel::mettreMaintenant);
  auto* aLEpoque = new QPushButton("À l'époque des éléments", this);
  aLEpoque->setObjectName("a_l_epoque");
  connect(aLEpoque, &QPushButton::clicked, this, &FormSatelliteReel::mettreEpoque);
  for (QLineEdit* boite : {jour_, heure_, periodes_}) {
    connect(boite, &QLineEdit::textChanged, this, &FormSatelliteReel::actualiserAvertissement);
    connect(boite, &QLineEdit::returnPressed, this, &FormSatelliteReel::lancer);
  }
  auto* grille = new QGridLayout;
  grille->addWidget(
      Etiquette("Date UTC du début (14111995 pour le 14 novembre 1995)", "Label2", this), 0, 0);
  grille->addWidget(Etiquette("Heure UTC (160122 pour 16h 01' 22'')", "Label2", this), 0, 1);
  grille->addWidget(Etiquette("Nombre de périodes", "Label1", this), 0, 2);
  grille->addWidget(jour_, 1, 0);
  grille->addWidget(heure_, 1, 1);
  grille->addWidget(periodes_, 1, 2);
  auto* instants = new QHBoxLayout;
  instants->addWidget(maintenant);
  instants->addWidget(aLEpoque);
  instants->addStretch(1);
  grille->addLayout(instants, 2, 0, 1, 3);

  ville_ = new QComboBox(this);
  ville_->setObjectName("ville");
  ville_->addItem("Station au choix");
  for (const Ville& v : VillesStation()) ville_->addItem(QString::fromUtf8(v.nom));
  latitude_ = new QLineEdit(this);
  latitude_->setObjectName("latitude_station");
  longitude_ = new QLineEdit(this);
  longitude_->setObjectName("longitude_station");
  elevation_ = new QLineEdit("10", this);
  elevation_->setObjectName("elevation_station");
  connect(ville_, &QComboBox::currentIndexChanged, this, [this](int k) {
    if (k < 1 || k > int(VillesStation().size())) return;
    const Ville& v = VillesStation()[std::size_t(k - 1)];
    latitude_->setText(QString::number(v.latitude, 'f', 4));
    longitude_->setText(QString::number(v.longitude, 'f', 4));
  });
  grille->addWidget(Etiquette("Station au sol (facultative) :", "Label1", this), 3, 0);
  grille->addWidget(ville_, 3, 1, 1, 2);
  grille->addWidget(Etiquette("Latitude (°, nord positif)", "Label2", this), 4, 0);
  grille->addWidget(Etiquette("Longitude (°, est positif)", "Label2", this), 4, 1);
  grille->addWidget(Etiquette("Élévation minimale (°)", "Label2", this), 4, 2);
  grille->addWidget(latitude_, 5, 0);
  grille->addWidget(longitude_, 5, 1);
  grille->addWidget(elevation_, 5, 2);

  auto* tracer = new QPushButton("Tracer", this);
  tracer->setObjectName("tracer");
  connect(tracer, &QPushButton::clicked, this, &FormSatelliteReel::lancer);
  auto* retour = new QPushButton("Retour menu", this);
  retour->setObjectName("retour");
  connect(retour, &QPushButton::clicked, this, &FormSatelliteReel::retourMenu);
  auto* boutons = new QHBoxLayout;
  boutons->addStretch(1);
  boutons->addWidget(tracer);
  boutons->addWidget(retour);

  auto* colonne = new QVBoxLayout(this);
  colonne->addWidget(entete);
  colonne->addLayout(ligneFichier);
  colonne->addWidget(recherche_);
  colonne->addWidget(liste_, 1);
  colonne->addWidget(cochesTexte_);
  colonne->addWidget(ignores_);
  colonne->addWidget(epoque_);
  colonne->addLayout(grille);
  colonne->addWidget(avertissement_);
  colonne->addLayout(boutons);
  resize(640, 500);

  mettreMaintenant();
  if (!fichierInitial.isEmpty() && QFile::exists(fichierInitial)) lireFichier();
}

void FormSatelliteReel::mettreMaintenant() {
  const QDateTime maintenant = QDateTime::currentDateTimeUtc();
  jour_->setText(maintenant.toString("ddMMyyyy"));
  heure_->setText(maintenant.toString("HHmmss"));
}

void FormSatelliteReel::mettreEpoque() {
  const std::vector<std::size_t> lignes = choisis();
  if (lignes.empty()) return;
  const JeuElements& jeu = jeux_[lignes.front()];
  const DateUtc d = DateDepuisJourJulien(jeu.jourJulienEpoque, jeu.fractionEpoque);
  jour_->setText(Deux(d.jour) + Deux(d.mois) + QString::number(d.annee));
  heure_->setText(Deux(d.heure) + Deux(d.minute) + Deux(static_cast<int>(d.seconde)));
}

bool FormSatelliteReel::lireFichier() {
  coches_.clear();
  jeux_.clear();
  liste_->clear();
  nomsMinuscules_.clear();
  epoque_->clear();
  ignores_->clear();
  ignores_->hide();
  actualiserCoches();
  const QString chemin = fichier_->text().trimmed();
  FichierElements f = LireFichierElements(chemin.toStdString());
  if (f.illisible) {
    signaler(
        fichier_,
        QString("Fichier illisible : %1").arg(QString::fromStdString(TexteErreur(*f.illisible))));
    return false;
  }
  if (!f.erreur.empty()) {
    // The console's sentence, as a sentence of the window.
    QString message = QString::fromStdString(f.erreur) + ".";
    message[0] = message[0].toUpper();
    signaler(fichier_, message);
    return false;
  }
  QStringList remarques;
  if (!f.ignores.empty()) {
    remarques << QString("%1 jeu(x) d'éléments ignoré(s), le premier : %2.")
                     .arg(f.ignores.size())
                     .arg(QString::fromStdString(TexteErreur(f.ignores.front())));
  }
  if (f.doublons > 0) {
    remarques << QString(
                     "%1 numéro(s) de catalogue donné(s) plusieurs fois : l'époque la plus "
                     "récente est gardée.")
                     .arg(f.doublons);
  }
  ignores_->setText(remarques.join(" "));
  ignores_->setVisible(!remarques.isEmpty());
  jeux_ = std::move(f.jeux);
  for (std::size_t k = 0; k < jeux_.size(); ++k) {
    const JeuElements& jeu = jeux_[k];
    auto* item = new QListWidgetItem(
        QString("%1   %2").arg(jeu.numeroCatalogue, 9).arg(QString::fromStdString(jeu.nom)));
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    item->setData(Qt::UserRole, qulonglong(k));
    liste_->addItem(item);
    nomsMinuscules_.push_back(MinusculesUnicode(jeu.nom));
  }
  liste_->setCurrentRow(0);
  if (!recherche_->text().isEmpty()) filtrer(recherche_->text());
  return true;
}

void FormSatelliteReel::filtrer(const QString& texte) {
  const std::string cle = MinusculesUnicode(texte.trimmed().toStdString());
  int premier = -1;
  for (int ligne = 0; ligne < int(jeux_.size()); ++ligne) {
    const std::size_t i = std::size_t(ligne);
    const bool montre = cle.empty() || nomsMinuscules_[i].find(cle) != std::string::npos ||
                        std::to_string(jeux_[i].numeroCatalogue).rfind(cle, 0) == 0;
    liste_->setRowHidden(ligne, !montre);
    if (montre && premier < 0) premier = ligne;
  }
  const int courante = liste_->currentRow();
  if (premier >= 0 && (courante < 0 || liste_->isRowHidden(courante)))
    liste_->setCurrentRow(premier);
}

std::vector<std::size_t> FormSatelliteReel::choisis() const {
  if (!coches_.empty()) return coches_;
  const int ligne = liste_->currentRow();
  if (ligne < 0 || ligne >= int(jeux_.size())) return {};
  return {std::size_t(ligne)};
}

// A box ticked or cleared: the ticked rows kept in the order of the ticks.
void FormSatelliteReel::cocher(QListWidgetItem* item) {
  const std::size_t ligne = item->data(Qt::UserRole).toULongLong();
  const auto place = std::ranges::find(coches_, ligne);
  const bool coche = item->checkState() == Qt::Checked;
  if (coche && place == coches_.end()) coches_.push_back(ligne);
  if (!coche && place != coches_.end()) coches_.erase(place);
  actualiserCoches();
  choisir();
}

// Under the list, how many are ticked: past one, that the periods are the
// first's; past the most there are colours for, said in red.
void FormSatelliteReel::actualiserCoches() {
  const std::size_t n = coches_.size();
  QString texte;
  if (n == 1) {
    texte = QString("1 satellite coché : %1.").arg(TitreSatellite(jeux_[coches_.front()]));
  } else if (n > 1) {
    texte = QString(
                "%1 satellites cochés, tracés ensemble depuis la même date et la même heure ;\n"
                "le nombre de périodes compte celles du premier coché, %2.")
                .arg(n)
                .arg(TitreSatellite(jeux_[coches_.front()]));
  }
  if (n > SatellitesEnsembleMax) texte += "\n" + TexteTropDeSatellites(n);
  cochesTexte_->setText(texte);
  cochesTexte_->setStyleSheet(n > SatellitesEnsembleMax ? "color: #c00000; font-weight: bold;"
                                                        : QString());
  cochesTexte_->setVisible(n > 0);
}

// The first satellite chosen: its epoch shown, and the warning for the
// instant typed (now, unless the user changed it).
void FormSatelliteReel::choisir() {
  const std::vector<std::size_t> lignes = choisis();
  if (lignes.empty()) {
    epoque_->clear();
    return;
  }
  epoque_->setText(TexteEpoque(jeux_[lignes.front()]));
  actualiserAvertissement();
}

QString FormSatelliteReel::avertissement() const { return avertissement_->text(); }

void FormSatelliteReel::actualiserAvertissement() {
  const std::vector<std::size_t> lignes = choisis();
  QString texte;
  if (!lignes.empty()) {
    const JeuElements& jeu = jeux_[lignes.front()];
    const auto jours = JoursDepuisEpoque(jeu, jour_->text(), heure_->text());
    double periodes = 0;
    if (!ControleGrandeur(Grandeur::Periodes, periodes_->text(), periodes).isEmpty()) periodes = 0;
    if (jours) {
      texte = TexteAvertissement(*jours, periodes * PeriodeElements(jeu) / 86400.0);
    }
  }
  avertissement_->setText(texte);
  avertissement_->setVisible(!texte.isEmpty());
}

bool FormSatelliteReel::lancer() {
  const std::vector<std::size_t> lignes = choisis();
  if (lignes.empty()) {
    signaler(fichier_, "Choisissez un satellite dans la liste.");
    return false;
  }
  if (lignes.size() > SatellitesEnsembleMax) {
    signaler(recherche_, TexteTropDeSatellites(lignes.size()));
    return false;
  }
  DemandeSatelliteReel demande;
  demande.jeu = jeux_[lignes.front()];
  for (std::size_t k = 1; k < lignes.size(); ++k) demande.autres.push_back(jeux_[lignes[k]]);
  if (jour_->text().trimmed().isEmpty()) {
    signaler(jour_, "Vous n'avez pas entré de date, recommencez");
    return false;
  }
  if (!JourJulienTexteDate(jour_->text().toStdString())) {
    signaler(jour_, "Date erronée");
    return false;
  }
  if (!FractionTexteHeure(heure_->text().toStdString())) {
    signaler(heure_, "Heure erronée");
    return false;
  }
  double periodes = 0;
  if (const QString message = ControleGrandeur(Grandeur::Periodes, periodes_->text(), periodes);
      !message.isEmpty()) {
    signaler(periodes_, message);
    return false;
  }
  demande.periodes = static_cast<int>(periodes);
  demande.date = jour_->text().trimmed();
  demande.heure = heure_->text().trimmed();
  demande.debutMinutes = *JoursDepuisEpoque(demande.jeu, demande.date, demande.heure) * 1440.0;
  const StationLue lue = station();
  if (!lue.faute.isEmpty()) {
    signaler(latitude_, lue.faute);
    return false;
  }
  demande.station = lue.observateur;
  demande.elevationMin = lue.elevationMin;
  emit traceDemandee(demande);
  return true;
}

FormSatelliteReel::StationLue FormSatelliteReel::station() const {
  StationLue lue;
  if (latitude_->text().trimmed().isEmpty() && longitude_->text().trimmed().isEmpty()) return lue;
  const auto latitude = Nombre(latitude_->text()), longitude = Nombre(longitude_->text());
  const auto elevation = elevation_->text().trimmed().isEmpty() ? std::optional<double>(0)
                                                                : Nombre(elevation_->text());
  if (!latitude || !longitude) {
    lue.faute = "Latitude ou longitude de la station erronée";
    return lue;
  }
  if (!elevation || std::fabs(*elevation) > 90) {
    lue.faute = "Élévation minimale hors de [-90 ; 90] degrés";
    return lue;
  }
  const Observateur o{*latitude / DegresParRadian, *longitude / DegresParRadian, 0};
  if (const char* faute = DefautObservateur(o)) {
    lue.faute = QString::fromUtf8(faute);
    lue.faute[0] = lue.faute[0].toUpper();
    return lue;
  }
  lue.observateur = o;
  lue.elevationMin = *elevation / DegresParRadian;
  return lue;
}

void FormSatelliteReel::signaler(QLineEdit* boite, const QString& message) {
  dialogues_.message(this, TitreMessages, message, Dialogues::Icone::Avertissement);
  boite->setFocus();
  boite->selectAll();
}

void FormSatelliteReel::closeEvent(QCloseEvent* event) {
  event->accept();
  emit retourMenu();
}

}  // namespace orbitale
