#!/usr/bin/env python3
"""Golden values of the planet model, computed apart from the C++ code.

The coefficient tables below were typed again from the model's description
(mean elements as cubic polynomials of t in Julian millennia from J2000, the
long-period terms of the giant planets), not copied from planets/. The same
algorithm is then run in Python: date texts to J2000 days, mean elements,
periodic terms, ten substitutions of Kepler's equation from E = 0, the next
perihelion passage, and the state vector from the elements.

Run once; its output, planetes_dorees.inc, is committed beside it and read by
planetes_dorees_test.cpp:

    python3 tests/planets/planetes_dorees.py > tests/planets/planetes_dorees.inc
"""
import math

PI = 3.14159265359        # pi as the suite's 48-bit real holds it
DEUX_PI = 6.28318530718
UA = 149597893.0          # km
MU = 1.3272e11            # km^3/s^2, the Sun as ephemeri gives it

# planet, element, c0, c1, c2, c3 (lambda in radians, the others unitless)
TABLE = """
Mercure  λ  4.402608842   26088.14707    0.0005305219     3.098e-07
Mercure  k  0.044660598   -0.054483487   -0.001806305     0.000663185
Mercure  h  0.200723314   0.012331538    -0.007334087     -0.000185002
Mercure  q  0.040615634   -0.009342389   -0.000919439     6.5185e-05
Mercure  p  0.045635505   0.008527127    -0.000955462     -6.7142e-05
Vénus    λ  3.176146696   10213.52942    0.00054210556    2.535e-07
Vénus    k  -0.004492821  0.000923135    0.000225036      -1.441e-06
Vénus    h  0.005066847   -0.001456941   -4.8477e-05      2.2573e-05
Vénus    q  0.006824101   0.004512949    0.00011843       1.7766e-05
Vénus    p  0.028822858   0.001158456    -0.000349720171  8.779e-06
Terre    λ  1.753470314   6283.319663    0.00053001819    3.69e-07
Terre    k  -0.003740816  -0.004793106   0.000281128      7.3831e-05
Terre    h  0.016284477   -0.001532379   0.000720171      3.2299e-05
Terre    q  0             0              0                0
Terre    p  0             0              0                0
Mars     λ  6.203480913   3340.856278    0.0005427484     2.66e-07
Mars     k  0.085365603   0.013005053    0.004287376      -0.000259837
Mars     h  -0.037899732  0.02706276     0.002245677      -0.000451825
Mars     q  0.010470426   -0.001689431   -8.2811e-05      3.613e-06
Mars     p  0.012284493   0.001371039    -0.000107356     -2.604e-06
Jupiter  λ  0.5995464972  529.9348075    0.00039049899    4.37e-07
Jupiter  k  0.046985721   -0.001796949   -0.002042137     -4.0262e-05
Jupiter  h  0.012003857   0.013628604    4.2602e-05       -0.000210827
Jupiter  q  -0.002065611  -0.001905724   0.000108273      8.934e-06
Jupiter  p  0.011183772   -0.000839731   -0.000159489     7.916e-06
Saturne  λ  0.8740167563  213.5429562    0.00090673442    -5.57e-08
Saturne  k  -0.002960036  -0.018813138   0.001283285      0.000384811
Saturne  h  0.055429643   -0.004477771   -0.003261143     0.000200072
Saturne  q  -0.008717474  -0.002914183   0.000157351      1.2382e-05
Saturne  p  0.019891473   -0.001633044   -0.000223323     1.1193e-05
Uranus   λ  5.481293871   75.02543114    0.00053117108    4.52e-07
Uranus   k  -0.045951324  -0.001191266   0.001544939      1.1213e-05
Uranus   h  0.005637913   -0.011954073   -0.000135566     0.000132033
Uranus   q  0.001859151   0.00057132     -1.9753e-05      -1.193e-06
Uranus   p  0.00648617    0.000234059    1.066e-05        -1.193e-06
Neptune  λ  5.311886286   38.37687716    0.00053976537    6.89e-07
Neptune  k  0.005999776   -0.0016233178  -0.000202253     1.4843e-05
Neptune  h  0.006692424   0.001541238    -0.000192797     -1.8028e-05
Neptune  q  -0.010291478  -0.001674318   0.000305826      5.675e-06
Neptune  p  0.01151684    -0.002585402   -0.000118272     2.3739e-05
"""

NOMS = ["Mercure", "Vénus", "Terre", "Mars", "Jupiter", "Saturne", "Uranus", "Neptune"]


def lire_table():
    coef = {}
    for ligne in TABLE.strip().splitlines():
        nom, element, *c = ligne.split()
        coef[(nom, element)] = [float(x) for x in c]
    return coef


COEF = lire_table()


def polynome(c, t):
    return c[0] + t * (c[1] + t * (c[2] + t * c[3]))


# Perturbation argument X (radians) of the giant planets.
def argument_x(nom, t):
    if nom in ("Jupiter", "Saturne"):
        return (7.3738 * t) + 3.08686
    return (1.4853 * t) + 5.1066


# Semi-major axis (AU), eccentricity, periodic term of the longitude of
# perihelion (before the division by e) and of the mean longitude, each added
# left to right.
def demi_grand_axe(nom, t, X):
    s, c = math.sin(X), math.cos(X)
    return {
        "Mercure": lambda: 0.38709830982,
        "Vénus": lambda: 0.72332981996,
        "Terre": lambda: 1.00000101778,
        "Mars": lambda: 1.52367934191,
        "Jupiter": lambda: 5.20260319132 + 1.91323e-06 * t + 4.6e-06 * c,
        "Saturne": lambda: 9.55488820573 + 8.5e-07 * s + 5.12e-05 * c,
        "Uranus": lambda: 19.21844606177 - 3.16e-07 * t - 6.7e-05 * c,
        "Neptune": lambda: 30.11038686943 - 1.66e-06 * t - 1.43e-05 * s + 0.000143 * c,
    }[nom]()


def excentricite(nom, e0, X):
    s, c, c2 = math.sin(X), math.cos(X), math.cos(2 * X)
    return {
        "Jupiter": lambda: e0 + 6.3e-06 * s + 2.25e-06 * c,
        "Saturne": lambda: e0 - 1.38e-05 * s + 2.34e-05 * c,
        "Uranus": lambda: e0 - 5.9e-06 * s + 3.7e-05 * c,
        "Neptune": lambda: e0 + 7.7e-06 * s + 7.4e-06 * c - 0.000105 * c2,
    }.get(nom, lambda: e0)()


def terme_perihelie(nom, X):
    s, c, s2, c2 = math.sin(X), math.cos(X), math.sin(2 * X), math.cos(2 * X)
    return {
        "Jupiter": lambda: 0.000122 * s - 0.000349 * c,
        "Saturne": lambda: 0.001361 * s + 0.000803 * c,
        "Uranus": lambda: 0.0021 * s + 0.000388 * c + 0.000105 * s2,
        "Neptune": lambda: 0.000419 * s - 0.000436 * c + 0.000105 * s2 - 0.000105 * c2,
    }[nom]()


def longitude_moyenne(nom, l0, X):
    s, c, s2 = math.sin(X), math.cos(X), math.sin(2 * X)
    return {
        "Jupiter": lambda: l0 + 0.00578 * s,
        "Saturne": lambda: l0 - 0.01421 * s - 0.000192 * c + 0.000139 * s2,
        "Uranus": lambda: l0 + 0.01508 * s + 0.00143 * c + 0.000628 * s2,
        "Neptune": lambda: l0 - 0.010343 * s - 0.000979 * c - 0.000424 * s2,
    }.get(nom, lambda: l0)()


def entier(texte):
    """A field converted as a decimal integer; anything else counts as 0."""
    try:
        return int(texte)
    except ValueError:
        return 0


def jours_j2000(date, heure):
    """J2000 day of the texts DDMMYYYY and HHMMSS (every fourth year leap)."""
    avant_mois = [0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334]
    cycle = [0, 0.75, 0.5, 0.25]
    jour, mois, an = entier(date[0:2]), entier(date[2:4]), entier(date[4:8])
    h, mn, s = entier(heure[0:2]), entier(heure[2:4]), entier(heure[4:6])
    q = an % 4
    j = jour + (1 if q == 0 and mois >= 3 else 0)
    j = j + avant_mois[mois - 1]
    t = ((h + mn / 60) + s / 3600) / 24
    return (((365.25 * (an - 2000)) + j) - 1.5) + t + cycle[q]


def quadrant(x, y):
    a = math.atan(y / x)
    if x < 0 and y != 0:
        a = a + PI
    elif x > 0 and y < 0:
        a = a + DEUX_PI
    return a


def planete(nom, date, heure):
    d = jours_j2000(date, heure)
    t = d / 365250
    lam, k, h, q, p = (polynome(COEF[(nom, x)], t) for x in ("λ", "k", "h", "q", "p"))
    geante = nom in ("Jupiter", "Saturne", "Uranus", "Neptune")
    X = argument_x(nom, t) if geante else 0.0

    a = demi_grand_axe(nom, t, X) * UA
    e = excentricite(nom, math.sqrt(k * k + h * h), X)
    s = q * q + p * p
    i = 2 * math.atan(math.sqrt(s / (1 - s)))
    varpi = math.atan(h / k)
    if k < 0:
        varpi = varpi + PI
    if geante:
        varpi = varpi + terme_perihelie(nom, X) / e
    if nom == "Terre":
        W, w = 0.0, varpi
    else:
        W = quadrant(q, p)
        w = varpi - W
        if w < 0:
            w = w + DEUX_PI

    lam = longitude_moyenne(nom, lam, X)
    D = lam - varpi
    M = D - DEUX_PI * math.trunc(D / 2 / PI)
    if M < 0:
        M = M + DEUX_PI
    E = 0.0
    for _ in range(10):
        E = M + e * math.sin(E)
    tp = d + a * math.sqrt(a / MU) * ((DEUX_PI - E) + e * math.sin(E)) / 86400

    # Perifocal unit vectors P (to perihelion) and Q, then r and v.
    cw, sw, cW, sW, ci, si = (math.cos(w), math.sin(w), math.cos(W), math.sin(W),
                              math.cos(i), math.sin(i))
    P = (cw * cW - sw * ci * sW, cw * sW + sw * ci * cW, sw * si)
    Q = (-sw * cW - cw * ci * sW, -sw * sW + cw * ci * cW, cw * si)
    racine = math.sqrt(1 - e * e)
    rho = (1 - e * math.cos(E)) * a
    u = [-math.sin(E) * P[n] + racine * math.cos(E) * Q[n] for n in range(3)]
    v = [math.sqrt(MU * a) / rho * u[n] for n in range(3)]
    r = [a * ((math.cos(E) - e) * P[n] + racine * math.sin(E) * Q[n]) for n in range(3)]
    return [a, e, i, w, W, E, tp] + r + v


# Far from J2000, where a wrong rate or a wrong long-period term shows most.
DATES = [("17031901", "064500"), ("09111950", "235959"),
         ("15072050", "031500"), ("31122099", "180000")]


def main():
    print("// Written by planetes_dorees.py (in this folder); do not edit.")
    print("// planet, date, hour, a (km), e, i, w, W, fi (rad), tp (J2000 day),")
    print("// r (km), v (km/s); mu = 1.3272e11 km^3/s^2, Kepler started from fi = 0.")
    for numero, nom in enumerate(NOMS, start=1):
        for date, heure in DATES:
            valeurs = ", ".join(f"{x:.17g}" for x in planete(nom, date, heure))
            print(f'{{{numero}, "{date}", "{heure}", {{{valeurs}}}}},')


if __name__ == "__main__":
    main()
