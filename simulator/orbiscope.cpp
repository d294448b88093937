#include "simulator/orbiscope.h"

#include <QFile>

#include "console/fichier_elements.h"

#include "simulator/dialogues.h"
#include "simulator/form_saisie.h"
#include "simulator/form_satellite_reel.h"
#include "simulator/menu_principal.h"
#include "simulator/vue_trajectoires.h"

namespace orbitale {

namespace {

// The sample element sets the form opens with, found as satreel finds them;
// none when they are not installed.
QString ElementsExemple() {
  const QString chemin = QFile::decodeName(QByteArray::fromStdString(FichierExemple()));
  return QFile::exists(chemin) ? chemin : QString();
}

}  // namespace

Orbiscope::Orbiscope(std::unique_ptr<BibliothequeTempo> tempo, Dialogues& dialogues)
    : tempo_(std::move(tempo)),
      menu_(std::make_unique<MenuPrincipal>(dialogues)),
      saisie_(std::make_unique<FormSaisie>(*tempo_, dialogues)),
      satellite_(std::make_unique<FormSatelliteReel>(dialogues, ElementsExemple())),
      vue_(std::make_unique<VueTrajectoires>(dialogues)) {
  connect(menu_.get(), &MenuPrincipal::presetChoisi, this, &Orbiscope::montrerPreset);
  connect(menu_.get(), &MenuPrincipal::simulationPersonnelle, this, &Orbiscope::montrerSaisie);
  connect(menu_.get(), &MenuPrincipal::quitter, this, &Orbiscope::fin);
  connect(menu_.get(), &MenuPrincipal::satelliteReel, this, &Orbiscope::montrerFormSatelliteReel);
  connect(satellite_.get(), &FormSatelliteReel::traceDemandee, this,
          &Orbiscope::montrerSatelliteReel);
  connect(satellite_.get(), &FormSatelliteReel::retourMenu, this, &Orbiscope::montrerMenu);
  connect(saisie_.get(), &FormSaisie::simulationDemandee, this, &Orbiscope::montrerSimulation);
  connect(saisie_.get(), &FormSaisie::retourMenu, this, &Orbiscope::montrerMenu);
  connect(vue_.get(), &VueTrajectoires::simulationPersonnelle, this, &Orbiscope::montrerSaisie);
  connect(vue_.get(), &VueTrajectoires::retourMenu, this, &Orbiscope::montrerMenu);
  menu_->show();
}

Orbiscope::~Orbiscope() = default;

void Orbiscope::montrerPreset(int numero) {
  montrerSimulation(SimulationsPreetablies().at(std::size_t(numero)));
}

void Orbiscope::montrerSimulation(const Simulation& simulation) {
  vue_->montrer(simulation, CalculerTrace(simulation, *tempo_));
  menu_->hide();
  saisie_->hide();
  satellite_->hide();
  vue_->show();
  vue_->raise();
}

void Orbiscope::montrerFormSatelliteReel() {
  menu_->hide();
  vue_->hide();
  satellite_->show();
  satellite_->raise();
}

void Orbiscope::montrerSatelliteReel(const DemandeSatelliteReel& demande) {
  Simulation simulation;
  TraceCalculee trace;
  SimulationSatelliteReel(demande, simulation, trace);
  vue_->montrer(simulation, trace);
  menu_->hide();
  satellite_->hide();
  vue_->show();
  vue_->raise();
}

void Orbiscope::montrerSaisie() {
  menu_->hide();
  satellite_->hide();
  vue_->hide();
  saisie_->show();
  saisie_->raise();
}

void Orbiscope::montrerMenu() {
  saisie_->hide();
  satellite_->hide();
  vue_->hide();
  menu_->show();
  menu_->raise();
}

std::unique_ptr<Orbiscope> DemarrerOrbiscope(Dialogues& dialogues, const QStringList& candidats) {
  auto tempo = std::make_unique<BibliothequeTempo>();
  if (!tempo->charger(candidats)) {
    dialogues.message(nullptr, "Orbiscope", tempo->erreur(), Dialogues::Icone::Avertissement);
    return nullptr;
  }
  return std::make_unique<Orbiscope>(std::move(tempo), dialogues);
}

}  // namespace orbitale
