#!/usr/bin/env bash
# Usage: rendu_echecs_test.sh FONCNUM-RENDU
# The render command's failures: a script that draws then fails, and one
# that outlives the time limit, leave no picture (nor change a previous
# one) and say why, with status 1 and Scilab's last lines; a bad time
# limit or scale, a picture that cannot be written where it is named, an
# unknown format, a picture named twice or as its own script, is a usage
# error, said before drawing; a GIF without ImageMagick, or a PDF without
# Ghostscript, is status 3, as a missing Scilab is, and a Ghostscript that
# fails loses its picture only. A Scilab that has drawn and does not exit
# is ended after a grace, the picture written, and nothing of it left
# running. Exit 77 (skipped) when Scilab or Xvfb is missing, unless
# FONCNUM_REQUIRE_SCILAB=1.
set -euo pipefail
rendu=$1

# shellcheck source=support/scilab_graphique.sh
source "$(dirname "$0")/support/scilab_graphique.sh"

dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
cd "$dossier"
echec=0
verifier() {  # description, expected status, expected text, command...
    local description=$1 attendu=$2 texte=$3
    shift 3
    local statut=0
    "$@" 2>erreurs || statut=$?
    if ((statut != attendu)) || [[ $(<erreurs) != *"$texte"* ]]; then
        echo "$description: status $statut (expected $attendu), standard error:"
        cat erreurs
        echo "(expected to hold: $texte)"
        echec=1
    fi
}

printf 'plot2d(1:10, 1:10);\nerror("boum");\n' >echec.sci
printf 'plot2d(1:10, 1:10);\nsleep(120000);\n' >lent.sci
printf 'ancienne' >garde.png

verifier "a script that fails" 1 "the script failed: boum" \
    "$rendu" echec.sci echec.png
verifier "a script that fails, over a picture" 1 "garde.png not written" \
    "$rendu" echec.sci garde.png
verifier "out of time" 1 "ran out of time after 6 s" \
    "$rendu" --delai 6 lent.sci lent.png
verifier "out of time, from the environment" 1 "ran out of time after 6 s" \
    env FONCNUM_RENDU_DELAI=6 "$rendu" lent.sci lent.png

# Scilab that never exits, stood in for by a program of the same name: once
# it has drawn (the picture, then the status its script ends with), and
# before, having printed a line (which the real Scilab, starting slowly on
# a busy machine, may not have printed within a short limit). Each waits with a sleep of a length of this run's own, to be
# found if it was left.
mkdir suspendu-apres suspendu-avant
attente=$((1000000 + $$ * 2))
cat >suspendu-apres/scilab <<SH
#!/bin/sh
printf 'image' >"\$FONCNUM_RENDU_TRAVAIL/0.png"
echo 0 >"\$FONCNUM_RENDU_TRAVAIL/0.fait"
exec sleep $attente
SH
cat >suspendu-avant/scilab <<SH
#!/bin/sh
echo "dessin en cours"
exec sleep $((attente + 1))
SH
chmod +x suspendu-apres/scilab suspendu-avant/scilab
verifier "drawn, then no exit" 0 "Scilab had not exited 10 s after its work was done: ended it" \
    env PATH="$PWD/suspendu-apres:$PATH" "$rendu" --delai 60 echec.sci suspendu.png
if [[ $(cat suspendu.png 2>/dev/null) != image ]]; then
    echo "drawn, then no exit: the picture was not written"
    echec=1
fi
rm -f suspendu.png
verifier "no exit before drawing" 1 "ran out of time after 6 s (--delai, FONCNUM_RENDU_DELAI); $(realpath "$dossier")/suspendu.png not written. Scilab's last lines:
dessin en cours" \
    env PATH="$PWD/suspendu-avant:$PATH" "$rendu" --delai 6 echec.sci suspendu.png
if pgrep -f "sleep ($attente|$((attente + 1)))\$" >/dev/null; then
    echo "a Scilab that did not exit was left running"
    echec=1
fi
verifier "no time limit" 2 "whole number of seconds" \
    "$rendu" --delai 0 lent.sci lent.png
# Where the picture cannot go, said before anything is drawn: a directory
# named as the picture (nothing written inside it), a directory that does
# not exist, and, but for root, one that takes no new file. A picture named
# like an option is a name.
mkdir dossier-cible
verifier "a directory as the picture" 2 "dossier-cible is a directory" \
    "$rendu" echec.sci dossier-cible
if [[ -n $(ls -A dossier-cible) ]]; then
    echo "a directory as the picture: written inside it"
    echec=1
fi
verifier "no such directory" 2 "cannot write beside absent/x.png" \
    "$rendu" echec.sci absent/x.png
if ((EUID != 0)); then
    mkdir lecture-seule
    chmod 555 lecture-seule
    verifier "a directory that takes no new file" 2 "cannot write beside lecture-seule/x.png" \
        "$rendu" echec.sci lecture-seule/x.png
fi
printf 'plot2d(1:10, 1:10);\n' >bon.sci
verifier "a picture named like an option" 0 "" "$rendu" bon.sci -x.png
if [[ ! -s ./-x.png ]]; then
    echo "a picture named like an option: not written"
    echec=1
fi
verifier "a script named like an option, after --" 0 "" "$rendu" -- bon.sci -y.png
cp bon.sci ./-bon.sci
verifier "a script named like an option" 0 "" "$rendu" -- -bon.sci -z.png
rm -f ./-x.png ./-y.png ./-z.png

# Pairs that cannot be drawn as named, said before anything is drawn.
verifier "an unknown format" 2 "plot.jpg: name a picture ending in .png, .svg, .pdf or .gif" \
    "$rendu" bon.sci plot.jpg
verifier "no extension" 2 "plot: name a picture ending in" "$rendu" bon.sci plot
verifier "a scale too large" 2 "the scale must be 1, 2, 3 or 4: 5" \
    "$rendu" --echelle 5 bon.sci x.png
verifier "a scale for a vector picture" 2 "x.svg: --echelle draws PNG pictures only" \
    "$rendu" --echelle 2 bon.sci x.png bon.sci x.svg
verifier "a picture named twice" 2 "x.png is named twice" \
    "$rendu" bon.sci x.png echec.sci ./x.png
cp bon.sci soi.svg
verifier "the script as its picture" 2 "soi.svg is the script itself" \
    "$rendu" bon.sci x.png soi.svg soi.svg
[[ $(<soi.svg) == "$(<bon.sci)" ]] || { echo "the script as its picture: overwritten"; echec=1; }
verifier "a script without its picture" 2 "usage:" "$rendu" bon.sci x.png bon.sci
for f in x.png x.svg plot.jpg plot; do
    if [[ -e $f ]]; then
        echo "$f was drawn after a usage error"
        echec=1
    fi
done

# Ghostscript, for a PDF: missing (a gs that is not one stands in), and
# failing, when the other pictures are still made.
mkdir sans-gs gs-en-echec
printf '#!/bin/sh
exit 1
' >sans-gs/gs
printf '#!/bin/sh
[ "$1" = --version ] && exit 0
exit 1
' >gs-en-echec/gs
chmod +x sans-gs/gs gs-en-echec/gs
verifier "no Ghostscript" 3 "Ghostscript's gs not found (apt-get install ghostscript)" \
    env PATH="$PWD/sans-gs:$PATH" "$rendu" bon.sci x.pdf
verifier "Ghostscript failing" 1 "bon.sci: the picture could not be made; $PWD/x.pdf not written" \
    env PATH="$PWD/gs-en-echec:$PATH" "$rendu" bon.sci x.pdf bon.sci fait.svg
if [[ ! -s fait.svg ]]; then
    echo "Ghostscript failing: the other picture was not made"
    echec=1
fi
rm -f fait.svg

# An animated picture: the same failures, and a clear status without
# ImageMagick (a convert that is not its own stands in for none).
verifier "a script that fails, as a GIF" 1 "the script failed: boum" \
    "$rendu" echec.sci echec.gif
mkdir sans-imagemagick
printf '#!/bin/sh\nexit 1\n' >sans-imagemagick/convert
chmod +x sans-imagemagick/convert
verifier "no ImageMagick" 3 "ImageMagick's convert not found (apt-get install imagemagick)" \
    env PATH="$PWD/sans-imagemagick:$PATH" "$rendu" echec.sci echec.gif

for f in echec.png lent.png echec.gif suspendu.png x.pdf; do
    if [[ -e $f ]]; then
        echo "$f was left behind"
        echec=1
    fi
done
if [[ $(cat garde.png) != ancienne ]]; then
    echo "the previous picture changed"
    echec=1
fi
if ls -a | grep -q '^\.foncnum-rendu'; then
    echo "a temporary was left behind"
    echec=1
fi
exit $echec
