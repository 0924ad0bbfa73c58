#!/usr/bin/env bash
# Usage: rendu_formats_test.sh FONCNUM-RENDU FONCNUM-EXPORT
# A report's figure (a title with accents, both axes named) rendered in one
# start as PDF, SVG and PNG: the PDF and the SVG hold the title, the axes'
# names and the tick labels as text (pdftotext reads them; the SVG parses
# and holds them in <text> elements); a PNG at scale 2 is twice as wide
# and high, its tick labels twice as high; at scale 1 it is the plain PNG.
# The same figure drawn by Scilab at twice and four times the size has
# tick labels twice and four times as high.
# Exit 77 (skipped) when Scilab, Xvfb, Ghostscript, poppler's pdftotext,
# xmllint or ImageMagick is missing, unless FONCNUM_REQUIRE_SCILAB=1.
set -euo pipefail
rendu=$1
exporter=$2

# shellcheck source=support/scilab_graphique.sh
source "$(dirname "$0")/support/scilab_graphique.sh"
for commande in gs pdftotext xmllint identify; do
    command -v "$commande" >/dev/null ||
        outilManquant "$commande" "ghostscript poppler-utils libxml2-utils imagemagick"
done

dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
cd "$dossier"
"$exporter" --rapport 11 rapport.sci >/dev/null
"$exporter" --taille 1220x920 --rapport 11 deux.sci >/dev/null
"$exporter" --taille 2440x1840 --rapport 11 quatre.sci >/dev/null
"$rendu" --delai "$delai" rapport.sci rapport.pdf rapport.sci rapport.svg rapport.sci rapport.png \
    deux.sci deux.png quatre.sci quatre.png
"$rendu" --delai "$delai" --echelle 2 rapport.sci double.png
"$rendu" --delai "$delai" --echelle 1 rapport.sci simple.png

echec=0
manque() {
    echo "$1" >&2
    echec=1
}
textes=("Parabole échantillonnée" abscisse ordonnée 0.5 0.8)

[[ $(head -c 5 rapport.pdf) == %PDF- ]] || manque "rapport.pdf is not a PDF"
pdftotext rapport.pdf texte.txt
for t in "${textes[@]}"; do
    grep -qxF -- "$t" texte.txt || manque "the PDF holds no text \"$t\": $(tr '\n' '|' <texte.txt)"
done

xmllint --noout rapport.svg || manque "rapport.svg does not parse"
xmllint --xpath '//*[local-name()="text"]' rapport.svg >elements.txt 2>/dev/null || true
for t in "${textes[@]}" -0.5; do
    grep -qF -- ">$t</" elements.txt || manque "the SVG holds no <text> \"$t\""
done

taille() { identify -format "%w %h" "$1"; }
[[ $(taille rapport.png) == "610 460" ]] || manque "rapport.png is $(taille rapport.png)"
[[ $(taille double.png) == "1220 920" ]] || manque "at scale 2: $(taille double.png)"
cmp -s simple.png rapport.png || manque "at scale 1, not the plain PNG"

# The rows holding ink below the plot, over the middle of the picture
# (pixels darker than 35 %): the axis and its ticks, the tick labels, the
# axis's name. The second run is the tick labels' height.
hauteurs() {
    local l h y0
    read -r l h <<<"$(taille "$1")"
    y0=$((h * 85 / 100))
    convert "$1" -crop "$((l * 4 / 10))x$((h - y0))+$((l * 3 / 10))+$y0" +repage \
        -colorspace gray -threshold 35% -scale "1x$((h - y0))!" -depth 8 txt:- |
        awk 'NR > 1 {
                encre = ($3 !~ /^#FFFF/)
                if (encre && !avant) debut = NR
                if (!encre && avant) printf "%d ", NR - debut
                avant = encre
            }
            END { print "" }'
}
read -r _ simple _ < <(hauteurs rapport.png)
read -r _ double _ < <(hauteurs double.png)
if ((simple < 5 || double < 2 * simple - 2 || double > 2 * simple + 2)); then
    manque "tick labels $simple pixels high, at scale 2 $double"
fi
# The same figure drawn larger by Scilab: its tick labels as much higher
# as the picture, within 15 %.
read -r _ deux _ < <(hauteurs deux.png)
read -r _ quatre _ < <(hauteurs quatre.png)
if ((100 * deux < 170 * simple || 100 * deux > 230 * simple ||
    100 * quatre < 340 * simple || 100 * quatre > 460 * simple)); then
    manque "tick labels $simple pixels high at 610 x 460, $deux at 1220 x 920, $quatre at 2440 x 1840"
fi
echo "PDF and SVG hold the texts; tick labels $simple pixels high, $double at scale 2;" \
    "drawn at twice and four times the size, $deux and $quatre"
exit $echec
