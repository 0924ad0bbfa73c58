#!/usr/bin/env bash
# Usage: tools/foncnum-rendu.sh [--delai SECONDS] [--echelle N] [--]
#            SCRIPT PICTURE [SCRIPT PICTURE ...]
# (installed as foncnum-rendu)
# Runs Scilab scripts in one graphical Scilab, headless, and saves the
# picture each draws, at the figure's size (Figure1D::taille,
# Figure2D::taille; Scilab's 610 x 460 otherwise). The picture's extension
# says its format: .png (an animation's last state), .svg and .pdf (text
# as text, lines as vectors), .gif (animated: one frame per wait of the
# script, each held as long, looping; a script that plays nothing gives
# one frame). --echelle N (1 to 4) draws a PNG N times larger at the same
# layout. Each script starts in a clean state: no figure, none of the
# variables, globals or functions a script before it left, the default
# figure and axes, the command's working directory.
# Needs scilab, xvfb-run and xauth (apt-get install scilab xvfb xauth);
# for a GIF ImageMagick (apt-get install imagemagick); for a PDF or a PNG
# at a scale Ghostscript (apt-get install ghostscript).
# Each script has SECONDS (--delai, or FONCNUM_RENDU_DELAI, 600 by
# default). A picture is written, whole, only when its script ran to its
# end and drew: when it fails, runs out of time or ends Scilab, its picture
# is not created and a previous one is left as it was, the reason and
# Scilab's last lines for that script are said on standard error, the
# other pictures are still made, and the status is 1. A usage error (a
# missing script, a picture that cannot be written where it is named, an
# unknown format) is status 2, and a missing tool 3, said before anything
# is drawn. A Scilab that has drawn every picture but not exited 10 s
# later (seen under load) is ended, with a note on standard error.
set -euo pipefail
nom=$(basename "$0")
usage="usage: $nom [--delai SECONDS] [--echelle N] [--] SCRIPT PICTURE [SCRIPT PICTURE ...]
  PICTURE: .png, .svg, .pdf or .gif"

delai=${FONCNUM_RENDU_DELAI:-600}
echelle=1
while (($#)); do
    case $1 in
    --delai | --echelle)
        if (($# < 2)); then
            echo "$usage" >&2
            exit 2
        fi
        if [[ $1 == --delai ]]; then delai=$2; else echelle=$2; fi
        shift 2
        ;;
    --)
        # Names that begin with - are names after --, and as pairs.
        shift
        break
        ;;
    *) break ;;
    esac
done
if (($# == 0 || $# % 2 != 0)); then
    echo "$usage" >&2
    exit 2
fi
if ! [[ $delai =~ ^[0-9]+$ ]] || ((delai == 0)); then
    echo "$nom: the time limit must be a whole number of seconds: $delai" >&2
    exit 2
fi
if ! [[ $echelle =~ ^[1-4]$ ]]; then
    echo "$nom: the scale must be 1, 2, 3 or 4: $echelle" >&2
    exit 2
fi

scripts=()
noms=()
sorties=()
formats=()
while (($#)); do
    if [[ -d $2 ]]; then
        echo "$nom: $2 is a directory: name the picture to write" >&2
        exit 2
    fi
    extension=${2##*.}
    extension=${extension,,}
    if [[ $2 != *.* || ! $extension =~ ^(png|svg|pdf|gif)$ ]]; then
        echo "$nom: $2: name a picture ending in .png, .svg, .pdf or .gif" >&2
        exit 2
    fi
    if ((echelle > 1)) && [[ $extension != png ]]; then
        echo "$nom: $2: --echelle draws PNG pictures only" >&2
        exit 2
    fi
    if [[ ! -f $1 ]]; then
        echo "$nom: no such script: $1" >&2
        exit 2
    fi
    sortie=$(realpath -m -- "$2")
    if [[ $sortie == "$(realpath -- "$1")" ]]; then
        echo "$nom: $2 is the script itself: name another picture" >&2
        exit 2
    fi
    for autre in "${sorties[@]}"; do
        if [[ $autre == "$sortie" ]]; then
            echo "$nom: $2 is named twice: one picture per script" >&2
            exit 2
        fi
    done
    scripts+=("$(realpath -- "$1")")
    noms+=("$2")
    sorties+=("$sortie")
    formats+=("$extension")
    shift 2
done
n=${#scripts[@]}

manquant() {
    echo "$nom: $1 not found (apt-get install $2)" >&2
    exit 3
}
for commande in scilab xvfb-run xauth setsid; do
    command -v "$commande" >/dev/null || manquant "$commande" "scilab xvfb xauth"
done
if [[ " ${formats[*]} " == *" gif "* ]]; then
    if ! command -v convert >/dev/null ||
        ! convert -version 2>/dev/null | grep -q ImageMagick; then
        manquant "ImageMagick's convert" imagemagick
    fi
fi
if [[ " ${formats[*]} " == *" pdf "* ]] || ((echelle > 1)); then
    gs --version >/dev/null 2>&1 || manquant "Ghostscript's gs" ghostscript
fi

temporaire=$(mktemp -d)
cibles=()
# Scilab's session is ended with this command, however it ends.
session=""
trap 'if [[ -n $session ]]; then kill -KILL -- "-$session" 2>/dev/null; fi
rm -rf "$temporaire" ${cibles[@]+"${cibles[@]}"}' EXIT
trap 'exit 1' HUP INT TERM

# Beside each picture, before anything is drawn: a directory that takes no
# new file is said at once, not after the whole render. The rename puts
# the picture in place whole.
for ((k = 0; k < n; k++)); do
    if ! cible=$(mktemp "$(dirname -- "${sorties[k]}")/.foncnum-rendu-XXXXXX" 2>/dev/null); then
        echo "$nom: cannot write beside ${noms[k]} (no such directory, or one that takes no new file)" >&2
        exit 2
    fi
    cibles+=("$cible")
done

# What Scilab draws for each format: a PNG by its own driver; an SVG by
# its SVG driver; a PDF, or a PNG at a scale, through PostScript, which
# keeps text as text (Scilab's own PDF draws letters as outlines), turned
# into a PDF or a picture by Ghostscript; a GIF by its PNG driver too,
# each state at a wait captured as one frame (off screen, four times as
# fast as a window's).
dessin() {
    case ${formats[$1]} in
    png) if ((echelle == 1)); then echo png; else echo eps; fi ;;
    svg) echo svg ;;
    pdf) echo eps ;;
    gif) echo gif ;;
    esac
}

# The script's text for the pictures from $1 on. The paths reach Scilab
# through the environment, never as code. Each script runs inside a
# function, so that its variables and functions end with it; what it may
# leave elsewhere is reset before the next one. Each picture's lines in
# Scilab's output begin after a line of its own.
ecrireScriptDeRendu() {
    local k mode
    for ((k = $1; k < n; k++)); do
        cat <<SCE
clear; clearglobal(); if winsid() <> [] then close(winsid()); end; sdf(); sda(); funcprot(1);
cd(getenv("FONCNUM_RENDU_DOSSIER"));
mprintf("\n%s\n", "foncnum-rendu: picture $k");
function _foncnum_e = _foncnum_executer(_foncnum_s)
    _foncnum_e = exec(_foncnum_s, "errcatch", -1);
endfunction
SCE
        mode=$(dessin "$k")
        if [[ $mode == gif ]]; then
            cat <<SCE
mkdir(getenv("FONCNUM_RENDU_TRAVAIL") + "/$k");
driver("png");
xinit(getenv("FONCNUM_RENDU_TRAVAIL") + "/$k/fin.png");
funcprot(0);
global FONCNUM_RENDU_ATTENTES;
FONCNUM_RENDU_ATTENTES = [];
function sleep(ms)
    global FONCNUM_RENDU_ATTENTES;
    FONCNUM_RENDU_ATTENTES(\$ + 1) = ms;
    xs2ppm(gcf(), getenv("FONCNUM_RENDU_TRAVAIL") + msprintf("/$k/%06d.ppm", ..
        size(FONCNUM_RENDU_ATTENTES, "*")));
endfunction
funcprot(1);
_foncnum_e = _foncnum_executer(getenv("FONCNUM_RENDU_SCRIPT_$k"));
SCE
        else
            cat <<SCE
driver("$mode");
xinit(getenv("FONCNUM_RENDU_TRAVAIL") + "/$k.$mode");
_foncnum_e = _foncnum_executer(getenv("FONCNUM_RENDU_SCRIPT_$k"));
SCE
        fi
        cat <<SCE
_foncnum_m = [];
if _foncnum_e <> 0 then
    _foncnum_e = 1;
    _foncnum_m = lasterror();
elseif winsid() == [] then
    _foncnum_e = 2;
end
SCE
        if [[ $mode == gif ]]; then
            cat <<SCE
if _foncnum_e == 0 then
    if FONCNUM_RENDU_ATTENTES == [] then
        sleep(0);
    end
    mputl(string(FONCNUM_RENDU_ATTENTES), getenv("FONCNUM_RENDU_TRAVAIL") + "/$k/attentes");
end
SCE
        fi
        echo "xend(); driver(\"Rec\");"
        echo "mputl([string(_foncnum_e); _foncnum_m], getenv(\"FONCNUM_RENDU_TRAVAIL\") + \"/$k.fait\");"
    done
    echo "exit(0);"
}

# Scilab runs in a session of its own, so that it, its Java and its Xvfb
# end together. Each picture's last step writes the status its script
# ended with ($k.fait). A script that ends Scilab, or outlives its time,
# fails alone: Scilab starts again for the pictures after it. Once the
# last picture is done, Scilab has a grace to exit, after which it is
# ended.
grace=10
arreter() {
    kill -TERM -- "-$1" 2>/dev/null || true
    sleep 1
    kill -KILL -- "-$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
    session=""
}
raisons=()
premieres=()
apresTravail=0
# Runs Scilab for the pictures from $1 on, until it ends or one outlives
# its time; sets suivante to the first picture it did not finish.
lancer() {
    local premiere=$1
    ecrireScriptDeRendu "$premiere" >"$temporaire/render.sce"
    : >"$temporaire/log"
    local variables=() k
    for ((k = premiere; k < n; k++)); do
        variables+=("FONCNUM_RENDU_SCRIPT_$k=${scripts[k]}")
    done
    env "${variables[@]}" FONCNUM_RENDU_TRAVAIL="$temporaire" FONCNUM_RENDU_DOSSIER="$PWD" \
        setsid xvfb-run -a -s "-screen 0 1280x1024x24" \
        env LIBGL_ALWAYS_SOFTWARE=1 MESA_GL_VERSION_OVERRIDE=3.0 \
        scilab -nw -nb -quit -f "$temporaire/render.sce" </dev/null >"$temporaire/log" 2>&1 &
    local pid=$! fin=$((SECONDS + delai)) toutFait=""
    session=$pid
    suivante=$premiere
    while kill -0 "$pid" 2>/dev/null; do
        while ((suivante < n)) && [[ -s $temporaire/$suivante.fait ]]; do
            suivante=$((suivante + 1))
            fin=$((SECONDS + delai))
        done
        if ((suivante == n)); then
            toutFait=${toutFait:-$SECONDS}
            if ((SECONDS - toutFait >= grace)); then
                arreter "$pid"
                apresTravail=1
                return
            fi
        elif ((SECONDS >= fin)); then
            arreter "$pid"
            statut=124
            return
        fi
        sleep 0.05
    done
    statut=0
    wait "$pid" || statut=$?
    session=""
    while ((suivante < n)) && [[ -s $temporaire/$suivante.fait ]]; do
        suivante=$((suivante + 1))
    done
}

# The lines Scilab wrote for picture $1, Java's own notices left out
# (those before the first picture's are its start's, said with the
# first), then what finishing it printed.
lignes() {
    {
        awk -v debut="foncnum-rendu: picture $1" -v dedans=$((premieres[$1] == $1)) '
            /^foncnum-rendu: picture [0-9]+$/ { dedans = ($0 == debut); next }
            dedans && !/^Picked up _JAVA_OPTIONS/' "$temporaire/lancement${premieres[$1]}.log"
        cat "$temporaire/$1.sortie" 2>/dev/null
    } | tail -n 20
}

# Without the two Mesa variables Java's OpenGL layer hangs: hence the
# time limit as well. xvfb-run -a takes the first display it finds free;
# another one started at the same moment (another render, another user)
# may take it first, and then this Xvfb fails to start: no lock, start
# again a little later, within the same time limit.
premiere=0
essais=0
while ((premiere < n)); do
    lancer "$premiere"
    cp "$temporaire/log" "$temporaire/lancement$premiere.log"
    for ((k = premiere; k <= suivante && k < n; k++)); do
        premieres[k]=$premiere
    done
    if ((suivante == n)); then
        break
    fi
    if ((suivante == premiere)) && ((essais < 10)) &&
        grep -q "Xvfb failed to start" "$temporaire/log"; then
        essais=$((essais + 1))
        sleep "0.$((RANDOM % 9 + 1))"
        continue
    fi
    if ((statut == 124)); then
        raisons[suivante]="Scilab ran out of time after $delai s (--delai, FONCNUM_RENDU_DELAI)"
    else
        raisons[suivante]="Scilab ended before the script did (status $statut)"
    fi
    premiere=$((suivante + 1))
    essais=0
done
if ((apresTravail)); then
    echo "$nom: Scilab had not exited $grace s after its work was done: ended it" >&2
fi

# From what Scilab drew to the picture.
finir() {
    local k=$1 image=$temporaire/$1
    case ${formats[k]} in
    png)
        if ((echelle > 1)); then
            gs -q -dSAFER -dBATCH -dNOPAUSE -dEPSCrop -sDEVICE=png16m \
                -r$((72 * echelle)) -dTextAlphaBits=4 -dGraphicsAlphaBits=4 \
                -sOutputFile="$image.png" "$image.eps" >>"$image.sortie" 2>&1 || return 1
        fi
        ;;
    pdf)
        gs -q -dSAFER -dBATCH -dNOPAUSE -dEPSCrop -sDEVICE=pdfwrite \
            -sOutputFile="$image.pdf" "$image.eps" >>"$image.sortie" 2>&1 || return 1
        ;;
    gif)
        # One frame per wait, each held as long, in hundredths of a
        # second; up to 256 colours a frame, not dithered (ten times as
        # fast, and a curve's shades are far fewer).
        local arguments=() i=0 ms
        while read -r ms; do
            i=$((i + 1))
            arguments+=(-delay "$(((ms + 5) / 10))" "$image/$(printf %06d "$i").ppm")
        done <"$image/attentes"
        ((i > 0)) || return 1
        convert -loop 0 "${arguments[@]}" +dither -colors 256 "$image.gif" \
            >>"$image.sortie" 2>&1 || return 1
        ;;
    esac
    [[ -s $image.${formats[k]} ]]
}

echecs=0
for ((k = 0; k < n; k++)); do
    raison=${raisons[k]:-}
    if [[ -z $raison ]]; then
        case $(head -n 1 "$temporaire/$k.fait") in
        0) ;;
        2) raison="the script drew nothing" ;;
        *) raison="the script failed: $(tail -n +2 "$temporaire/$k.fait" | paste -s -d ' ')" ;;
        esac
    fi
    if [[ -z $raison ]] && ! finir "$k"; then
        raison="the picture could not be made"
    fi
    if [[ -n $raison ]]; then
        dernieres=$(lignes "$k" || true)
        if [[ -n ${dernieres//[[:space:]]/} ]]; then
            printf '%s\n' "$nom: ${scripts[k]}: $raison; ${sorties[k]} not written. Scilab's last lines:" \
                "$dernieres" >&2
        else
            echo "$nom: ${scripts[k]}: $raison; ${sorties[k]} not written." >&2
        fi
        echecs=$((echecs + 1))
        continue
    fi
    cp -- "$temporaire/$k.${formats[k]}" "${cibles[k]}"
    chmod 644 "${cibles[k]}"
    mv -f -T -- "${cibles[k]}" "${sorties[k]}"
    cibles[k]=""
done
if ((echecs > 0 && n > 1)); then
    echo "$nom: $echecs of $n pictures not written" >&2
fi
((echecs == 0)) || exit 1
