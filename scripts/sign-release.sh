#!/usr/bin/env bash
# Signs a release folder with the Ed25519 release key: writes update.zip.sig
# beside every update package, then manifest.sha256 (SHA-256 of every file
# below the folder, paths relative to it) and its signature manifest.sha256.sig.
# Usage: scripts/sign-release.sh RELEASE_FOLDER PRIVATE_KEY.pem
set -euo pipefail

if [ $# -ne 2 ] || [ ! -d "$1" ] || [ ! -f "$2" ]; then
    echo "usage: $0 RELEASE_FOLDER PRIVATE_KEY.pem" >&2
    exit 2
fi
source "$(dirname "$0")/release-lib.sh"
release=$1
key=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")

while IFS= read -r -d '' package; do
    sign "$package" "$key"
done < <(find "$release" -type f -name update.zip -print0)

write_manifest "$release" "$key"
