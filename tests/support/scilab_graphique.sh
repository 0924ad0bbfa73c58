# Sourced by the render tests: ends the test as skipped (status 77) when
# the graphical Scilab or Xvfb is missing, or as failed when
# FONCNUM_REQUIRE_SCILAB=1 asks for them; sets delai, the render's own
# time limit, below the test's (FONCNUM_DELAI_TEST) so that the render,
# not ctest, reports a time-out. outilManquant does the same for a test's
# other tools.

# outilManquant TOOL PACKAGES: the test skipped, or failed when asked to run.
outilManquant() {
    if [[ ${FONCNUM_REQUIRE_SCILAB:-} == 1 ]]; then
        echo "$1 not found, and FONCNUM_REQUIRE_SCILAB=1" >&2
        exit 1
    fi
    echo "skipped: $1 not found (apt-get install $2)"
    exit 77
}

for commande in scilab xvfb-run xauth; do
    command -v "$commande" >/dev/null ||
        outilManquant "$commande" "scilab-cli scilab xvfb xauth x11-utils imagemagick ghostscript poppler-utils libxml2-utils"
done
delai=$((${FONCNUM_DELAI_TEST:-300} - 40))
((delai >= 30)) || delai=30
