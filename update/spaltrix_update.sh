#!/bin/sh
# Installs a downloaded update: copies the files that the program unpacked
# into APPFOLDER/update over the program folder (this script's folder) and
# removes the update folder, so the next start runs normally. Started with
# administrator rights; starts nothing itself.
#
# The update folder belongs to the user, so nothing in it is trusted: the
# script installs from a copy of its own, and only when the copy holds
# exactly the files of the package's manifest with their digests and the
# manifest carries a valid signature by the release key (release.pub in the
# program folder). An update that fails this is removed, not installed.
set -eu

if [ $# -ne 1 ] || [ ! -d "$1/update" ]; then
    echo "usage: $0 APPFOLDER (with the unpacked update in APPFOLDER/update)" >&2
    exit 2
fi

source_dir=$1/update
program_dir=$(cd "$(dirname "$0")" && pwd)

refuse() {
    echo "refusing the update in $source_dir: $1" >&2
    rm -rf -- "$source_dir"
    exit 1
}

# never follow a link planted in place of the folder
[ -L "$source_dir" ] && refuse "it is a symbolic link"

staging=$(mktemp -d)
trap 'rm -rf -- "$staging"' EXIT
cp -R -- "$source_dir/." "$staging/"

# only regular files and folders, and the signed manifest among them
[ -z "$(find "$staging" ! -type f ! -type d -print -quit)" ] || refuse "it holds links or special files"
manifest=$staging/manifest.sha256
[ -f "$manifest" ] && [ -f "$manifest.sig" ] || refuse "it carries no signed manifest"
openssl pkeyutl -verify -pubin -inkey "$program_dir/release.pub" -rawin -in "$manifest" \
    -sigfile "$manifest.sig" > /dev/null 2>&1 || refuse "the manifest's signature does not hold"
(cd "$staging" && sha256sum --quiet --strict -c manifest.sha256 > /dev/null 2>&1) \
    || refuse "a file differs from the manifest"
listed=$(cut -c67- "$manifest" | LC_ALL=C sort)
present=$(cd "$staging" && find . -type f ! -path ./manifest.sha256 ! -path ./manifest.sha256.sig -printf '%P\n' \
    | LC_ALL=C sort)
[ "$listed" = "$present" ] || refuse "it holds files the manifest does not list"

rm -f -- "$manifest" "$manifest.sig"
cp -R -- "$staging/." "$program_dir/"
rm -rf -- "$source_dir"
