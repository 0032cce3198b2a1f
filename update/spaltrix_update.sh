#!/bin/sh
# Installs a downloaded update: copies the files that the program unpacked
# into APPFOLDER/update over the program folder (this script's folder) and
# removes the update folder, so the next start runs normally. Started with
# administrator rights; starts nothing itself.
set -eu

if [ $# -ne 1 ] || [ ! -d "$1/update" ]; then
    echo "usage: $0 APPFOLDER (with the unpacked update in APPFOLDER/update)" >&2
    exit 2
fi

source_dir=$1/update
program_dir=$(cd "$(dirname "$0")" && pwd)

# never follow a link planted in place of the folder or inside it
if [ -L "$source_dir" ] || [ -n "$(find "$source_dir" -type l -print -quit)" ]; then
    echo "refusing $source_dir: it holds symbolic links" >&2
    exit 1
fi

cp -R "$source_dir/." "$program_dir/"
rm -rf "$source_dir"
