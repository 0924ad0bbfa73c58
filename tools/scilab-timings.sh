#!/usr/bin/env bash
# Usage: tools/scilab-timings.sh [BUILD-DIR]
# Seconds scilab-cli takes to run the three-line script and the binary
# export's script, for grids of growing size (x*x on [-1, 1]). The three-line
# script stops at 2e5 points: Scilab builds a matrix literal column by
# column, so it grows quadratically (10 minutes at 1e6).
set -euo pipefail
construction=${1:-build/default}
export_=$(realpath "$construction/bench/foncnum-export")
command -v scilab-cli >/dev/null || {
    echo "scilab-cli not found (apt-get install scilab-cli)" >&2
    exit 1
}
dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
cd "$dossier"

# Seconds for Scilab to exec the script, plot2d recording its arguments.
duree() {
    cat >pilote.sce <<SCE
funcprot(0);
function plot2d(a, b), global PX; PX = a; endfunction
tic(); exec("$1", -1); t = toc();
if size(x, "*") <> $2 then mprintf("wrong size\n"); exit(1); end
mprintf("%.3f\n", t);
exit(0);
SCE
    timeout 1200 scilab-cli -nb -f pilote.sce </dev/null
}

echo "| points | three-line script (s) | binary export (s) |"
echo "|---:|---:|---:|"
for n in 1000 10000 100000 200000 1000000 10000000; do
    texte="(not run)"
    if ((n <= 200000)); then
        "$export_" "$n" texte.sci >/dev/null
        texte=$(duree texte.sci "$n")
    fi
    "$export_" --bin "$n" binaire.sci >/dev/null
    echo "| $n | $texte | $(duree binaire.sci "$n") |"
done
