#!/usr/bin/env bash
# Usage: rendu_animation_test.sh FONCNUM-RENDU FONCNUM-EXPORT
# An animation of a bump moving right across 10 states, rendered as a GIF:
# one frame per state, each held 4 s / 10, looping, and its first and last
# frames differ where the bump was and where it went (the left and the
# right of the plot); frames at the animation's size; a map in motion's
# frames, the bump moved across it; waits that are not
# whole hundredths rounded, and an empty script refused. Exit 77 (skipped)
# when Scilab, Xvfb or ImageMagick is missing, unless
# FONCNUM_REQUIRE_SCILAB=1.
set -euo pipefail
rendu=$1
exporter=$2

# shellcheck source=support/scilab_graphique.sh
source "$(dirname "$0")/support/scilab_graphique.sh"
if ! convert -version 2>/dev/null | grep -q ImageMagick ||
    ! command -v identify >/dev/null; then
    outilManquant ImageMagick imagemagick
fi

dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
(cd "$dossier" && "$exporter" --animation-bin 10 bosse.sci >/dev/null)
"$rendu" --delai "$delai" "$dossier/bosse.sci" "$dossier/bosse.gif"

echec() {
    echo "$1" >&2
    exit 1
}
images=$(identify "$dossier/bosse.gif" | wc -l)
((images == 10)) || echec "$images frames, not 10"
delais=$(identify -format "%T," "$dossier/bosse.gif")
[[ $delais == "40,40,40,40,40,40,40,40,40,40," ]] ||
    echec "delays (hundredths of a second): $delais"
identify -verbose "$dossier/bosse.gif" >"$dossier/details"
grep -q "Iterations: 0" "$dossier/details" || echec "the GIF does not loop"

# Where the first and the last frames differ: both ends of the plot.
convert "$dossier/bosse.gif[0]" "$dossier/premiere.png"
convert "$dossier/bosse.gif[9]" "$dossier/derniere.png"
largeur=$(identify -format "%w" "$dossier/premiere.png")
zone=$(convert "$dossier/premiere.png" "$dossier/derniere.png" \
    -compose difference -composite -threshold 10% -trim -format "%w %X" info:)
read -r large gauche <<<"$zone"
gauche=${gauche#+}
((gauche < largeur / 4 && gauche + large > 3 * largeur / 4)) ||
    echec "the frames differ only at x = $gauche..$((gauche + large)) of $largeur"
echo "rendered $images frames of $delais hundredths, looping; changed from x = $gauche to $((gauche + large)) of $largeur"

# Frames at the animation's own size.
(cd "$dossier" && "$exporter" --taille 320x200 --animation-bin 3 petite.sci >/dev/null)
"$rendu" --delai "$delai" "$dossier/petite.sci" "$dossier/petite.gif"
tailles=$(identify -format "%wx%h," "$dossier/petite.gif")
[[ $tailles == "320x200,320x200,320x200," ]] || echec "frames of $tailles, not 3 of 320x200"
echo "frames at the animation's size: $tailles"

# A map in motion: one frame per state at its size, the bump moved from
# the left half of the map to the right half.
(cd "$dossier" && "$exporter" --taille 320x200 --carte-animee-bin 4x20 carte.sci >/dev/null)
"$rendu" --delai "$delai" "$dossier/carte.sci" "$dossier/carte.gif"
tailles=$(identify -format "%wx%h," "$dossier/carte.gif")
[[ $tailles == "320x200,320x200,320x200,320x200," ]] ||
    echec "map in motion: frames of $tailles, not 4 of 320x200"
convert "$dossier/carte.gif[0]" "$dossier/carte0.png"
convert "$dossier/carte.gif[3]" "$dossier/carte3.png"
zone=$(convert "$dossier/carte0.png" "$dossier/carte3.png" \
    -compose difference -composite -threshold 10% -trim -format "%w %X" info:)
read -r large gauche <<<"$zone"
gauche=${gauche#+}
((gauche < 120 && gauche + large > 160)) ||
    echec "map in motion: the frames differ only at x = $gauche..$((gauche + large)) of 320"
echo "map in motion: $tailles, changed from x = $gauche to $((gauche + large))"

# Waits that are not whole hundredths are rounded to the nearest: 375 ms
# gives 38, 124 ms 12.
printf 'plot2d(1:3, 1:3);\nsleep(375);\nsleep(124);\n' >"$dossier/attentes.sci"
"$rendu" --delai "$delai" "$dossier/attentes.sci" "$dossier/attentes.gif"
delais=$(identify -format "%T," "$dossier/attentes.gif")
[[ $delais == "38,12," ]] || echec "rounded delays: $delais"

# A script that draws nothing gives no GIF, and says so.
: >"$dossier/vide.sci"
statut=0
"$rendu" --delai "$delai" "$dossier/vide.sci" "$dossier/vide.gif" 2>"$dossier/erreurs" || statut=$?
((statut == 1)) || echec "an empty script: status $statut"
grep -q "the script drew nothing" "$dossier/erreurs" || echec "an empty script: $(cat "$dossier/erreurs")"
[[ ! -e $dossier/vide.gif ]] || echec "an empty script: a GIF was written"
echo "rounded to the hundredth: $delais; an empty script drew nothing, no GIF"
