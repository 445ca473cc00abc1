#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Recomputes every transport column of duvadovudiva-sweep from the formulas
and the parameters the tool prints in its comment lines, without the
program's own code, and checks them to 12 significant digits.

Usage: check_transport_columns.py path/to/duvadovudiva-sweep
"""
import csv
import io
import math
import subprocess
import sys

TOLERANCE = 1e-12

# Three dopings per material: n-type, p-type, compensated p-type.
CASES = [
    (material, doping)
    for material in ("si", "ge", "gaas")
    for doping in (
        ["--donor-level", "45", "--donor-density", "1e15", "--acceptor-density", "0"],
        ["--acceptor-level", "10", "--acceptor-density", "1e16", "--donor-density", "0"],
        ["--donor-level", "12", "--donor-density", "3e16", "--acceptor-level", "11",
         "--acceptor-density", "1e17"],
    )
]


def run(tool, material, doping, extra=()):
    args = [tool, "--format", "csv", "--comment", "--precision", "round-trip",
            "--columns", "aids,transport", "--material", material,
            "--start", "20", "--end", "1200", "--step", "20", *doping, *extra]
    out = subprocess.run(args, check=True, capture_output=True, text=True).stdout
    comments = [l[2:] for l in out.splitlines() if l.startswith("# ")]
    body = "\n".join(l for l in out.splitlines() if not l.startswith("#"))
    return comments, list(csv.DictReader(io.StringIO(body)))


def parameters(comments):
    values = {}
    for line in comments:
        for part in line.replace(",", "").split():
            if "=" in part:
                key, value = part.split("=", 1)
                try:
                    values[key.lstrip("-")] = float(value)
                except ValueError:
                    pass
    return values


def mobility(T, n_i, mu300, a, eps_r, m_c, c):
    lattice = mu300 * (T / 300.0) ** (-a)
    if n_i == 0:
        return lattice
    eps = eps_r * c["eps0"]
    kT = c["k"] * T
    q = c["q"]
    N = n_i * 1e6
    x = 12 * math.pi * eps * kT / (q * q * N ** (1.0 / 3.0))
    mu_i = (64 * math.sqrt(math.pi) * eps ** 2 * (2 * kT) ** 1.5
            / (N * q ** 3 * math.sqrt(m_c * c["m0"])) / math.log1p(x * x) * 1e4)
    return 1 / (1 / lattice + 1 / mu_i)


def same(a, b, scale=None):
    scale = abs(b) if scale is None else scale
    return abs(a - b) <= TOLERANCE * scale or (math.isnan(a) and math.isnan(b))


def check(tool, material, doping, failures):
    comments, rows = run(tool, material, doping)
    p = parameters(comments)
    c = {k: p[k] for k in ("q", "k", "eps0", "m0")}
    signs = []
    for row in rows:
        T = float(row["T(K)"])
        n, h = float(row["n(cm^-3)"]), float(row["p(cm^-3)"])
        n_i = float(row["Nd+(cm^-3)"]) + float(row["Na-(cm^-3)"])
        mu_n = mobility(T, n_i, p["electron-mobility"], p["electron-mobility-exponent"],
                        p["permittivity"], p["electron-conductivity-mass"], c)
        mu_p = mobility(T, n_i, p["hole-mobility"], p["hole-mobility-exponent"],
                        p["permittivity"], p["hole-conductivity-mass"], c)
        sigma = c["q"] * (n * mu_n + h * mu_p)
        terms = (h * mu_p ** 2 + n * mu_n ** 2) / (c["q"] * (n * mu_n + h * mu_p) ** 2)
        r_h = p["hall-factor"] * (h * mu_p ** 2 - n * mu_n ** 2) / (
            c["q"] * (n * mu_n + h * mu_p) ** 2)
        got = {k: float(row[k]) for k in ("mu_n(cm^2/Vs)", "mu_p(cm^2/Vs)", "sigma(S/cm)",
                                           "rho(Ohm cm)", "R_H(cm^3/C)")}
        # R_H is a difference: near its sign change the digits that cancel are
        # not significant, so it is held to 12 digits of its two terms.
        for key, want, scale in (("mu_n(cm^2/Vs)", mu_n, None), ("mu_p(cm^2/Vs)", mu_p, None),
                                 ("sigma(S/cm)", sigma, None), ("rho(Ohm cm)", 1 / sigma, None),
                                 ("R_H(cm^3/C)", r_h, p["hall-factor"] * terms)):
            if not same(got[key], want, scale):
                failures.append(f"{material} {doping} T={T}: {key} {got[key]!r} != {want!r}")
        signs.append((T, math.copysign(1, r_h), h * mu_p ** 2 > n * mu_n ** 2))
        if (got["R_H(cm^3/C)"] > 0) != (h * mu_p ** 2 > n * mu_n ** 2):
            failures.append(f"{material} {doping} T={T}: sign of R_H")
    return rows, signs


def main():
    tool = sys.argv[1]
    failures = []
    checked = 0
    for material, doping in CASES:
        rows, signs = check(tool, material, doping, failures)
        checked += len(rows)
        p_type = "--acceptor-density" in doping and doping[doping.index("--acceptor-density") + 1] != "0"
        if p_type:
            # A p-type sample: R_H is positive at low temperature, turns
            # negative once intrinsic electrons (the more mobile carriers)
            # take over, and does so exactly once.
            changes = [i for i in range(1, len(signs)) if signs[i][1] != signs[i - 1][1]]
            if signs[0][1] < 0 or signs[-1][1] > 0 or len(changes) != 1:
                failures.append(f"{material} {doping}: sign changes {changes} "
                                f"first {signs[0]} last {signs[-1]}")
            else:
                i = changes[0]
                print(f"{material} p-type {doping[1::2]}: R_H changes sign between "
                      f"{signs[i - 1][0]} K and {signs[i][0]} K")
    # Parameters given on the command line are the ones printed and used.
    comments, rows = run(tool, "si", CASES[0][1], ["--hall-factor", "1.93", "--permittivity",
                                                     "11.7", "--hole-mobility-exponent", "2.5"])
    p = parameters(comments)
    if (p["hall-factor"], p["permittivity"], p["hole-mobility-exponent"]) != (1.93, 11.7, 2.5):
        failures.append(f"printed parameters {p}")
    print(f"{checked} rows checked")
    for f in failures[:20]:
        print("FAIL", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
