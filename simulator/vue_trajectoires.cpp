#include "simulator/vue_trajectoires.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/temps/calendrier.h"
#include "simulator/dialogues.h"
#include "simulator/fichier_trace.h"
#include "simulator/saisie_nombres.h"
#include "simulator/widget_carte.h"

namespace orbitale {

namespace {

QLabel* Etiquette(const QString& texte, const char* nom, QWidget* parent) {
  auto* etiquette = new QLabel(texte, parent);
  etiquette->setObjectName(nom);
  return etiquette;
}

QPushButton* Bouton(const QString& texte, const char* nom, QWidget* parent) {
  auto* bouton = new QPushButton(texte, parent);
  bouton->setObjectName(nom);
  return bouton;
}

// The record counter: where its row is too short for the whole text, the
// beginning of the file's name gives way to an ellipsis, so that the record
// numbers stay in sight.
class Compteur : public QLabel {
 public:
  Compteur(const char* nom, QWidget* parent) : QLabel(parent) {
    setObjectName(nom);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter peintre(this);
    const QRect zone = contentsRect();
    style()->drawItemText(&peintre, zone, int(alignment()), palette(), isEnabled(),
                          fontMetrics().elidedText(text(), Qt::ElideLeft, zone.width()),
                          foregroundRole());
  }
};

// The sentence on the band of latitudes, written as one text with blanks
// where the two latitudes go; the latitudes are labels of their own laid over
// the blanks.
class PhraseLatitudes : public QLabel {
 public:
  PhraseLatitudes(QLabel* nord, QLabel* sud, QWidget* parent)
      : QLabel(
            "Le lieu des points duviziés est compris entre les parallèles de latitude"
            "                  et     ",
            parent),
        nord_(nord),
        sud_(sud) {
    setObjectName("lieu_points");
    nord_->setParent(this);
    sud_->setParent(this);
  }
  QSize sizeHint() const override {
    return QLabel::sizeHint() + QSize(fontMetrics().horizontalAdvance("-00,0°"), 0);
  }
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QLabel::resizeEvent(event);
    const QFontMetrics mesure = fontMetrics();
    const QString phrase = text();
    const int finLatitude = int(phrase.indexOf("latitude")) + 8;
    const int finEt = int(phrase.lastIndexOf("et")) + 2;
    place(nord_, mesure.horizontalAdvance(phrase.left(finLatitude + 2)));
    place(sud_, mesure.horizontalAdvance(phrase.left(finEt + 1)));
  }

 private:
  void place(QLabel* valeur, int x) {
    valeur->adjustSize();
    valeur->move(x, (height() - valeur->height()) / 2);
  }
  QLabel* nord_;
  QLabel* sud_;
};

// "21/01/2018 00:12:34 UTC": the instant `secondes` after the UTC J2000 day
// `jour`, to the second.
QString TexteInstantPoint(double jour, double secondes) {
  const DateUtc d = DateDepuisJourJulien(2451545.0, std::round(jour * 86400 + secondes) / 86400);
  return QString("%1/%2/%3 %4:%5:%6 UTC")
      .arg(d.jour, 2, 10, QChar('0'))
      .arg(d.mois, 2, 10, QChar('0'))
      .arg(d.annee)
      .arg(d.heure, 2, 10, QChar('0'))
      .arg(d.minute, 2, 10, QChar('0'))
      .arg(static_cast<int>(d.seconde), 2, 10, QChar('0'));
}

}  // namespace

VueTrajectoires::VueTrajectoires(Dialogues& dialogues, QWidget* parent)
    : QWidget(parent), dialogues_(dialogues) {
  setObjectName("duvizi1");
  setWindowTitle("Vue des tajectoires");

  auto* entete = Etiquette("Vue des trajectoires", "vue_traject", this);
  QFont grand = entete->font();
  grand.setPointSize(grand.pointSize() + 4);
  grand.setBold(true);
  entete->setFont(grand);
  titre_ = Etiquette("", "titre", this);
  QFont gras = titre_->font();
  gras.setBold(true);
  titre_->setFont(gras);

  auto* cadreCarte = new CadreCarte(this);
  carte_ = cadreCarte->carte();

  // The elements beside the map.
  auto* elements = new QFrame(this);
  elements->setObjectName("Shape1");
  elements->setFrameShape(QFrame::Box);
  auto* grille = new QGridLayout(elements);
  const char* const legendes[6] = {"a", "e", "i", "ω", "Ω", "n"};
  for (int k = 0; k < 6; ++k) {
    auto* legende = Etiquette(QString::fromUtf8(legendes[k]), "Label1", elements);
    legende->setProperty("index", k);
    QFont italique = legende->font();
    italique.setItalic(true);
    legende->setFont(italique);
    valeurs_[k] = Etiquette("", "param", elements);
    valeurs_[k]->setProperty("index", k);
    // Wide enough for the longest value the entry checks let through, so
    // that no value changes the width of the view.
    valeurs_[k]->setFixedWidth(
        valeurs_[k]->fontMetrics().horizontalAdvance(TexteValeurLaPlusLongue) + 4);
    grille->addWidget(legende, k, 0);
    grille->addWidget(valeurs_[k], k, 1);
  }
  instant_ = Etiquette("", "instant", elements);
  points_ = Etiquette("", "points", elements);
  grille->addWidget(instant_, 6, 0, 1, 2);
  grille->addWidget(points_, 7, 0, 1, 2);
  grille->setRowStretch(8, 1);

  auto* carteEtElements = new QHBoxLayout;
  carteEtElements->addWidget(cadreCarte, 1);
  carteEtElements->addWidget(elements);

  auto* ligne = new QFrame(this);
  ligne->setObjectName("Line1");
  ligne->setFrameShape(QFrame::HLine);

  // Said in place of a track that tempolib could not date.
  avertissement_ = Etiquette("", "avertissement", this);
  avertissement_->setWordWrap(true);
  avertissement_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  avertissement_->setStyleSheet("color: #c00000; font-weight: bold;");
  avertissement_->hide();
  // A real satellite's element set: its epoch, under the title.
  epoque_ = Etiquette("", "epoque", this);
  epoque_->hide();

  latitudeNord_ = Etiquette("", "incliplus", this);
  latitudeSud_ = Etiquette("", "Inclinaison", this);
  auto* phrase = new PhraseLatitudes(latitudeNord_, latitudeSud_, this);

  // The read-out of the current point, under its caption.
  auto* lectureCoord = new QVBoxLayout;
  lectureCoord->setSpacing(0);
  lectureCoord->addWidget(Etiquette("Cordonnées X et Y        temps en s", "legende_coord", this));
  coord_ = Etiquette("", "coord", this);
  coord_->setMinimumWidth(
      coord_->fontMetrics().horizontalAdvance("-000,00°   -00,00°   0000000000 s"));
  lectureCoord->addWidget(coord_);
  instantPoint_ = Etiquette("", "instant_point", this);
  instantPoint_->hide();
  lectureCoord->addWidget(instantPoint_);

  arret_ = Bouton("Arrêt simulation", "Arret_simu", this);
  auto* personnelle = Bouton("Simulation personnelle", "simu_pers", this);
  auto* retour = Bouton("Retour menu", "retour_menu", this);
  enregistrer_ = Bouton("Enregistrer la trace...", "enregistrer", this);
  // The record counter takes the room left in its row and never widens the
  // view, whatever the file's name.
  compteur_ = new Compteur("compteur", this);
  connect(arret_, &QPushButton::clicked, this, &VueTrajectoires::arreter);
  connect(personnelle, &QPushButton::clicked, this, [this] {
    arreter();
    emit simulationPersonnelle();
  });
  connect(retour, &QPushButton::clicked, this, [this] {
    arreter();
    emit retourMenu();
  });
  connect(enregistrer_, &QPushButton::clicked, this, &VueTrajectoires::exporter);
  auto* boutons = new QHBoxLayout;
  boutons->addWidget(arret_);
  boutons->addWidget(personnelle);
  boutons->addWidget(retour);
  boutons->addWidget(compteur_, 1);
  boutons->addWidget(enregistrer_);

  titrePassages_ = Etiquette("", "titre_passages", this);
  titrePassages_->hide();
  passages_ = new QTableWidget(0, 5, this);
  passages_->setObjectName("passages");
  passages_->setHorizontalHeaderLabels(
      {"Lever (AOS)", "Culmination (TCA)", "Élévation max", "Coucher (LOS)", "Visible"});
  passages_->verticalHeader()->hide();
  passages_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  passages_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  passages_->setMaximumHeight(150);
  passages_->hide();

  auto* colonne = new QVBoxLayout(this);
  colonne->addWidget(entete, 0, Qt::AlignHCenter);
  colonne->addWidget(titre_, 0, Qt::AlignHCenter);
  colonne->addWidget(epoque_, 0, Qt::AlignHCenter);
  colonne->addLayout(carteEtElements, 1);
  colonne->addWidget(titrePassages_);
  colonne->addWidget(passages_);
  colonne->addWidget(avertissement_);
  colonne->addWidget(ligne);
  colonne->addWidget(phrase);
  colonne->addLayout(lectureCoord);
  colonne->addLayout(boutons);

  animation_.setInterval(IntervalleMs);
  connect(&animation_, &QTimer::timeout, this, &VueTrajectoires::avancer);
}

void VueTrajectoires::montrer(const Simulation& simulation, const TraceCalculee& trace) {
  const ElementsTrace& el = simulation.elements;
  titre_->setText(simulation.titre);
  const QString textes[6] = {TexteValeur(el.a, 3) + " km", TexteValeur(el.e, 6),
                             TexteValeur(el.i, 4) + "°",   TexteValeur(el.w, 4) + "°",
                             TexteValeur(el.W, 4) + "°",   QString::number(simulation.periodes)};
  for (int k = 0; k < 6; ++k) valeurs_[k]->setText(textes[k]);
  const bool date = trace.erreur.isEmpty();
  instant_->setText(
      date ? QString("Jour J2000 : %1\nTemps sidéral : %2°")
                 .arg(TexteArrondi(trace.joursJ2000, 5), TexteArrondi(trace.angleSideralDegres, 4))
           : QString("Jour J2000 : inconnu\nTemps sidéral : inconnu"));
  const QString avertissement = date ? trace.remarque : trace.erreur;
  avertissement_->setText(avertissement);
  avertissement_->setVisible(!avertissement.isEmpty());
  epoque_->setText(trace.epoque);
  epoque_->setVisible(!trace.epoque.isEmpty());
  double bande = LatitudeMaximale(el.i);
  for (const TraceCalculee::Supplementaire& autre : trace.autres)
    bande = std::max(bande, LatitudeMaximale(autre.inclinaisonDegres));
  latitudeNord_->setText(TexteArrondi(bande, 1) + "°");
  latitudeSud_->setText(TexteArrondi(-bande, 1) + "°");
  latitudeNord_->adjustSize();
  latitudeSud_->adjustSize();
  compteur_->clear();

  if (trace.autres.empty()) {
    carte_->setTrace(trace.points, bande);
  } else {
    std::vector<TraceCarte> traces = {{trace.points, CouleursCarte::Satellites[0], trace.legende}};
    for (const TraceCalculee::Supplementaire& autre : trace.autres)
      traces.push_back({autre.points, CouleursCarte::Satellites[traces.size()], autre.legende});
    carte_->setTraces(std::move(traces), bande);
  }
  CarteTerre::Observation observation;
  if (trace.station)
    observation.station = QPointF(trace.station->longitude, trace.station->latitude);
  observation.empreintes = trace.empreintes;
  observation.jourPremierPoint = trace.jourPremierPoint;
  carte_->setObservation(observation);
  passages_->setRowCount(0);
  for (const TraceCalculee::LignePassage& l : trace.passages) {
    const int ligne = passages_->rowCount();
    passages_->insertRow(ligne);
    const QString cases[5] = {l.aos, l.tca, l.elevation, l.los, l.visible};
    for (int c = 0; c < 5; ++c) passages_->setItem(ligne, c, new QTableWidgetItem(cases[c]));
  }
  if (trace.station) {
    // With several satellites, the footprint and the passes are the first's.
    const QString de = trace.autres.empty() ? QString() : " de " + trace.legende;
    titrePassages_->setText(
        trace.passages.empty()
            ? QString("Aucun passage%1 au-dessus de la station (%2° ; %3°) dans les deux jours")
                  .arg(de, TexteArrondi(trace.station->latitude, 4),
                       TexteArrondi(trace.station->longitude, 4))
            : QString("Prochains passages%1 au-dessus de la station (%2° ; %3°), heures UTC")
                  .arg(de, TexteArrondi(trace.station->latitude, 4),
                       TexteArrondi(trace.station->longitude, 4)));
  }
  titrePassages_->setVisible(trace.station.has_value());
  passages_->setVisible(trace.station.has_value() && !trace.passages.empty());
  jourPremierPoint_ = trace.jourPremierPoint;
  instantPoint_->setVisible(jourPremierPoint_.has_value());
  tempsAnime_ = 0;
  pas_ = orbitale::PeriodeTrace(el.a) / PasParPeriode;
  // The perigee point shows at once.
  carte_->setNombreDessines(trace.points.empty() ? 0 : 1);
  afficherPoint(carte_->nombreDessines());
  enregistrer_->setEnabled(!trace.points.empty());
  // The file holds one track: with several satellites, the first's.
  enregistrer_->setToolTip(
      trace.autres.empty() ? QString()
                           : "Plusieurs satellites : la trace enregistrée est celle du premier, " +
                                 trace.legende + ".");
  const bool anime = !carte_->toutDessine();
  arret_->setEnabled(anime);
  if (anime) animation_.start();
}

// The points are in increasing time: those of every track reached by the
// animation's time are drawn, until the last track is whole.
void VueTrajectoires::avancer() {
  tempsAnime_ += pas_;
  carte_->setTempsDessine(tempsAnime_);
  afficherPoint(carte_->nombreDessines());
  if (carte_->toutDessine()) arreter();
}

void VueTrajectoires::arreter() {
  animation_.stop();
  arret_->setEnabled(false);
}

std::vector<PointTrace> VueTrajectoires::pointsMontres() const {
  const std::vector<PointTrace>& points = carte_->points();
  return {points.begin(), points.begin() + std::ptrdiff_t(carte_->nombreDessines())};
}

// Read-out of the last point drawn (numbered from 1); nothing before the
// first.
void VueTrajectoires::afficherPoint(std::size_t numero) {
  const std::size_t total = carte_->points().size();
  points_->setText(QString("Points : %1 sur %2").arg(numero).arg(total));
  if (numero == 0) {
    coord_->clear();
    instantPoint_->clear();
    return;
  }
  const PointTrace& p = carte_->points()[numero - 1];
  coord_->setText(QString("%1°   %2°   %3 s")
                      .arg(TexteArrondi(p.longitude, 2), TexteArrondi(p.latitude, 2),
                           TexteArrondi(p.temps, 0)));
  if (jourPremierPoint_) instantPoint_->setText(TexteInstantPoint(*jourPremierPoint_, p.temps));
}

// The points shown when the button is pressed are written, even while the
// animation goes on behind the questions.
void VueTrajectoires::exporter() {
  ExporterTrace(this, dialogues_, pointsMontres(), [this](const QString& texte) {
    compteur_->setText(texte);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  });
}

void VueTrajectoires::closeEvent(QCloseEvent* event) {
  arreter();
  event->accept();
  emit retourMenu();
}

}  // namespace orbitale
