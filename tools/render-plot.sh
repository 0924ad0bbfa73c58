#!/usr/bin/env bash
# The render command's former name, kept for this release only: runs
# tools/foncnum-rendu.sh (installed as foncnum-rendu) with the same
# arguments, after a note on standard error.
echo "render-plot.sh is now foncnum-rendu.sh; the old name goes in the next release" >&2
exec "$(dirname "$0")/foncnum-rendu.sh" "$@"
