#!/usr/bin/env bash
# Usage: rendu_plusieurs_test.sh FONCNUM-RENDU FONCNUM-EXPORT
# Several pictures in one start of Scilab, each script in a clean state:
# the first leaves a variable, a global, a function, variables named after
# Scilab functions (last: they break what calls them), the default figure
# and axes changed and another working directory, and the second draws
# only when it sees none of them. Among the pairs, a script that fails,
# one that ends Scilab and one that outlives its time: each is said by
# name, its picture not written, and the pictures after it are still
# made; the status is 1. Exit 77 (skipped) when Scilab or Xvfb is missing,
# unless FONCNUM_REQUIRE_SCILAB=1.
set -euo pipefail
rendu=$1
exporter=$2

# shellcheck source=support/scilab_graphique.sh
source "$(dirname "$0")/support/scilab_graphique.sh"

dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
cd "$dossier"
"$exporter" --figure 100 figure.sci >/dev/null
cat >salit.sci <<'SCE'
secret = 42; global G; G = 7;
function y = maFonction(x), y = x; endfunction
gdf().background = 5; gda().grid = [1 1];
plot2d(1:10, 1:10);
mkdir("ailleurs"); cd("ailleurs");
size = 3; string = "x"; getenv = 2;
SCE
cat >propre.sci <<'SCE'
vus = [];
if exists("secret") then vus($ + 1) = "secret"; end
global G;
if G <> [] then vus($ + 1) = "G"; end
if exists("maFonction") then vus($ + 1) = "maFonction"; end
if type(size) <> 130 then vus($ + 1) = "size"; end
if gdf().background <> -2 then vus($ + 1) = "gdf"; end
if or(gda().grid <> [-1 -1]) then vus($ + 1) = "gda"; end
if winsid() <> [] then vus($ + 1) = "a figure"; end
if basename(pwd()) == "ailleurs" then vus($ + 1) = "pwd"; end
if vus <> [] then error("seen: " + strcat(vus, ", ")); end
plot2d(1:10, (1:10)^2);
SCE
printf 'plot2d(1:10, 1:10);\nerror("boum");\n' >echec.sci
printf 'plot2d(1:10, 1:10);\nexit(5);\n' >sortie.sci
printf 'plot2d(1:10, 1:10);\nsleep(120000);\n' >lent.sci

statut=0
"$rendu" --delai 8 salit.sci salit.png propre.sci propre.png echec.sci echec.png \
    figure.sci apres-echec.png sortie.sci sortie.png figure.sci apres-sortie.png \
    lent.sci lent.png figure.sci apres-lent.svg 2>erreurs || statut=$?

echec=0
manque() {
    echo "$1" >&2
    echec=1
}
((statut == 1)) || manque "status $statut, not 1"
for f in salit.png propre.png apres-echec.png apres-sortie.png apres-lent.svg; do
    [[ -s $f ]] || manque "$f not written"
done
for f in echec.png sortie.png lent.png; do
    [[ ! -e $f ]] || manque "$f written"
done
raisons=("$PWD/echec.sci: the script failed: boum; $PWD/echec.png not written"
    "$PWD/sortie.sci: Scilab ended before the script did (status 5); $PWD/sortie.png not written"
    "$PWD/lent.sci: Scilab ran out of time after 8 s (--delai, FONCNUM_RENDU_DELAI); $PWD/lent.png not written"
    "3 of 8 pictures not written")
for r in "${raisons[@]}"; do
    grep -qF -- "$r" erreurs || manque "not said: $r"
done
if grep -q "seen:" erreurs; then
    manque "the second script saw the first's: $(grep "seen:" erreurs)"
fi
if ((echec)); then
    echo "standard error:" >&2
    cat erreurs >&2
fi
((echec == 0)) && echo "5 pictures made in clean states; 3 failures said by name"
exit $echec
