#!/usr/bin/env python3
"""Turns foncnum-bench's JSON output into the Markdown tables of
docs/large-data.md: the exports of curves (nanoseconds a point), then the
exports of fields (nanoseconds a value).

    build/default/bench/foncnum-bench --benchmark_format=json \
        --benchmark_repetitions=5 > bench.json
    tools/bench-table.py bench.json

With repetitions, each figure is the median of the runs.
"""
import json
import sys

# Benchmark names, and their headers in the README's table.
COLONNES = [("GrilleParNombre", "grid by count"),
            ("Echantillonnage", "sampling x·x"),
            ("ExportScilab", "`exportScilab`"),
            ("FigureScilab", "`Figure1D::exportScilab`"),
            ("BaseToChars", "bare `to_chars`"),
            ("BaseOfstream", "`std::ofstream <<`")]

# The fields' benchmarks, by side: N x N values.
CHAMPS = [("ChampScilab", "`Figure2D::exportScilab`"),
          ("ChampScilabBin", "`Figure2D::exportScilabBin`")]


def puissance(n):
    """10³ for 1000: the benchmarks' sizes are powers of ten."""
    exposant = len(str(n)) - 1
    if n != 10 ** exposant:
        return str(n)
    return "10" + "".join("⁰¹²³⁴⁵⁶⁷⁸⁹"[int(c)] for c in str(exposant))


def main(chemin):
    with open(chemin) as f:
        resultats = json.load(f)["benchmarks"]
    ns = {}
    medianes = any(r.get("aggregate_name") == "median" for r in resultats)
    for r in resultats:
        if medianes and r.get("aggregate_name") != "median":
            continue
        nom, n = r["run_name"].split("/")
        facteur = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[r["time_unit"]]
        valeurs = int(n) ** 2 if nom.startswith("Champ") else int(n)
        ns[(nom, int(n))] = r["real_time"] * facteur / valeurs
    # The sizes every column of the table was run at.
    tailles = sorted(n for n in {n for _, n in ns}
                     if all((c, n) in ns for c, _ in COLONNES))
    print("| points | " + " | ".join(t for _, t in COLONNES) +
          " | export / to_chars | ofstream / export | figure / export |")
    print("|---:|" + "---:|" * (len(COLONNES) + 3))
    for n in tailles:
        cases = ["%.2f" % ns[(c, n)] for c, _ in COLONNES]
        export = ns[("ExportScilab", n)]
        cases.append("%.2f" % (export / ns[("BaseToChars", n)]))
        cases.append("%.2f" % (ns[("BaseOfstream", n)] / export))
        cases.append("%.2f" % (ns[("FigureScilab", n)] / export))
        print("| %s | " % puissance(n) + " | ".join(cases) + " |")
    cotes = sorted(n for n in {n for _, n in ns}
                   if all((c, n) in ns for c, _ in CHAMPS))
    if cotes:
        print()
        print("| values | " + " | ".join(t for _, t in CHAMPS) + " |")
        print("|---:|" + "---:|" * len(CHAMPS))
        for n in cotes:
            print("| %d × %d | " % (n, n) +
                  " | ".join("%.2f" % ns[(c, n)] for c, _ in CHAMPS) + " |")


if __name__ == "__main__":
    main(sys.argv[1])
