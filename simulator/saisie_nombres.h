// Checks of the numbers typed in the entry form. Numbers are typed with a
// decimal comma ("0,52"); each check answers the message to show, or an
// empty text when the entry is accepted.
#pragma once

#include <QString>

extern const QString MessageVirgule;       // a point was typed
extern const QString MessageNonNumerique;  // not a number
extern const QString MessagePeriodes;      // number of periods outside 2 to 20
extern const QString MessageDemiGrandAxe;  // semi-major axis not positive
extern const QString MessageExcentricite;  // eccentricity outside [0, 1)

inline constexpr int PeriodesMin = 2;
inline constexpr int PeriodesMax = 20;

// A real typed with a decimal comma, an optional sign and exponent.
QString ControleReel(const QString& texte, double& valeur);
// The number of periods: a whole number from 2 to 20.
QString ControlePeriodes(const QString& texte, int& periodes);
// The semi-major axis (km) must be positive and the eccentricity from 0 to 1,
// 1 excluded, for the orbit to be an ellipse.
QString ControleDemiGrandAxe(const QString& texte, double& a);
QString ControleExcentricite(const QString& texte, double& e);

// A real written with a decimal comma and no useless zeros ("0,52", "26500").
QString TexteReel(double valeur);
// A real rounded to `decimales` places, with a decimal comma ("-1508,83238").
QString TexteArrondi(double valeur, int decimales);
