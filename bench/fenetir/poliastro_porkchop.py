#!/usr/bin/env python3
"""fenetir's launch-window grid beside poliastro's PorkchopPlotter, in one run.

Both compute the Earth to Mars grid of 2005 on 60 departure dates from
30 April to 7 October 2005 and 60 arrival dates from 16 November 2005 to
21 December 2006. The script times poliastro's PorkchopPlotter.porkchop()
(the whole call, as a user makes it, with the matplotlib Agg backend), runs
fenetir's benchmarks of the same grid (one and two threads, with and without
the planet states), and prints the time of a cell for each and their ratio,
then the least C3 each finds.

poliastro (Debian python3-poliastro) is a reference for this bench only; the
script installs it when it is missing.

Usage: bench/fenetir/poliastro_porkchop.py [--sans-poliastro]
"""
import argparse
import json
import os
import subprocess
import sys
import time
from pathlib import Path

RACINE = Path(__file__).resolve().parents[2]
BENCH = RACINE / "build" / "bench" / "bin" / "fenetir_bench"
SYSTEME_PYTHON = "/usr/bin/python3"
CELLULES = 60 * 60


def assure_poliastro():
    """Imports poliastro, from the system's Python or after installing it."""
    try:
        import poliastro  # noqa: F401
        return
    except ImportError:
        pass
    if os.path.realpath(sys.executable) != os.path.realpath(SYSTEME_PYTHON) and \
            os.path.exists(SYSTEME_PYTHON) and not os.environ.get("FENETIR_BENCH_REEXEC"):
        # Debian's package lives in the system interpreter's dist-packages.
        os.environ["FENETIR_BENCH_REEXEC"] = "1"
        os.execv(SYSTEME_PYTHON, [SYSTEME_PYTHON, *sys.argv])
    print("python3-poliastro manque : installation", file=sys.stderr)
    commande = ["flock", "/tmp/apt.lock", "apt-get", "install", "-y", "python3-poliastro"]
    if os.geteuid() != 0:
        commande = ["sudo"] + commande
    subprocess.run(commande, check=True)
    if os.path.realpath(sys.executable) != os.path.realpath(SYSTEME_PYTHON):
        os.execv(SYSTEME_PYTHON, [SYSTEME_PYTHON, *sys.argv])


def assure_bench():
    if not (RACINE / "build" / "bench" / "build.ninja").exists():
        subprocess.run(["cmake", "--preset", "bench"], cwd=RACINE, check=True,
                       stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", "--preset", "bench", "--target", "fenetir_bench"],
                   cwd=RACINE, check=True, stdout=subprocess.DEVNULL)


def poliastro_60x60():
    import matplotlib
    matplotlib.use("Agg")
    import numpy as np
    from poliastro.bodies import Earth, Mars
    from poliastro.plotting.porkchop import PorkchopPlotter
    from poliastro.util import time_range

    departs = time_range("2005-04-30", end="2005-10-07", periods=60)
    arrivees = time_range("2005-11-16", end="2006-12-21", periods=60)
    debut = time.perf_counter()
    resultat = PorkchopPlotter(Earth, Mars, departs, arrivees).porkchop()
    duree = time.perf_counter() - debut
    c3 = np.asarray(getattr(resultat[2], "value", resultat[2]))  # [arrival, departure]
    j, i = np.unravel_index(np.nanargmin(c3), c3.shape)
    return duree, float(c3[j, i]), departs[i].iso[:10], arrivees[j].iso[:10]


def fenetir_bench():
    sortie = subprocess.run(
        [str(BENCH), "--benchmark_filter=BM_TerreMars60x60", "--benchmark_format=json",
         "--benchmark_min_time=0.5"],
        check=True, capture_output=True, text=True).stdout
    temps = {b["name"]: b["real_time"] / 1000 for b in json.loads(sortie)["benchmarks"]}  # ms -> s
    minima = subprocess.run([str(BENCH), "--grille-60"], check=True, capture_output=True,
                            text=True).stdout
    return temps, minima


def main():
    parametres = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parametres.add_argument("--sans-poliastro", action="store_true",
                            help="fenetir seul (pas de mesure de poliastro)")
    options = parametres.parse_args()
    if not options.sans_poliastro:
        assure_poliastro()
    assure_bench()

    temps, minima = fenetir_bench()
    print("Grille Terre -> Mars 2005, 60 x 60 = 3600 cellules")
    for nom, t in sorted(temps.items()):
        print(f"  fenetir {nom:38s} {t * 1e3:9.3f} ms  {t / CELLULES * 1e6:8.3f} us/cellule")
    print("  fenetir, C3 minimal par type :")
    for ligne in minima.strip().splitlines():
        print("    " + ligne)
    if options.sans_poliastro:
        return
    duree, c3, depart, arrivee = poliastro_60x60()
    print(f"  poliastro PorkchopPlotter.porkchop()           {duree * 1e3:9.1f} ms  "
          f"{duree / CELLULES * 1e6:8.1f} us/cellule")
    print(f"  poliastro, C3 minimal : {c3:.4f} km2/s2, départ {depart}, arrivée {arrivee}")
    for nom in ("BM_TerreMars60x60/1/real_time", "BM_TerreMars60x60/2/real_time",
                "BM_TerreMars60x60AvecEtats/2/real_time"):
        if nom in temps:
            print(f"  rapport par cellule poliastro / {nom} : {duree / temps[nom]:,.0f}")


if __name__ == "__main__":
    main()
