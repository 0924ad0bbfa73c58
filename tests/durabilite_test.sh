#!/usr/bin/env bash
# Usage: durabilite_test.sh FONCNUM-EXPORT
# What reaches the disk, in order, seen by strace: each file of an export
# put on the disk (fsync) before the first rename puts one in place, and
# the directory after the last. Exit 77 (skipped) without strace.
set -euo pipefail
exporter=$1
if ! command -v strace >/dev/null; then
    echo "skipped: strace not found (apt-get install strace)"
    exit 77
fi
dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
cd "$dossier"

# The calls that order the writes, one word each: fsync, rename.
ordre() {
    strace -f -qq -e trace=fsync,fdatasync,sync_file_range,syncfs,rename,renameat,renameat2 \
        -o trace "$@" >/dev/null
    sed -n 's/^[0-9]* *\([a-z_0-9]*\)(.*) *= 0$/\1/p' trace |
        sed 's/^renameat2\?$/rename/; s/^fdatasync$/fsync/' | paste -sd' ' -
}

verifier() {
    local attendu=$1
    shift
    local vu
    vu=$(ordre "$exporter" "$@")
    if [[ $vu != "$attendu" ]]; then
        echo "$* : expected [$attendu], saw [$vu]" >&2
        sed -n '1,40p' trace >&2
        exit 1
    fi
}

# A script alone, then a pair, new and replacing: both times the same.
for fois in 1 2; do
    verifier "fsync rename fsync" --figure 1000 texte.sci
    verifier "fsync fsync rename rename fsync" --figure-bin 1000 paire.sci
done
echo "ordered: files on the disk before their renames, the directory after"
