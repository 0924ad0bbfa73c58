#!/usr/bin/env bash
# Usage: tools/docs-pictures.sh [--check] [BUILD-DIR]
# Draws every picture of docs/ from the program that writes its script: the
# demonstration (demo-plot.png) and each example of examples/ that draws
# one (NAME-plot.png, or as listed below; corde.gif is animated), built
# against the library of BUILD-DIR (build/default by default, built
# first), run in a fresh directory, rendered headless by
# tools/foncnum-rendu.sh, all in one start of Scilab. With --check,
# nothing in docs/ changes: each picture is drawn aside and compared with
# docs/ byte for byte, and the status is 1 when one differs.
set -euo pipefail
verifier=false
if [[ ${1:-} == --check ]]; then
    verifier=true
    shift
fi
racine=$(cd "$(dirname "$0")/.." && pwd)
construction=$(realpath "${1:-$racine/build/default}")
rendu=$racine/tools/foncnum-rendu.sh
cmake --build "$construction" --target foncnum foncnum-demo >/dev/null
dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT

# Each picture: the program that writes the script, the script's name,
# and the picture's when it is not PROGRAM-plot.png.
images=(demo:test.sci runge:runge.sci convergence:convergence.sci
    tchebychev:tchebychev.sci chaleur:chaleur.sci poisson:poisson.sci
    onde:onde.sci stabilite:stabilite.sci lotka:lotka.sci
    lorenz:lorenz.sci
    difference:difference.sci:erreur-plot.png corde:corde.sci:corde.gif
    corde:corde-carte.sci:corde-carte.png chaleur2d:chaleur2d.sci:chaleur2d.gif)

paires=()
for image in "${images[@]}"; do
    IFS=: read -r programme script nom <<<"$image"
    nom=${nom:-$programme-plot.png}
    mkdir -p "$dossier/run-$programme"
    executable=$dossier/build-$programme/$programme
    if [[ $programme == demo ]]; then
        executable=$construction/foncnum-demo
    elif [[ ! -x $executable ]]; then
        cmake -S "$racine/examples/$programme" -B "$dossier/build-$programme" \
            -DCMAKE_BUILD_TYPE=Release -Dfoncnum_DIR="$construction" >/dev/null
        cmake --build "$dossier/build-$programme" >/dev/null
    fi
    (cd "$dossier/run-$programme" && "$executable" </dev/null >/dev/null)
    paires+=("$dossier/run-$programme/$script" "$dossier/$nom")
done

# Every picture in one start of Scilab.
"$rendu" "${paires[@]}"
perimees=0
for ((k = 1; k < ${#paires[@]}; k += 2)); do
    nom=$(basename "${paires[k]}")
    if $verifier; then
        if cmp -s "$dossier/$nom" "$racine/docs/$nom"; then
            echo "current: docs/$nom"
        else
            echo "differs: docs/$nom"
            perimees=$((perimees + 1))
        fi
    else
        cp "$dossier/$nom" "$racine/docs/$nom"
        echo "drawn: docs/$nom"
    fi
done
((perimees == 0))
