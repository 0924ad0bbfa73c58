# Sourced by the render tests: ends the test as skipped (status 77) when
# the graphical Scilab or Xvfb is missing, or as failed when
# FONCNUM_REQUIRE_SCILAB=1 asks for them; sets delai, the render's own
# time limit, below the test's (FONCNUM_DELAI_TEST) so that the render,
# not ctest, reports a time-out.
for commande in scilab xvfb-run xauth; do
    if ! command -v "$commande" >/dev/null; then
        if [[ ${FONCNUM_REQUIRE_SCILAB:-} == 1 ]]; then
            echo "$commande not found, and FONCNUM_REQUIRE_SCILAB=1" >&2
            exit 1
        fi
        echo "skipped: $commande not found (apt-get install scilab-cli scilab xvfb xauth x11-utils imagemagick ghostscript poppler-utils libxml2-utils)"
        exit 77
    fi
done
delai=$((${FONCNUM_DELAI_TEST:-300} - 40))
((delai >= 30)) || delai=30
