#!/usr/bin/env bash
# Usage: rendu_test.sh [--taille WxH] FONCNUM-RENDU SCRIPT PROGRAM [ARGUMENT...]
# Runs PROGRAM in a fresh directory, where it writes SCRIPT, renders that
# script with the graphical Scilab and checks that a PNG came out, of W x H
# pixels when --taille is given. Exit 77 (skipped) when Scilab or Xvfb is
# missing, unless FONCNUM_REQUIRE_SCILAB=1.
set -euo pipefail
attendue=""
if [[ ${1:-} == --taille ]]; then
    attendue=$2
    shift 2
fi
rendu=$1
script=$2
shift 2

# shellcheck source=support/scilab_graphique.sh
source "$(dirname "$0")/support/scilab_graphique.sh"

dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
(cd "$dossier" && "$@" </dev/null >/dev/null)
"$rendu" --delai "$delai" "$dossier/$script" "$dossier/plot.png"

signature=$(head -c 8 "$dossier/plot.png" | od -An -tx1 | tr -d ' \n')
if [[ $signature != 89504e470d0a1a0a ]]; then
    echo "not a PNG file: signature $signature" >&2
    exit 1
fi
taille=$(stat -c %s "$dossier/plot.png")
if ((taille < 1000)); then
    echo "PNG of only $taille bytes" >&2
    exit 1
fi
if [[ -n $attendue ]]; then
    # The width and height, big-endian, at bytes 16 to 23 (the IHDR chunk).
    read -r largeur hauteur < <(od -An -tu1 -j16 -N8 "$dossier/plot.png" |
        awk '{printf "%d %d\n", (($1*256+$2)*256+$3)*256+$4, (($5*256+$6)*256+$7)*256+$8}')
    if [[ ${largeur}x$hauteur != "$attendue" ]]; then
        echo "PNG of ${largeur}x$hauteur pixels, not $attendue" >&2
        exit 1
    fi
fi
echo "rendered a PNG of $taille bytes"
