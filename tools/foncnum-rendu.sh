#!/usr/bin/env bash
# Usage: tools/foncnum-rendu.sh [--delai SECONDS] [--] SCRIPT.sci OUT.png|OUT.gif
# (installed as foncnum-rendu)
# Runs a Scilab script in the graphical Scilab, headless, and saves the plot
# it draws as a PNG (an animation's last state), at the figure's size
# (Figure1D::taille, Figure2D::taille; Scilab's 610 x 460 otherwise). An OUT ending in .gif is
# an animated GIF instead: one frame per frame the script plays (each wait
# of an animation), each held as long, looping; a script that plays
# nothing gives one frame. Needs scilab, xvfb-run and xauth (apt-get
# install scilab xvfb xauth), and for a GIF ImageMagick's convert (apt-get
# install imagemagick). Scilab is stopped after SECONDS
# (--delai, or FONCNUM_RENDU_DELAI, 600 by default). OUT.png is written,
# whole, only when the script ran to its end and drew: when it fails or
# runs out of time no file is created and a previous one is left as it
# was, and the status (1) comes with the reason and the last lines of
# Scilab's output on standard error; an OUT that cannot be written there
# (a directory, a directory that takes no new file) is status 2, said
# before anything is drawn. A Scilab that has drawn but not
# exited 10 s later (seen under load) is ended, and the picture written,
# with a note on standard error.
set -euo pipefail
nom=$(basename "$0")
usage="usage: $nom [--delai SECONDS] [--] SCRIPT.sci OUT.png|OUT.gif"

delai=${FONCNUM_RENDU_DELAI:-600}
if [[ ${1:-} == --delai ]]; then
    if (($# < 2)); then
        echo "$usage" >&2
        exit 2
    fi
    delai=$2
    shift 2
fi
# Names that begin with - are names after --, and as the last two words.
if [[ ${1:-} == -- ]]; then
    shift
fi
if (($# != 2)); then
    echo "$usage" >&2
    exit 2
fi
if ! [[ $delai =~ ^[0-9]+$ ]] || ((delai == 0)); then
    echo "$nom: the time limit must be a whole number of seconds: $delai" >&2
    exit 2
fi
for commande in scilab xvfb-run xauth setsid; do
    if ! command -v "$commande" >/dev/null; then
        echo "$nom: $commande not found (apt-get install scilab xvfb xauth)" >&2
        exit 3
    fi
done
gif=0
if [[ $2 == *.gif ]]; then
    gif=1
    if ! command -v convert >/dev/null || ! command -v mogrify >/dev/null ||
        ! convert -version 2>/dev/null | grep -q ImageMagick; then
        echo "$nom: ImageMagick's convert not found (apt-get install imagemagick)" >&2
        exit 3
    fi
fi
if [[ ! -f $1 ]]; then
    echo "$nom: no such script: $1" >&2
    exit 2
fi
if [[ -d $2 ]]; then
    echo "$nom: $2 is a directory: name the picture to write" >&2
    exit 2
fi

script=$(realpath -- "$1")
sortie=$(realpath -m -- "$2")
temporaire=$(mktemp -d)
cible=""
# Scilab's session is ended with this command, however it ends.
session=""
trap 'if [[ -n $session ]]; then kill -KILL -- "-$session" 2>/dev/null; fi
rm -rf "$temporaire" ${cible:+"$cible"}' EXIT
trap 'exit 1' HUP INT TERM

# Beside the picture, before anything is drawn: a directory that takes no
# new file is said at once, not after the whole render. The rename puts
# the picture in place whole.
if ! cible=$(mktemp "$(dirname -- "$sortie")/.foncnum-rendu-XXXXXX" 2>/dev/null); then
    cible=""
    echo "$nom: cannot write beside $2 (no such directory, or one that takes no new file)" >&2
    exit 2
fi

# The paths reach Scilab through the environment, never as code. The
# picture is drawn aside, and put in place only once the script succeeded.
if ((gif)); then
    # In a window, whose every state at a wait is one frame: the script's
    # sleep is replaced by one that saves the frame and its length.
    mkdir "$temporaire/images"
    cat >"$temporaire/render.sce" <<'SCE'
funcprot(0);
global FONCNUM_RENDU_ATTENTES;
FONCNUM_RENDU_ATTENTES = [];
function sleep(ms)
    global FONCNUM_RENDU_ATTENTES;
    FONCNUM_RENDU_ATTENTES($ + 1) = ms;
    xs2png(gcf(), getenv("FONCNUM_RENDU_IMAGES") + msprintf("/%06d.png", ..
        size(FONCNUM_RENDU_ATTENTES, "*")));
endfunction
ierr = exec(getenv("FONCNUM_RENDU_SCRIPT"), "errcatch", -1);
if ierr <> 0 then
    mprintf("the script failed: %s\n", lasterror());
    mputl("1", getenv("FONCNUM_RENDU_FAIT"));
    exit(1);
end
if winsid() == [] then
    mprintf("the script drew nothing\n");
    mputl("1", getenv("FONCNUM_RENDU_FAIT"));
    exit(1);
end
if FONCNUM_RENDU_ATTENTES == [] then
    sleep(0);
end
mputl(string(FONCNUM_RENDU_ATTENTES), getenv("FONCNUM_RENDU_IMAGES") + "/attentes");
mputl("0", getenv("FONCNUM_RENDU_FAIT"));
exit(0);
SCE
else
    cat >"$temporaire/render.sce" <<'SCE'
driver("png");
xinit(getenv("FONCNUM_RENDU_OUT"));
ierr = exec(getenv("FONCNUM_RENDU_SCRIPT"), "errcatch", -1);
xend();
if ierr <> 0 then
    mprintf("the script failed: %s\n", lasterror());
    mputl("1", getenv("FONCNUM_RENDU_FAIT"));
    exit(1);
end
mputl("0", getenv("FONCNUM_RENDU_FAIT"));
exit(0);
SCE
fi

# Scilab runs in a session of its own, so that it, its Java and its Xvfb
# end together. The script's last step writes the status it exits with
# (FONCNUM_RENDU_FAIT): Scilab then has a grace to exit, after which it is
# ended and that status taken.
grace=10
fin=$((SECONDS + delai))
arreter() {
    kill -TERM -- "-$1" 2>/dev/null || true
    sleep 1
    kill -KILL -- "-$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
    session=""
}
lancer() {
    rm -f "$temporaire/fait"
    FONCNUM_RENDU_SCRIPT=$script FONCNUM_RENDU_OUT=$temporaire/plot.png \
        FONCNUM_RENDU_IMAGES=$temporaire/images FONCNUM_RENDU_FAIT=$temporaire/fait \
        setsid xvfb-run -a -s "-screen 0 1280x1024x24" \
        env LIBGL_ALWAYS_SOFTWARE=1 MESA_GL_VERSION_OVERRIDE=3.0 \
        scilab -nw -nb -quit -f "$temporaire/render.sce" </dev/null >"$temporaire/log" 2>&1 &
    local pid=$! fait=""
    session=$pid
    while kill -0 "$pid" 2>/dev/null; do
        if [[ -z $fait && -s $temporaire/fait ]]; then
            fait=$SECONDS
        fi
        if [[ -n $fait ]] && ((SECONDS - fait >= grace)); then
            arreter "$pid"
            statut=$(tr -dc 0-9 <"$temporaire/fait")
            statut=${statut:-1}
            apresTravail=1
            return
        fi
        if ((SECONDS >= fin)); then
            arreter "$pid"
            statut=124
            return
        fi
        sleep 0.2
    done
    statut=0
    wait "$pid" || statut=$?
    session=""
}

# Without the two Mesa variables Java's OpenGL layer hangs: hence the
# time limit as well. xvfb-run -a takes the first display it finds free;
# another one started at the same moment (another render, another user)
# may take it first, and then this Xvfb fails to start: no lock, start
# again a little later, within the same time limit.
apresTravail=0
for essai in 1 2 3 4 5 6 7 8 9 10; do
    lancer
    grep -q "Xvfb failed to start" "$temporaire/log" || break
    ((SECONDS < fin)) || break
    sleep "0.$((RANDOM % 9 + 1))"
done
if ((apresTravail)); then
    echo "$nom: Scilab had not exited $grace s after its work was done: ended it" >&2
fi
raison=""
if ((statut == 124)); then
    raison="Scilab ran out of time after $delai s (--delai, FONCNUM_RENDU_DELAI)"
elif ((statut != 0)); then
    raison="Scilab failed (status $statut)"
elif ((gif)); then
    # Each frame made a GIF of its own, on every processor at once (one
    # ImageMagick process reading them all takes ten times as long), then
    # joined: one frame per wait, each held as long, in hundredths of a
    # second.
    arguments=()
    k=0
    while read -r ms; do
        k=$((k + 1))
        arguments+=(-delay "$(((ms + 5) / 10))" "$temporaire/images/$(printf %06d "$k").gif")
    done <"$temporaire/images/attentes"
    if ((k == 0)) ||
        ! (cd "$temporaire/images" && printf '%s\n' ./*.png |
            MAGICK_THREAD_LIMIT=1 xargs -P "$(nproc)" -n 8 mogrify -format gif) \
            >>"$temporaire/log" 2>&1 ||
        ! convert -loop 0 "${arguments[@]}" "$temporaire/plot.gif" \
            >>"$temporaire/log" 2>&1; then
        raison="the frames could not be joined"
    fi
elif [[ ! -s $temporaire/plot.png ]]; then
    raison="Scilab drew nothing"
fi
if [[ -n $raison ]]; then
    {
        echo "$nom: $raison; $sortie not written. Scilab's last lines:"
        grep -v "^Picked up _JAVA_OPTIONS" "$temporaire/log" | tail -n 20 || true
    } >&2
    exit 1
fi
cp -- "$temporaire/plot.$( ((gif)) && echo gif || echo png)" "$cible"
chmod 644 "$cible"
mv -f -T -- "$cible" "$sortie"
cible=""
