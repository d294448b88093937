"""orbitale.Satrec and SatrecArray beside Debian's python3-sgp4 (pure Python,
the 2006 revision): same attributes, same error codes, same states within
the rounding of two implementations of one theory."""

import pickle
import unittest

import numpy as np
from sgp4.api import Satrec as SatrecSgp4, SatrecArray as SatrecArraySgp4, WGS72

import orbitale
from commun import CATALOGUE_979, comme_le_scalaire, desaligne, jeux_verification, lignes_catalogue

# Position and velocity agreement with python-sgp4 (km, km/s). Measured:
# 4.1e-6 km and 1.7e-9 km/s on the verification set.
TOLERANCE_R = 1e-5
TOLERANCE_V = 1e-8

ATTRIBUTS_EXACTS = ["satnum", "epochyr", "jdsatepoch", "method", "elnum", "revnum", "ephtype",
                    "classification", "intldesg", "error"]
ATTRIBUTS_REELS = ["epochdays", "jdsatepochF", "bstar", "inclo", "nodeo", "ecco", "argpo", "mo",
                   "no_kozai", "ndot", "nddot", "no_unkozai", "a", "alta", "altp", "mdot",
                   "nodedot", "argpdot", "cc1", "cc4", "cc5", "d2", "d3", "d4", "t2cof",
                   "radiusearthkm", "mu", "xke", "tumin", "j2", "j3", "j4"]
# Those that python-sgp4 rewrites at each deep-space propagation (from the
# perturbed inclination): compared for near-Earth sets only.
ATTRIBUTS_PROCHES = ["xlcof", "aycof", "x7thm1"]

# The verification sets whose initialization fails: python-sgp4 goes on
# propagating them (and finds other codes later), the suite keeps the code of
# the epoch for every time.
REFUSES_A_L_EPOQUE = {33334}


def ecarts(r1, v1, r2, v2):
    return np.max(np.abs(np.subtract(r1, r2))), np.max(np.abs(np.subtract(v1, v2)))


class JeuxDeVerification(unittest.TestCase):
    def test_attributs(self):
        for l1, l2, *_ in jeux_verification():
            nous, eux = orbitale.Satrec.twoline2rv(l1, l2, WGS72), SatrecSgp4.twoline2rv(l1, l2)
            for nom in ATTRIBUTS_EXACTS:
                self.assertEqual(getattr(nous, nom), getattr(eux, nom), (eux.satnum, nom))
            for nom in ATTRIBUTS_REELS + (ATTRIBUTS_PROCHES if eux.method == "n" else []):
                attendu = getattr(eux, nom)
                self.assertAlmostEqual(getattr(nous, nom), attendu, delta=1e-14 * max(abs(attendu), 1.0),
                                       msg=(eux.satnum, nom))
            # python-sgp4 takes the sidereal angle of the epoch summed in one
            # double; the suite keeps the day and its fraction apart.
            self.assertAlmostEqual(nous.gsto, eux.gsto, delta=5e-9)

    def test_etats_et_codes(self):
        for l1, l2, debut, fin, pas in jeux_verification():
            nous, eux = orbitale.Satrec.twoline2rv(l1, l2), SatrecSgp4.twoline2rv(l1, l2)
            for t in np.arange(debut, fin + 1e-9, pas):
                e1, r1, v1 = nous.sgp4_tsince(t)
                e2, r2, v2 = eux.sgp4_tsince(t)
                if eux.satnum in REFUSES_A_L_EPOQUE:
                    self.assertNotEqual(e1, 0)
                    self.assertTrue(np.isnan(r1).all())
                    continue
                self.assertEqual(e1, e2, (eux.satnum, t))
                self.assertEqual(nous.error, e1)
                if e1 in (0, 6):
                    dr, dv = ecarts(r1, v1, r2, v2)
                    self.assertLess(dr, TOLERANCE_R, (eux.satnum, t))
                    self.assertLess(dv, TOLERANCE_V, (eux.satnum, t))
                else:
                    self.assertTrue(np.isnan(r1).all() and np.isnan(v1).all())

    def test_dates_juliennes(self):
        # sgp4(jd, fr) forms the minutes from the epoch as python-sgp4 does.
        for l1, l2, *_ in jeux_verification():
            nous, eux = orbitale.Satrec.twoline2rv(l1, l2), SatrecSgp4.twoline2rv(l1, l2)
            for jd, fr in ((eux.jdsatepoch, eux.jdsatepochF), (eux.jdsatepoch + 1, 0.3)):
                e1, r1, v1 = nous.sgp4(jd, fr)
                e2, r2, v2 = eux.sgp4(jd, fr)
                if e1 == e2 == 0:
                    self.assertLess(ecarts(r1, v1, r2, v2)[0], TOLERANCE_R)

    def test_sgp4init(self):
        # The same elements through sgp4init, on both sides.
        for l1, l2, *_ in jeux_verification():
            eux = SatrecSgp4.twoline2rv(l1, l2)
            epoque = eux.jdsatepoch - 2433281.5 + eux.jdsatepochF
            champs = (WGS72, "i", eux.satnum, epoque, eux.bstar, eux.ndot, eux.nddot, eux.ecco,
                      eux.argpo, eux.inclo, eux.mo, eux.no_kozai, eux.nodeo)
            nous, lui = orbitale.Satrec(), SatrecSgp4()
            nous.sgp4init(*champs)
            lui.sgp4init(*champs)
            self.assertEqual((nous.satnum, nous.method, nous.error), (lui.satnum, lui.method,
                                                                      lui.error))
            self.assertAlmostEqual(nous.epochdays, lui.epochdays, delta=1e-9)
            self.assertEqual(nous.epochyr, lui.epochyr % 100)
            for t in (0.0, 360.0, 1440.0):
                e1, r1, v1 = nous.sgp4_tsince(t)
                e2, r2, v2 = lui.sgp4_tsince(t)
                if eux.satnum not in REFUSES_A_L_EPOQUE:
                    self.assertEqual(e1, e2)
                if e1 == e2 == 0:
                    self.assertLess(ecarts(r1, v1, r2, v2)[0], TOLERANCE_R)


class Catalogue979(unittest.TestCase):
    """The 979 sets of a real catalogue (828 near-Earth, 151 deep-space), over
    a day from ten days after their epochs."""

    @classmethod
    def setUpClass(cls):
        cls.paires = lignes_catalogue(CATALOGUE_979)
        # Each instant its own Julian day, not in order: the grid takes them
        # one by one.
        cls.jd = 2458150.5 + np.arange(25) % 3 - 1.0
        cls.fr = np.linspace(0.0, 1.0, 25)

    def test_satrecarray_comme_sgp4(self):
        nous = orbitale.SatrecArray([orbitale.Satrec.twoline2rv(*p) for p in self.paires])
        eux = SatrecArraySgp4([SatrecSgp4.twoline2rv(*p) for p in self.paires])
        e1, r1, v1 = nous.sgp4(self.jd, self.fr)
        e2, r2, v2 = eux.sgp4(self.jd, self.fr)
        self.assertEqual(len(nous), 979)
        self.assertEqual((e1.shape, r1.shape, v1.shape), ((979, 25), (979, 25, 3), (979, 25, 3)))
        self.assertEqual(e1.dtype, np.uint8)
        np.testing.assert_array_equal(e1, e2)
        self.assertGreater(np.count_nonzero(e1), 0)  # the catalogue holds decayed sets
        bons = (e1 == 0) | (e1 == 6)
        self.assertLess(np.max(np.abs(r1 - r2)[bons]), TOLERANCE_R)
        self.assertLess(np.max(np.abs(v1 - v2)[bons]), TOLERANCE_V)
        self.assertTrue(np.isnan(r1[~bons]).all())

    def test_lot_comme_un_par_un(self):
        # The batch over the SIMD lanes and the cores gives the codes of one
        # satellite at a time and its states within the batch's round-off,
        # with sgp4_array and against successive sgp4 calls (the deep-space
        # integrator carried from call to call).
        satellites = orbitale.Catalogue.depuis_fichier(CATALOGUE_979).satrecs()
        choisis = list(range(0, 979, 37)) + [k for k, s in enumerate(satellites)
                                              if s.method == "d"][:10]
        e, r, v = orbitale.SatrecArray(satellites).sgp4(self.jd, self.fr)
        # A few satellites take sgp4_array's path (their instants in the
        # lanes), many the grid's: a satellite's states do not depend on its
        # companions, nor on the path.
        peu = orbitale.SatrecArray([satellites[i] for i in choisis]).sgp4(self.jd, self.fr)
        for j, i in enumerate(choisis):
            seul = satellites[i].sgp4_array(self.jd, self.fr)
            for a, b, c in zip(seul, peu, (e, r, v)):
                np.testing.assert_array_equal(a, b[j])
                np.testing.assert_array_equal(a, c[i])
            un_par_un = [satellites[i].sgp4(self.jd[k], self.fr[k]) for k in range(len(self.jd))]
            comme_le_scalaire((e[i], r[i], v[i]),
                              (np.array([u[0] for u in un_par_un]),
                               np.array([u[1] for u in un_par_un]),
                               np.array([u[2] for u in un_par_un])))


class Interface(unittest.TestCase):
    def setUp(self):
        self.l1, self.l2 = lignes_catalogue(CATALOGUE_979)[0]
        self.sat = orbitale.Satrec.twoline2rv(self.l1, self.l2)

    def test_formes(self):
        e, r, v = self.sat.sgp4_array(np.array([2458150.5, 2458151.5]), np.array([0.25, 0.5]))
        self.assertEqual((e.shape, r.shape, v.shape, e.dtype), ((2,), (2, 3), (2, 3), np.uint8))
        e, r, v = self.sat.sgp4(2458150.5, 0.25)
        self.assertIsInstance(e, int)
        self.assertEqual((len(r), len(v)), (3, 3))
        e, r, v = orbitale.SatrecArray([]).sgp4(np.zeros(4), np.zeros(4))
        self.assertEqual((e.shape, r.shape), ((0, 4), (0, 4, 3)))

    def test_tableaux_desalignes(self):
        # Dates in buffers off their alignment (as Dask hands them over)
        # give the same states.
        jd, fr = np.full(5, 2458150.5), np.linspace(0, 1, 5)
        attendu = orbitale.SatrecArray([self.sat]).sgp4(jd, fr)
        for a, b in zip(orbitale.SatrecArray([self.sat]).sgp4(desaligne(jd), desaligne(fr)),
                        attendu):
            np.testing.assert_array_equal(a, b)
        np.testing.assert_array_equal(self.sat.sgp4_array(desaligne(jd), fr)[1], attendu[1][0])

    def test_pickle(self):
        copie = pickle.loads(pickle.dumps(self.sat))
        for t in (0.0, 1000.0):
            self.assertEqual(copie.sgp4_tsince(t), self.sat.sgp4_tsince(t))
        self.assertEqual((copie.satnum, copie.intldesg, copie.epochdays),
                         (self.sat.satnum, self.sat.intldesg, self.sat.epochdays))

    def test_instant_hors_du_siecle(self):
        e, r, v = self.sat.sgp4_tsince(1e8)
        self.assertEqual(e, 7)
        self.assertTrue(np.isnan(r).all())
        self.assertIn("100 ans", self.sat.error_message)

    def test_erreurs_en_francais(self):
        cas = [
            (ValueError, "WGS-72", lambda: orbitale.Satrec.twoline2rv(self.l1, self.l2,
                                                                     orbitale.WGS84)),
            (ValueError, "illisibles", lambda: orbitale.Satrec.twoline2rv(self.l1, "2 xx")),
            (ValueError, "mode", lambda: orbitale.Satrec().sgp4init(
                WGS72, "a", 5, 18441.78, 2.8e-5, 0, 0, 0.18, 5.79, 0.6, 0.33, 0.047, 6.08)),
            (ValueError, "sans éléments", lambda: orbitale.Satrec().sgp4_tsince(0.0)),
            (ValueError, "même longueur", lambda: self.sat.sgp4_array(np.zeros(3), np.zeros(2))),
            (ValueError, "une dimension", lambda: orbitale.SatrecArray([self.sat]).sgp4(
                np.zeros((2, 2)), np.zeros((2, 2)))),
            (TypeError, "Satrec", lambda: orbitale.SatrecArray([None])),
        ]
        for exception, texte, appel in cas:
            with self.assertRaises(exception, msg=texte) as contexte:
                appel()
            self.assertIn(texte, str(contexte.exception))

    def test_sommes_de_controle_ignorees(self):
        # As python-sgp4, twoline2rv reads a line whose checksum is wrong.
        faux = self.l1[:68] + str((int(self.l1[68]) + 1) % 10)
        self.assertEqual(orbitale.Satrec.twoline2rv(faux, self.l2).sgp4_tsince(10.0),
                         self.sat.sgp4_tsince(10.0))


if __name__ == "__main__":
    unittest.main()
