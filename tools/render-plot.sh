#!/usr/bin/env bash
# Usage: tools/render-plot.sh SCRIPT.sci OUT.png (installed as foncnum-rendu)
# Runs a Scilab script in the graphical Scilab, headless, and saves the plot
# it draws as a PNG. Needs scilab, xvfb-run and xauth
# (apt-get install scilab xvfb xauth).
set -euo pipefail
nom=$(basename "$0")

if (($# != 2)); then
    echo "usage: $nom SCRIPT.sci OUT.png" >&2
    exit 2
fi
for commande in scilab xvfb-run xauth; do
    if ! command -v "$commande" >/dev/null; then
        echo "$nom: $commande not found (apt-get install scilab xvfb xauth)" >&2
        exit 3
    fi
done
if [[ ! -f $1 ]]; then
    echo "$nom: no such script: $1" >&2
    exit 2
fi

script=$(realpath "$1")
sortie=$(realpath -m "$2")
temporaire=$(mktemp -d)
trap 'rm -rf "$temporaire"' EXIT
rm -f "$sortie"

# The paths reach Scilab through the environment, never as code.
cat >"$temporaire/render.sce" <<'SCE'
driver("png");
xinit(getenv("RENDER_PLOT_OUT"));
ierr = exec(getenv("RENDER_PLOT_SCRIPT"), "errcatch", -1);
xend();
if ierr <> 0 then
    mprintf("the script failed: %s\n", lasterror());
    exit(1);
end
exit(0);
SCE

# Without the two Mesa variables Java's OpenGL layer hangs: hence the timeout.
statut=0
RENDER_PLOT_SCRIPT=$script RENDER_PLOT_OUT=$sortie \
    timeout 180 xvfb-run -a -s "-screen 0 1280x1024x24" \
    env LIBGL_ALWAYS_SOFTWARE=1 MESA_GL_VERSION_OVERRIDE=3.0 \
    scilab -nw -nb -f "$temporaire/render.sce" </dev/null >"$temporaire/log" 2>&1 ||
    statut=$?
if ((statut != 0)) || [[ ! -s $sortie ]]; then
    echo "$nom: Scilab did not draw $sortie (status $statut):" >&2
    grep -v "^Picked up _JAVA_OPTIONS" "$temporaire/log" >&2 || true
    exit 1
fi
