"""What the Python tests share: where the data are, and the verification set
of the 2006 SGP4 revision as Debian's python3-sgp4 ships it."""

import os

import numpy as np

SOURCES = os.environ.get("SUITE_SOURCES",
                         os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
DONNEES = os.path.join(SOURCES, "data")
CATALOGUE_979 = os.path.join(DONNEES, "catalogue-979.tle")
EXEMPLE = os.path.join(DONNEES, "satellites-exemple.tle")
SGP4_DEBIAN = "/usr/lib/python3/dist-packages/sgp4"


def jeux_verification():
    """(ligne 1, ligne 2, début, fin, pas en minutes) de chaque jeu du fichier
    de vérification ; ses lignes 2 portent les instants après la colonne 69."""
    with open(os.path.join(SGP4_DEBIAN, "SGP4-VER.TLE")) as fichier:
        lignes = [l.rstrip("\n") for l in fichier if l[:2] in ("1 ", "2 ")]
    for l1, l2 in zip(lignes[::2], lignes[1::2]):
        debut, fin, pas = map(float, l2[69:].split())
        yield l1, l2[:69], debut, fin, pas


def lignes_catalogue(chemin):
    """Les paires (ligne 1, ligne 2) d'un fichier de trois lignes par jeu."""
    with open(chemin) as fichier:
        lignes = [l.rstrip("\n") for l in fichier if l.strip()]
    return [(lignes[k + 1], lignes[k + 2]) for k in range(0, len(lignes), 3)]


def desaligne(tableau):
    """A copy of a float64 array whose elements sit one byte off their
    alignment, as some unpickled buffers do."""
    tableau = np.ascontiguousarray(tableau, dtype=np.float64)
    octets = np.zeros(tableau.nbytes + 1, dtype=np.uint8)
    copie = octets[1:].view(np.float64).reshape(tableau.shape)
    copie[...] = tableau
    assert not copie.flags.aligned
    return copie


def reference(*arguments):
    """The rows the C++ side gives (tests/python/reference.cpp), as float64
    arrays read from their hexadecimal floats, bit for bit."""
    import subprocess
    sortie = subprocess.run([os.environ["SUITE_REFERENCE"], *map(str, arguments)],
                            check=True, capture_output=True, text=True).stdout
    return np.array([[float.fromhex(x) for x in ligne.split()] for ligne in sortie.splitlines()])


def identiques(tableau, lignes):
    """Every field of a structured array equals the C++ columns in order,
    bit for bit (NaN where NaN)."""
    assert len(tableau) == len(lignes)
    for k, nom in enumerate(tableau.dtype.names):
        np.testing.assert_array_equal(tableau[nom].astype(np.float64), lignes[:, k], err_msg=nom)


# The batch propagator (SatrecArray) against the scalar one (Satrec): the
# same status codes, the states within these (km, km/s), NaN alike: the
# round-off of the batch's sines and cosines.
LOT_R = 1e-9
LOT_V = 1e-12


def comme_le_scalaire(lot, scalaire):
    (e1, r1, v1), (e2, r2, v2) = lot, scalaire
    np.testing.assert_array_equal(e1, e2)
    np.testing.assert_allclose(r1, r2, rtol=0, atol=LOT_R)
    np.testing.assert_allclose(v1, v2, rtol=0, atol=LOT_V)
