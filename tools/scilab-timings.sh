#!/usr/bin/env bash
# Usage: tools/scilab-timings.sh [BUILD-DIR]
# Seconds scilab-cli takes to run each kind of script foncnum writes, for
# grids of growing size (x*x on [-1, 1]): the three-line script, the binary
# export's loader, and a figure of that one curve, exact text or binary;
# then a figure of one field of 10^4 to 10^6 values, text or binary, an
# animation of as many, and a map in motion of 100 states of 200 x 200;
# then the seconds the graphical Scilab takes to draw
# figures of curves, maps, surfaces and contour lines of growing size, and
# to render animations as GIFs (a map in motion beside curves of as many
# states), beside the smallest; a window of four
# panels beside its panels drawn alone; then the render
# command's: ten pictures in one start, and a PDF, an SVG and a PNG at
# scale 2, beside one PNG alone.
# The three-line script stops at 2e5 points: Scilab builds a long literal
# row column by column, so it grows quadratically (10 minutes at 1e6); the
# figure's rows of 1,000 numbers load in linear time.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
construction=${1:-build/default}
export_=$(realpath "$construction/foncnum-export")
command -v scilab-cli >/dev/null || {
    echo "scilab-cli not found (apt-get install scilab-cli)" >&2
    exit 1
}
dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
cd "$dossier"

# Seconds for Scilab to exec the script, which must define VARIABLE with N
# elements; plot2d records its arguments (the figures draw nothing in
# scilab-cli).
duree() {
    cat >pilote.sce <<SCE
funcprot(0);
function plot2d(a, b), global PX; PX = a; endfunction
tic(); exec("$1", -1); t = toc();
if size($2, "*") <> $3 then mprintf("wrong size\n"); exit(1); end
mprintf("%.3f\n", t);
exit(0);
SCE
    timeout 1200 scilab-cli -nb -quit -f pilote.sce </dev/null
}

echo "| points | three-line script (s) | binary export (s) | figure, exact text (s) | figure, binary (s) |"
echo "|---:|---:|---:|---:|---:|"
for n in 1000 10000 100000 200000 1000000 10000000; do
    texte="(not run)"
    if ((n <= 200000)); then
        "$export_" "$n" texte.sci >/dev/null
        texte=$(duree texte.sci x "$n")
    fi
    "$export_" --bin "$n" binaire.sci >/dev/null
    figure="(not run)"
    if ((n <= 1000000)); then
        "$export_" --figure "$n" figure.sci >/dev/null
        figure=$(duree figure.sci f.x "$n")
    fi
    "$export_" --figure-bin "$n" figureb.sci >/dev/null
    echo "| $n | $texte | $(duree binaire.sci x "$n") | $figure | $(duree figureb.sci f.x "$n") |"
done

echo
echo "| field (values) | figure, exact text (s) | figure, binary (s) |"
echo "|---:|---:|---:|"
for cote in 100 316 1000; do
    "$export_" --champ "$cote" champ.sci >/dev/null
    "$export_" --champ-bin "$cote" champb.sci >/dev/null
    n=$((cote * cote))
    echo "| $cote × $cote | $(duree champ.sci u.z "$n") | $(duree champb.sci u.z "$n") |"
done

echo
echo "| animation (states × points) | exact text (s) | binary (s) |"
echo "|---:|---:|---:|"
for cote in 100 316 1000; do
    "$export_" --animation "${cote}x$cote" anim.sci >/dev/null
    "$export_" --animation-bin "${cote}x$cote" animb.sci >/dev/null
    n=$((cote * cote))
    echo "| $cote × $cote | $(duree anim.sci u.z "$n") | $(duree animb.sci u.z "$n") |"
done

echo
echo "| map in motion (states of side × side) | binary (s) |"
echo "|---:|---:|"
"$export_" --carte-animee-bin 100x200 carteb.sci >/dev/null
echo "| 100 of 200 × 200 | $(duree carteb.sci u.z 4000000) |"

# Seconds the graphical Scilab takes, headless, to run and draw a figure
# into a PNG (tools/foncnum-rendu.sh, Scilab's start-up included), each
# beside the smallest figure of its kind. Needs scilab, xvfb-run, xauth.
if ! command -v xvfb-run >/dev/null || ! command -v scilab >/dev/null; then
    echo
    echo "drawing not timed: scilab or xvfb-run not found (apt-get install scilab xvfb xauth)"
    exit 0
fi
rendu=$racine/tools/foncnum-rendu.sh
chronometrer() {  # command...: the seconds it took, its output left out
    local debut fin
    debut=$(date +%s.%N)
    "$@" >/dev/null
    fin=$(date +%s.%N)
    echo "$debut $fin" | awk '{printf "%.2f", $2 - $1}'
}
duree_rendu() {  # arguments of the render command
    chronometrer "$rendu" "$@"
}
dessin() {  # script, picture (dessin.png unless given)
    duree_rendu "$1" "${2:-dessin.png}"
}
echo
echo "| figure | size | drawn (s) | the smallest (s) | ratio |"
echo "|---|---:|---:|---:|---:|"
tableau() {  # mode, smallest size, sizes...
    local mode=$1 petit=$2
    shift 2
    "$export_" "$mode" "$petit" petit.sci >/dev/null
    local reference
    reference=$(dessin petit.sci)
    for n in "$@"; do
        "$export_" "$mode" "$n" grand.sci >/dev/null
        local t
        t=$(dessin grand.sci)
        echo "| $mode | $n | $t | $reference | $(echo "$t $reference" | awk '{printf "%.2f", $1 / $2}') |"
    done
}
tableau --figure-bin 10 10000 100000 1000000
tableau --champ-bin 10 100 316 1000
tableau --tchebychev-bin 10 100 316 1000
tableau --surface-bin 10 100 316 1000
tableau --niveaux-bin 10 100 316 1000
tableau --zones-bin 10 100 316 1000
tableau --fleches-bin 10 100 316 1000
tableau --helice-bin 10 10000 100000 1000000

# A window of four panels (curves of 100 N points, two N x N maps), in one
# start, beside its four panels drawn alone, in one start too.
echo
echo "| window of four panels | side of the maps | drawn (s) | its panels alone (s) | ratio |"
echo "|---|---:|---:|---:|---:|"
for n in 10 1000; do
    "$export_" --planche-bin "$n" planche.sci >/dev/null
    "$export_" --figure-bin $((100 * n)) courbe1.sci >/dev/null
    "$export_" --figure-bin $((100 * n)) courbe2.sci >/dev/null
    "$export_" --champ-bin "$n" carte1.sci >/dev/null
    "$export_" --champ-bin "$n" carte2.sci >/dev/null
    t=$(dessin planche.sci)
    seuls=$(duree_rendu courbe1.sci courbe1.png carte1.sci carte1.png \
        carte2.sci carte2.png courbe2.sci courbe2.png)
    echo "| curves of $((100 * n)) points, maps | $n | $t | $seuls | $(echo "$t $seuls" | awk '{printf "%.2f", $1 / $2}') |"
done

# The render command's own cost: one picture of a 10-point curve, ten in
# one start, and that curve in each format.
"$export_" --figure-bin 10 petit.sci >/dev/null
"$export_" --rapport 10 rapport.sci >/dev/null
seul=$(duree_rendu petit.sci seul.png)
paires=()
for k in 0 1 2 3 4 5 6 7 8 9; do
    cp petit.sci "petit$k.sci"
    paires+=("petit$k.sci" "petit$k.png")
done
dix=$(duree_rendu "${paires[@]}")
echo
echo "| render command, 10-point curves | drawn (s) | one picture alone (s) | ratio |"
echo "|---|---:|---:|---:|"
echo "| 10 PNGs in one start | $dix | $seul | $(echo "$dix $seul" | awk '{printf "%.2f", $1 / $2}') |"
if gs --version >/dev/null 2>&1; then
    for forme in rapport.svg rapport.pdf "--echelle 2 rapport.png"; do
        read -r -a arguments <<<"$forme"
        t=$(duree_rendu "${arguments[@]:0:${#arguments[@]}-1}" rapport.sci "${arguments[-1]}")
        echo "| a report's figure, $forme | $t | $seul | $(echo "$t $seul" | awk '{printf "%.2f", $1 / $2}') |"
    done
else
    echo "PDF and larger PNGs not timed: Ghostscript not found (apt-get install ghostscript)"
fi

# An animation as a GIF, one frame per state of 101 points, beside 10;
# then 100 frames of 1,000 points beside the same with matplotlib's Pillow
# writer, in this run (python3-matplotlib).
if convert -version 2>/dev/null | grep -q ImageMagick; then
    "$export_" --animation-bin 10 petit.sci >/dev/null
    reference=$(dessin petit.sci dessin.gif)
    for n in 100 200; do
        "$export_" --animation-bin "$n" grand.sci >/dev/null
        t=$(dessin grand.sci dessin.gif)
        echo "| animation, GIF | $n frames | $t | $reference | $(echo "$t $reference" | awk '{printf "%.2f", $1 / $2}') |"
    done
    # A map in motion of 100 states, beside the curves of 100 states.
    "$export_" --animation-bin 100 courbes.sci >/dev/null
    reference=$(dessin courbes.sci courbes.gif)
    "$export_" --carte-animee-bin 100x200 carte.sci >/dev/null
    t=$(dessin carte.sci carte.gif)
    echo "| map in motion of 200 × 200, GIF | 100 frames | $t | curves of 101 points: $reference | $(echo "$t $reference" | awk '{printf "%.2f", $1 / $2}') |"
    "$export_" --animation-bin 100x1000 bosse.sci >/dev/null
    t=$(dessin bosse.sci bosse.gif)
    python=""
    for p in python3 /usr/bin/python3; do
        if "$p" -c "import matplotlib" 2>/dev/null; then
            python=$p
            break
        fi
    done
    if [[ -n $python ]]; then
        cat >bosse.py <<'PY'
import sys
import numpy as np
import matplotlib
matplotlib.use("Agg")
import matplotlib.pyplot as plt
from matplotlib.animation import FuncAnimation, PillowWriter

x = np.linspace(0, 1, 1000)
figure, axes = plt.subplots()
ligne, = axes.plot(x, np.exp(-50 * x**2))
axes.set_title("Bosse")


def etat(k):
    ligne.set_ydata(np.exp(-50 * (x - k / 99) ** 2))
    return (ligne,)


FuncAnimation(figure, etat, frames=100).save(sys.argv[1], writer=PillowWriter(fps=25))
PY
        pair=$(chronometrer "$python" bosse.py bosse-mpl.gif)
        echo "| animation, GIF, 1,000 points | 100 frames | $t | matplotlib (Pillow): $pair | $(echo "$t $pair" | awk '{printf "%.2f", $1 / $2}') |"
    else
        echo "| animation, GIF, 1,000 points | 100 frames | $t | matplotlib not found (apt-get install python3-matplotlib) | |"
    fi
else
    echo "animated GIF not timed: ImageMagick not found (apt-get install imagemagick)"
fi
