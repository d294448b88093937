"""What the bench scripts set beside poliastro share: poliastro itself (Debian
python3-poliastro, a reference for the benches only, installed here when it is
missing) and the suite's bench build (the `bench` preset, under build/bench).
"""
import importlib
import os
import subprocess
import sys
from pathlib import Path

RACINE = Path(__file__).resolve().parents[1]
SYSTEME_PYTHON = "/usr/bin/python3"


def programme_bench(nom):
    """Path of the bench program `nom` of the bench build."""
    return RACINE / "build" / "bench" / "bin" / nom


def assure_poliastro():
    """Imports poliastro, from the system's Python or after installing it."""
    try:
        importlib.import_module("poliastro")
        return
    except ImportError:
        pass
    if os.path.realpath(sys.executable) != os.path.realpath(SYSTEME_PYTHON) and \
            os.path.exists(SYSTEME_PYTHON) and not os.environ.get("POLIASTRO_BENCH_REEXEC"):
        # Debian's package lives in the system interpreter's dist-packages.
        os.environ["POLIASTRO_BENCH_REEXEC"] = "1"
        os.execv(SYSTEME_PYTHON, [SYSTEME_PYTHON, *sys.argv])
    print("python3-poliastro manque : installation", file=sys.stderr)
    commande = ["flock", "/tmp/apt.lock", "apt-get", "install", "-y", "python3-poliastro"]
    if os.geteuid() != 0:
        commande = ["sudo"] + commande
    subprocess.run(commande, check=True)
    if os.path.realpath(sys.executable) != os.path.realpath(SYSTEME_PYTHON):
        os.execv(SYSTEME_PYTHON, [SYSTEME_PYTHON, *sys.argv])
    importlib.import_module("poliastro")


def assure_bench(cible):
    """Configures the bench build when it is not yet, then builds `cible`."""
    if not (RACINE / "build" / "bench" / "build.ninja").exists():
        subprocess.run(["cmake", "--preset", "bench"], cwd=RACINE, check=True,
                       stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", "--preset", "bench", "-j", "4", "--target", cible],
                   cwd=RACINE, check=True, stdout=subprocess.DEVNULL)
