#!/usr/bin/env bash
# Packs the files of a new version into an update package: the package holds
# the files as they go into the program folder together with manifest.sha256
# and its signature, which the update script checks with administrator
# rights before it installs anything. Sign the release afterwards
# (scripts/sign-release.sh) for the package's own signature.
# Usage: scripts/make-update-package.sh CONTENT_FOLDER PRIVATE_KEY.pem PACKAGE.zip
set -euo pipefail

if [ $# -ne 3 ] || [ ! -d "$1" ] || [ ! -f "$2" ]; then
    echo "usage: $0 CONTENT_FOLDER PRIVATE_KEY.pem PACKAGE.zip" >&2
    exit 2
fi
source "$(dirname "$0")/release-lib.sh"
content=$(cd "$1" && pwd)
key=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
package=$(cd "$(dirname "$3")" && pwd)/$(basename "$3")

write_manifest "$content" "$key"
rm -f "$package"
(cd "$content" && zip -q -r -X "$package" .)
