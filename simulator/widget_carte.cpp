#include "simulator/widget_carte.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "core/base/constantes.h"
#include "core/observation/empreinte.h"
#include "simulator/carte_terres.h"

namespace orbitale {

namespace {

constexpr int TailleSatellite = 9;  // pixels

QLabel* EtiquetteBord(const QString& texte, const char* nom, QWidget* parent) {
  auto* etiquette = new QLabel(texte, parent);
  etiquette->setObjectName(nom);
  etiquette->adjustSize();
  return etiquette;
}

// The round mark of the satellite's position: red on the one track, the
// track's own colour where several are drawn.
class MarqueSatellite : public QWidget {
 public:
  MarqueSatellite(QWidget* parent, const char* nom, QColor couleur)
      : QWidget(parent), couleur_(couleur) {
    setObjectName(nom);
    setFixedSize(TailleSatellite, TailleSatellite);
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter peintre(this);
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.setPen(QPen(Qt::white, 1));
    peintre.setBrush(couleur_);
    peintre.drawEllipse(QRectF(0.5, 0.5, TailleSatellite - 1, TailleSatellite - 1));
  }

 private:
  QColor couleur_;
};

// The points of a track up to `temps` seconds.
std::size_t PointsJusqua(const std::vector<PointTrace>& points, double temps) {
  const auto fin = std::upper_bound(points.begin(), points.end(), temps,
                                    [](double t, const PointTrace& p) { return t < p.temps; });
  return static_cast<std::size_t>(fin - points.begin());
}

}  // namespace

CarteTerre::CarteTerre(QWidget* parent) : QWidget(parent) {
  setObjectName("Image2");
  setAttribute(Qt::WA_OpaquePaintEvent);
  setTrace({}, 0);
}

void CarteTerre::setTrace(std::vector<PointTrace> points, double latitudeBande) {
  setTraces({TraceCarte{std::move(points), CouleursCarte::Trace, {}}}, latitudeBande);
}

void CarteTerre::setTraces(std::vector<TraceCarte> traces, double latitudeBande) {
  for (Piste& piste : pistes_) delete piste.marque;
  pistes_.clear();
  if (traces.empty()) traces.emplace_back();
  const bool plusieurs = traces.size() > 1;
  for (std::size_t k = 0; k < traces.size(); ++k) {
    Piste piste;
    piste.marque = new MarqueSatellite(this, k == 0 ? "Forme1" : "marque",
                                       plusieurs ? traces[k].couleur : CouleursCarte::Satellite);
    piste.marque->setProperty("index", int(k));
    piste.marque->hide();
    piste.trace = std::move(traces[k]);
    pistes_.push_back(std::move(piste));
  }
  latitudeBande_ = latitudeBande;
  oublierDessin();
  setNombreDessines(0);
}

void CarteTerre::setNombreDessines(std::size_t nombre) {
  Piste& premiere = pistes_.front();
  premiere.dessines = std::min(nombre, premiere.trace.points.size());
  const double temps = premiere.dessines ? premiere.trace.points[premiere.dessines - 1].temps : 0;
  for (std::size_t k = 1; k < pistes_.size(); ++k)
    pistes_[k].dessines = premiere.dessines ? PointsJusqua(pistes_[k].trace.points, temps) : 0;
  placerSatellites();
  update();
}

void CarteTerre::setTempsDessine(double temps) {
  for (Piste& piste : pistes_) piste.dessines = PointsJusqua(piste.trace.points, temps);
  placerSatellites();
  update();
}

bool CarteTerre::toutDessine() const {
  return std::ranges::all_of(
      pistes_, [](const Piste& piste) { return piste.dessines >= piste.trace.points.size(); });
}

void CarteTerre::placerSatellites() {
  for (const Piste& piste : pistes_) {
    if (piste.dessines == 0) {
      piste.marque->hide();
      continue;
    }
    const PointTrace& p = piste.trace.points[piste.dessines - 1];
    const QPointF centre = PointCarte({p.longitude, p.latitude}, size());
    piste.marque->move(qRound(centre.x()) - TailleSatellite / 2,
                       qRound(centre.y()) - TailleSatellite / 2);
    piste.marque->show();
  }
}

void CarteTerre::resizeEvent(QResizeEvent*) { placerSatellites(); }

const QImage& CarteTerre::fond() {
  if (fond_.size() == size()) return fond_;
  fond_ = QImage(size(), QImage::Format_RGB32);
  fond_.fill(CouleursCarte::Mer);
  QPainter peintre(&fond_);
  // No antialiasing: the map keeps the flat colours of a 16-colour picture.
  peintre.setPen(Qt::NoPen);
  peintre.setBrush(CouleursCarte::Terre);
  for (const Polygone& polygone : TerresEmergees()) {
    // A polygon that runs beyond the 180-degree meridian is drawn once more
    // one turn to the east or west; the picture's edges cut both copies.
    double ouest = 180, est = -180;
    for (const PointGeographique& p : polygone.front()) {
      ouest = std::min(ouest, p.x());
      est = std::max(est, p.x());
    }
    for (double decalage : {-360.0, 0.0, 360.0}) {
      if (est + decalage <= -180 || ouest + decalage >= 180) continue;
      QPainterPath chemin;
      chemin.setFillRule(Qt::OddEvenFill);
      for (const Contour& contour : polygone) {
        QPolygonF anneau;
        anneau.reserve(static_cast<qsizetype>(contour.size()));
        for (const PointGeographique& p : contour)
          anneau << PointCarte({p.x() + decalage, p.y()}, size());
        chemin.addPolygon(anneau);
        chemin.closeSubpath();
      }
      peintre.drawPath(chemin);
    }
  }
  const QSizeF taille = size();
  auto horizontale = [&](double latitude) {
    peintre.drawLine(PointCarte({-180, latitude}, taille), PointCarte({180, latitude}, taille));
  };
  peintre.setPen(QPen(CouleursCarte::Grille, 1, Qt::DotLine));
  for (int longitude = -150; longitude <= 150; longitude += 30)
    peintre.drawLine(PointCarte({double(longitude), 90}, taille),
                     PointCarte({double(longitude), -90}, taille));
  for (int latitude = -60; latitude <= 60; latitude += 30)
    if (latitude != 0) horizontale(latitude);
  peintre.setPen(QPen(CouleursCarte::Equateur, 1));
  horizontale(0);
  return fond_;
}

// The track is drawn as separate segments one pixel wide, the line of the
// old 16-colour map: the raster engine strokes them six times faster than
// one long polyline 1.5 pixels wide that crosses itself. A point closer than
// 3/4 of a pixel to the last one kept is passed over.
void CarteTerre::dessinerTroncons(const Piste& piste, std::size_t debut, std::size_t fin) {
  constexpr double EcartMinCarre = 0.75 * 0.75;  // pixels squared
  QPainter peintre(&image_);
  peintre.setRenderHint(QPainter::Antialiasing);
  peintre.setPen(QPen(piste.trace.couleur, 1));
  const QSizeF taille = size();
  QVector<QLineF> segments;
  // The drawing goes on from the last point drawn.
  for (const auto& troncon : TronconsTrace(piste.trace.points, fin, debut > 0 ? debut - 1 : 0)) {
    QPointF garde = PointCarte(troncon.front(), taille);
    if (troncon.size() == 1) segments << QLineF(garde, garde);  // a lone point still shows
    for (std::size_t k = 1; k < troncon.size(); ++k) {
      const QPointF p = PointCarte(troncon[k], taille);
      const QPointF ecart = p - garde;
      if (k + 1 < troncon.size() && ecart.x() * ecart.x() + ecart.y() * ecart.y() < EcartMinCarre)
        continue;
      segments << QLineF(garde, p);
      garde = p;
    }
  }
  peintre.drawLines(segments);
}

void CarteTerre::setObservation(Observation observation) {
  observation_ = std::move(observation);
  update();
}

void CarteTerre::dessinerObservation(QPainter& peintre) const {
  const std::size_t dessines = nombreDessines();
  if (dessines == 0) return;
  const PointTrace& ici = points()[dessines - 1];
  const QSizeF taille = size();
  peintre.setRenderHint(QPainter::Antialiasing);
  if (observation_.jourPremierPoint) {
    // The night: the side of the terminator away from the subsolar point,
    // closed along the pole that is in it.
    const PointGeodesique soleil =
        PointSubsolaire(*observation_.jourPremierPoint + ici.temps / SecondesParJour);
    QPolygonF nuit;
    for (int l = -180; l <= 180; l += 2) {
      const double phi = LatitudeTerminateur(soleil, l / DegresParRadian) * DegresParRadian;
      nuit << PointCarte({double(l), phi}, taille);
    }
    const double pole = soleil.latitude >= 0 ? -90 : 90;
    nuit << PointCarte({180, pole}, taille) << PointCarte({-180, pole}, taille);
    peintre.setPen(Qt::NoPen);
    peintre.setBrush(CouleursCarte::Nuit);
    peintre.drawPolygon(nuit);
  }
  if (dessines <= observation_.empreintes.size() && observation_.empreintes[dessines - 1] > 0) {
    // The footprint's circle, parted where it crosses the 180-degree meridian.
    const auto cercle = CercleAuSol(ici.latitude / DegresParRadian, ici.longitude / DegresParRadian,
                                    observation_.empreintes[dessines - 1] / DegresParRadian, 180);
    peintre.setPen(QPen(CouleursCarte::Empreinte, 1));
    for (std::size_t k = 0; k < cercle.size(); ++k) {
      const auto& a = cercle[k];
      const auto& b = cercle[(k + 1) % cercle.size()];
      if (std::fabs(a.first - b.first) > 180) continue;
      peintre.drawLine(PointCarte({a.first, a.second}, taille),
                       PointCarte({b.first, b.second}, taille));
    }
  }
  if (observation_.station) {
    const QPointF p = PointCarte({observation_.station->x(), observation_.station->y()}, taille);
    peintre.setPen(QPen(Qt::white, 1));
    peintre.setBrush(CouleursCarte::Station);
    peintre.drawRect(QRectF(p.x() - 3.5, p.y() - 3.5, 7, 7));
  }
}

// A dark box in the top left corner, a line a track: a short stroke and the
// track's name, both in its colour.
void CarteTerre::dessinerLegende(QPainter& peintre) const {
  if (pistes_.size() < 2) return;
  const QFontMetrics mesure = fontMetrics();
  const int marge = 4, trait = 12, ligne = mesure.height();
  int largeur = 0;
  for (const Piste& piste : pistes_)
    largeur = std::max(largeur, mesure.horizontalAdvance(piste.trace.legende));
  const QRect boite(2, 2, 3 * marge + trait + largeur, 2 * marge + ligne * int(pistes_.size()));
  peintre.setRenderHint(QPainter::Antialiasing, false);
  peintre.setPen(Qt::NoPen);
  peintre.setBrush(QColor(0, 0, 0, 170));
  peintre.drawRect(boite);
  for (std::size_t k = 0; k < pistes_.size(); ++k) {
    const int haut = boite.top() + marge + ligne * int(k);
    peintre.setPen(QPen(pistes_[k].trace.couleur, 2));
    peintre.drawLine(boite.left() + marge, haut + ligne / 2, boite.left() + marge + trait,
                     haut + ligne / 2);
    peintre.drawText(QRect(boite.left() + 2 * marge + trait, haut, largeur, ligne),
                     Qt::AlignLeft | Qt::AlignVCenter, pistes_[k].trace.legende);
  }
}

void CarteTerre::paintEvent(QPaintEvent*) {
  const bool recule = std::ranges::any_of(
      pistes_, [](const Piste& piste) { return piste.dessines < piste.imageDessines; });
  if (image_.size() != size() || recule) {
    image_ = fond().copy();
    for (Piste& piste : pistes_) piste.imageDessines = 0;
    if (std::ranges::any_of(pistes_, [](const Piste& p) { return !p.trace.points.empty(); })) {
      QPainter peintre(&image_);
      const QSizeF taille = size();
      peintre.setPen(QPen(CouleursCarte::Bande, 1, Qt::DashLine));
      for (double latitude : {latitudeBande_, -latitudeBande_})
        peintre.drawLine(PointCarte({-180, latitude}, taille), PointCarte({180, latitude}, taille));
    }
  }
  for (Piste& piste : pistes_) {
    if (piste.dessines > piste.imageDessines) {
      dessinerTroncons(piste, piste.imageDessines, piste.dessines);
      piste.imageDessines = piste.dessines;
    }
  }
  QPainter peintre(this);
  peintre.drawImage(0, 0, image_);
  dessinerObservation(peintre);
  dessinerLegende(peintre);
}

CadreCarte::CadreCarte(QWidget* parent)
    : QWidget(parent),
      carte_(new CarteTerre(this)),
      haut_(EtiquetteBord("Latitude  90°", "bord_haut", this)),
      bas_(EtiquetteBord("Latitude  -90°", "bord_bas", this)),
      gauche_(EtiquetteBord("Longitude -180°", "bord_gauche", this)),
      droite_(EtiquetteBord("Longitude  180°", "bord_droit", this)) {
  setObjectName("Image1");
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize CadreCarte::sizeHint() const {
  return {LargeurCarte, HauteurCarte + haut_->height() + bas_->height()};
}

// The labels sit above the map (latitude 90, centred) and below it
// (longitude -180 at the left corner, latitude -90 centred, longitude 180 at
// the right corner).
void CadreCarte::resizeEvent(QResizeEvent*) {
  const int hautEtiquettes = haut_->height();
  const int basEtiquettes = bas_->height();
  const int hauteurLibre = std::max(1, height() - hautEtiquettes - basEtiquettes);
  int largeur = width();
  int hauteur = largeur * HauteurCarte / LargeurCarte;
  if (hauteur > hauteurLibre) {
    hauteur = hauteurLibre;
    largeur = hauteur * LargeurCarte / HauteurCarte;
  }
  const int gaucheCarte = (width() - largeur) / 2;
  const int hautCarte = hautEtiquettes + (hauteurLibre - hauteur) / 2;
  carte_->setGeometry(gaucheCarte, hautCarte, largeur, hauteur);
  const int sousCarte = hautCarte + hauteur;
  haut_->move(gaucheCarte + (largeur - haut_->width()) / 2, hautCarte - hautEtiquettes);
  bas_->move(gaucheCarte + (largeur - bas_->width()) / 2, sousCarte);
  gauche_->move(gaucheCarte, sousCarte);
  droite_->move(gaucheCarte + largeur - droite_->width(), sousCarte);
}

}  // namespace orbitale
