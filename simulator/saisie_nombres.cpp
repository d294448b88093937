#include "saisie_nombres.h"

#include <QLocale>
#include <cmath>

const QString MessageVirgule = " Tapez une virgule à la place d'un point";
const QString MessageNonNumerique = "Tapez une valeur numérique";
const QString MessagePeriodes = "Tapez une valeur numérique comprise entre 2 et 20";
const QString MessageDemiGrandAxe = "Tapez un demi grand axe positif";
const QString MessageExcentricite = "Tapez une excentricité comprise entre 0 et 1 (1 exclu)";

namespace {

QLocale LocaleFrancaise() {
  QLocale locale(QLocale::French, QLocale::France);
  locale.setNumberOptions(QLocale::RejectGroupSeparator | QLocale::OmitGroupSeparator);
  return locale;
}

}  // namespace

QString ControleReel(const QString& texte, double& valeur) {
  const QString nombre = texte.trimmed();
  if (nombre.contains('.')) return MessageVirgule;
  bool lu = false;
  valeur = LocaleFrancaise().toDouble(nombre, &lu);
  if (!lu || !std::isfinite(valeur)) return MessageNonNumerique;
  return {};
}

QString ControlePeriodes(const QString& texte, int& periodes) {
  double valeur = 0;
  if (QString message = ControleReel(texte, valeur); !message.isEmpty()) return message;
  if (valeur < PeriodesMin || valeur > PeriodesMax || valeur != std::floor(valeur))
    return MessagePeriodes;
  periodes = static_cast<int>(valeur);
  return {};
}

QString ControleDemiGrandAxe(const QString& texte, double& a) {
  if (QString message = ControleReel(texte, a); !message.isEmpty()) return message;
  return a > 0 ? QString() : MessageDemiGrandAxe;
}

QString ControleExcentricite(const QString& texte, double& e) {
  if (QString message = ControleReel(texte, e); !message.isEmpty()) return message;
  return (e >= 0 && e < 1) ? QString() : MessageExcentricite;
}

QString TexteReel(double valeur) {
  return LocaleFrancaise().toString(valeur, 'f', QLocale::FloatingPointShortest);
}

QString TexteArrondi(double valeur, int decimales) {
  // A value that rounds to zero is written 0, never "-0,00".
  if (std::abs(valeur) < 0.5 * std::pow(10.0, -decimales)) valeur = 0;
  return LocaleFrancaise().toString(valeur, 'f', decimales);
}
