"""orbitale.lambert: each transfer found is flown from r1 with v1 by an
independent Kepler propagator (universal variable) and must reach r2 with
v2 after the time of flight; arrays give the bits of single problems."""

import math
import unittest

import numpy as np

import orbitale
from commun import desaligne


def stumpff(z):
    if z > 1e-8:
        s = math.sqrt(z)
        return (1 - math.cos(s)) / z, (s - math.sin(s)) / s**3
    if z < -1e-8:
        s = math.sqrt(-z)
        return (math.cosh(s) - 1) / -z, (math.sinh(s) - s) / s**3
    return 1 / 2 - z / 24, 1 / 6 - z / 120


def propager(r0, v0, duree, mu):
    """Position and velocity after `duree` on the conic through (r0, v0)."""
    r0, v0 = np.asarray(r0, float), np.asarray(v0, float)
    rn = np.linalg.norm(r0)
    vr = r0 @ v0 / rn
    alpha = 2 / rn - v0 @ v0 / mu
    rmu = math.sqrt(mu)
    chi = rmu * abs(alpha) * duree if alpha > 0 else rmu * duree / rn
    for _ in range(200):
        z = alpha * chi * chi
        c, s = stumpff(z)
        f = rn * vr / rmu * chi * chi * c + (1 - alpha * rn) * chi**3 * s + rn * chi - rmu * duree
        df = rn * vr / rmu * chi * (1 - z * s) + (1 - alpha * rn) * chi * chi * c + rn
        pas = f / df
        chi -= pas
        if abs(pas) < 1e-15 * max(1.0, abs(chi)):
            break
    z = alpha * chi * chi
    c, s = stumpff(z)
    f, g = 1 - chi * chi / rn * c, duree - chi**3 / rmu * s
    r = f * r0 + g * v0
    n = np.linalg.norm(r)
    fp, gp = rmu / (n * rn) * (alpha * chi**3 * s - chi), 1 - chi * chi / n * c
    return r, fp * r0 + gp * v0


def problemes(n, graine):
    """n problems with mu = 1: radii 0.5 to 2, times 0.5 to 40, N from 0 to 2."""
    g = np.random.default_rng(graine)
    r1 = g.normal(size=(n, 3))
    r1 *= (g.uniform(0.5, 2, n) / np.linalg.norm(r1, axis=1))[:, None]
    r2 = g.normal(size=(n, 3))
    r2 *= (g.uniform(0.5, 2, n) / np.linalg.norm(r2, axis=1))[:, None]
    return r1, r2, g.uniform(0.5, 40, n), g.integers(0, 3, n), g.random(n) < 0.5


class Lambert(unittest.TestCase):
    def assertArrive(self, r1, r2, duree, mu, v1, v2):
        r, v = propager(r1, v1, duree, mu)
        echelle = np.linalg.norm(r2)
        self.assertLess(np.linalg.norm(r - r2) / echelle, 1e-8)
        self.assertLess(np.linalg.norm(v - v2) / np.linalg.norm(v2), 1e-8)

    def test_les_transferts_arrivent(self):
        r1, r2, duree, n, retro = problemes(300, 23)
        for branche in ("gauche", "droite"):
            v1, v2, statut = orbitale.lambert(r1, r2, duree, 1.0, n, retro, branche)
            self.assertEqual((v1.shape, statut.shape, statut.dtype), ((300, 3), (300,), np.uint8))
            self.assertTrue(set(np.unique(statut)) <= {0, 3})  # 3: N too many for the time
            self.assertGreater(np.count_nonzero(statut == 0), 100)
            self.assertGreater(np.count_nonzero((statut == 0) & (n > 0)), 50)
            for k in np.flatnonzero(statut == 0):
                self.assertArrive(r1[k], r2[k], duree[k], 1.0, v1[k], v2[k])
                h = np.cross(r1[k], v1[k])
                self.assertEqual(h[2] < 0, bool(retro[k]))
            self.assertTrue(np.isnan(v1[statut != 0]).all())

    def test_terre_mars(self):
        # Earth on 1 August 2005 to Mars on 1 March 2006 around the Sun.
        jd, ja = orbitale.jour_j2000(2005, 8, 1), orbitale.jour_j2000(2006, 3, 1)
        mu = orbitale.MU_SOLEIL_TRANSFERT
        r1, vt = orbitale.etat_planete("terre", jd, mu)
        r2, _ = orbitale.etat_planete("mars", ja, mu)
        v1, v2 = orbitale.lambert(r1, r2, (ja - jd) * 86400, mu)
        self.assertArrive(r1, r2, (ja - jd) * 86400, mu, v1, v2)
        self.assertTrue(10 < np.sum((v1 - vt) ** 2) < 30)  # C3 of that window, km²/s²

    def test_tableaux_comme_un_par_un(self):
        r1, r2, duree, n, retro = problemes(40, 5)
        v1, v2, statut = orbitale.lambert(r1, r2, duree, 1.0, n, retro)
        for k in np.flatnonzero(statut == 0):
            a, b = orbitale.lambert(r1[k], r2[k], duree[k], 1.0, int(n[k]), bool(retro[k]))
            np.testing.assert_array_equal(a, v1[k])
            np.testing.assert_array_equal(b, v2[k])

    def test_grand_tableau_par_morceaux(self):
        # Many problems go by pieces over the threads: each row its own
        # answer, the same bits as in a small array, in any order.
        r1, r2, duree, n, retro = problemes(5000, 11)
        v1, v2, statut = orbitale.lambert(r1, r2, duree, 1.0, n, retro)
        ordre = np.random.default_rng(3).permutation(5000)
        w1, w2, t = orbitale.lambert(r1[ordre], r2[ordre], duree[ordre], 1.0, n[ordre],
                                     retro[ordre])
        np.testing.assert_array_equal(t, statut[ordre])
        np.testing.assert_array_equal(w1, v1[ordre])
        for k in range(0, 5000, 700):
            a, b, c = orbitale.lambert(r1[k:k + 9], r2[k:k + 9], duree[k:k + 9], 1.0, n[k:k + 9],
                                       retro[k:k + 9])
            np.testing.assert_array_equal(c, statut[k:k + 9])
            np.testing.assert_array_equal(b, v2[k:k + 9])
        self.assertGreater(np.count_nonzero(statut == 0), 1000)

    def test_tableaux_desalignes(self):
        r1, r2, duree, n, retro = problemes(10, 7)
        attendu = orbitale.lambert(r1, r2, duree, 1.0, n, retro)
        for a, b in zip(orbitale.lambert(desaligne(r1), desaligne(r2), desaligne(duree), 1.0, n,
                                         retro), attendu):
            np.testing.assert_array_equal(a, b)

    def test_diffusion(self):
        # One departure, a grid of arrivals and times.
        r2 = np.array([[[0.0, 1.0, 0.0], [0.0, 1.5, 0.2]]] * 3)
        v1, v2, statut = orbitale.lambert([1.0, 0, 0], r2, np.array([1.0, 2.0, 3.0])[:, None], 1.0)
        self.assertEqual((v1.shape, statut.shape), ((3, 2, 3), (3, 2)))
        a, _ = orbitale.lambert([1.0, 0, 0], r2[2, 1], 3.0, 1.0)
        np.testing.assert_array_equal(a, v1[2, 1])

    def test_statuts(self):
        cas = [  # r1, r2, duree, revolutions, status
            ([1, 0, 0], [0, 1, 0], 1.0, 0, 0),
            ([1, 0, 0], [0, 1, 0], 0.1, 3, 3),  # too short for 3 revolutions
            ([1, 0, 0], [-2, 0, 0], 1.0, 0, 4),  # aligned with the centre
            ([1, 0, 0], [0, 1, 0], -1.0, 0, 6),  # invalid input
            ([0, 0, 0], [0, 1, 0], 1.0, 0, 6),
            ([1, 0, 0], [0, 1, 0], float("nan"), 0, 6),
        ]
        r1, r2, duree, n, attendu = (np.array(c, dtype=float) for c in zip(*cas))
        _, _, statut = orbitale.lambert(r1, r2, duree, 1.0, n.astype(int))
        np.testing.assert_array_equal(statut, attendu)
        for r1_, r2_, duree_, n_, code in cas[1:]:
            with self.assertRaises(ValueError) as contexte:
                orbitale.lambert(r1_, r2_, duree_, 1.0, n_)
            self.assertIn(orbitale.VERDICTS[code], str(contexte.exception))

    def test_arguments_refuses(self):
        for appel in (lambda: orbitale.lambert([1, 0], [0, 1], 1.0, 1.0),
                      lambda: orbitale.lambert([1, 0, 0], [0, 1, 0], 1.0, 1.0, branche="haute")):
            self.assertRaises(ValueError, appel)


if __name__ == "__main__":
    unittest.main()
