#!/usr/bin/env bash
# Installs the Debian packages Spaltrix needs to build, run and test, and
# only those that are missing.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config ccache
    qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libqt6sql6-mysql libqt6sql6-sqlite
    libzip-dev libssl-dev openssl
    sqlite3 libsqlite3-dev mariadb-server mariadb-client
    zip unzip poppler-utils fonts-dejavu-core fonts-crosextra-carlito fonts-liberation2
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
