#!/usr/bin/env bash
# Usage: environnement_test.sh FONCNUM-TESTS CASE
# The test program against a machine that is not as it should be, each case
# in a mount namespace of its own so that nothing outside sees it:
#   tmpdir      TMPDIR where no directory can be made: the program ends at
#               once, status 1, naming the path and the error
#   dev-full    /dev/full a regular file: the disk-full cases fail, saying
#               why, instead of being skipped
#   stdout-bin  /dev/stdout.bin left by an earlier run: the case that
#               writes to /dev/stdout passes, says so, and leaves it as it was
#   peripheriques  every case that writes to a device or through one
#               (/dev/stdout, /dev/fd/2, /dev/null, /dev/full), in a /dev of
#               its own: a faulty build cannot write /dev/stdout.bin nor
#               replace /dev/full on the machine
# Exit 77 (skipped) where no mount namespace can be made (not Linux, or
# unshare not allowed); the device cases then run as they are when not
# root, who could not change /dev.
set -euo pipefail
tests=$1
cas=$2
# The cases that write to a device or through one.
peripheriques='*DisquePlein*:*disquePlein*:*/lienVersDevNull:*/lienVersDevFull:*/sortieStandard:*/descripteur'

if [[ $(uname -s) != Linux ]] || ! command -v unshare >/dev/null; then
    echo "skipped: mount namespaces are Linux's (unshare)"
    exit 77
fi
if ((EUID == 0)); then
    espace=(unshare --mount --propagation private)
else
    espace=(unshare --map-root-user --mount --propagation private)
fi
if ! "${espace[@]}" true 2>/dev/null; then
    if [[ $cas == peripheriques ]] && ((EUID != 0)); then
        exec "$tests" --gtest_filter="$peripheriques"
    fi
    echo "skipped: no mount namespace may be made here (${espace[*]})"
    exit 77
fi

dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
# Shell code, run in the namespace with $1 the directory above: a /dev of
# the namespace's own, holding what the program needs and nothing of the
# machine's to change.
devPrive='
    mkdir -p "$1/dev"
    mount --rbind /dev "$1/dev"
    mount -t tmpfs tmpfs /dev
    for n in null full zero random urandom tty; do
        : >/dev/$n
        mount --bind "$1/dev/$n" /dev/$n
    done
    ln -s /proc/self/fd /dev/fd
    ln -s /proc/self/fd/0 /dev/stdin
    ln -s /proc/self/fd/1 /dev/stdout
    ln -s /proc/self/fd/2 /dev/stderr
'

echec() {
    echo "$1"
    echo "--- the test program's output:"
    cat "$dossier/sortie"
    exit 1
}

case $cas in
tmpdir)
    # Nobody, root included, makes a directory at the top of sysfs.
    statut=0
    TMPDIR=/sys timeout 60 "$tests" \
        --gtest_filter='Cas/ExportBinaireImpossible.*/dossierInexistant' \
        >"$dossier/sortie" 2>&1 || statut=$?
    ((statut == 1)) || echec "status $statut, not 1"
    grep -q "cannot make a temporary directory for the tests, /sys/foncnum-[0-9a-f]*: " \
        "$dossier/sortie" || echec "no message naming the path and the error"
    echo "TMPDIR=/sys: status 1, $(grep -o 'cannot make.*' "$dossier/sortie")"
    ;;
dev-full)
    : >"$dossier/full"
    statut=0
    "${espace[@]}" bash -c 'mount --bind "$1" /dev/full && exec "$2" --gtest_filter="$3"' \
        _ "$dossier/full" "$tests" '*DisquePlein*:*disquePlein*' \
        >"$dossier/sortie" 2>&1 || statut=$?
    ((statut != 0)) || echec "passed with /dev/full a regular file"
    grep -q "/dev/full is not a character device: the disk-full cases cannot run" \
        "$dossier/sortie" || echec "the reason is not given"
    if grep -q "^\[  SKIPPED \]" "$dossier/sortie"; then
        echec "a disk-full case was skipped"
    fi
    echo "/dev/full a regular file: $(grep -c '^\[  FAILED  \].*isquePlein' "$dossier/sortie") cases failed, saying why"
    ;;
stdout-bin)
    # A /dev of this namespace's own, holding what the program needs, and
    # the file an earlier run left.
    printf 'laisse par une autre execution\n' >"$dossier/attendu"
    statut=0
    "${espace[@]}" bash -c "set -e
        $devPrive"'
        cp "$1/attendu" /dev/stdout.bin
        "$2" --gtest_filter="Cas/CibleQuiNEstPasUnFichier.*/sortieStandard"
        cmp /dev/stdout.bin "$1/attendu"
    ' _ "$dossier" "$tests" >"$dossier/sortie" 2>&1 || statut=$?
    ((statut == 0)) || echec "status $statut with /dev/stdout.bin left before the run"
    grep -q "note: /dev/stdout.bin was left by an earlier run, and is left as it was" \
        "$dossier/sortie" || echec "the leftover is not told apart"
    echo "/dev/stdout.bin left before the run: passed, told apart, unchanged"
    ;;
peripheriques)
    statut=0
    "${espace[@]}" bash -c "set -e
        $devPrive"'
        "$2" --gtest_filter="$3"
    ' _ "$dossier" "$tests" "$peripheriques" >"$dossier/sortie" 2>&1 || statut=$?
    ((statut == 0)) || echec "status $statut"
    if ! grep -q "^\[  PASSED  \]" "$dossier/sortie"; then
        echec "no case ran"
    fi
    echo "the device cases in a /dev of their own: $(grep -o '[0-9]* tests\? from [0-9]* test suites\? ran' "$dossier/sortie")"
    ;;
*)
    echo "unknown case: $cas" >&2
    exit 2
    ;;
esac
