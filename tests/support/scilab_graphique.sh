# Sourced by the render tests: ends the test as skipped (status 77) when
# the graphical Scilab or Xvfb is missing, or as failed when
# FONCNUM_REQUIRE_SCILAB=1 asks for them.
for commande in scilab xvfb-run xauth; do
    if ! command -v "$commande" >/dev/null; then
        if [[ ${FONCNUM_REQUIRE_SCILAB:-} == 1 ]]; then
            echo "$commande not found, and FONCNUM_REQUIRE_SCILAB=1" >&2
            exit 1
        fi
        echo "skipped: $commande not found (apt-get install scilab-cli scilab xvfb xauth x11-utils imagemagick)"
        exit 77
    fi
done
