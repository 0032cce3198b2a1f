#!/bin/sh
# A private MariaDB server for the integration tests, on a loopback port,
# TLS required, the "spaltrix" account with REQUIRE X509.
#   mariadb-test-server.sh start FOLDER         new data folder, certificates, account, reference data
#   mariadb-test-server.sh stop FOLDER          stop the server
#   mariadb-test-server.sh stop-server FOLDER   stop the process, keep everything
#   mariadb-test-server.sh start-server FOLDER [CERT]  start it again on the same data,
#                                               showing CERT-cert.pem (default: server)
# The tests read FOLDER/server.ini. Port: SPALTRIX_TEST_MARIADB_PORT (33071).
set -eu

command=${1:?command}
folder=${2:?folder}
port=${SPALTRIX_TEST_MARIADB_PORT:-33071}
here=$(CDPATH= cd -- "$(dirname -- "$0")" && pwd)
schema=$here/../../data/schema

fail() { echo "mariadb-test-server.sh: $*" >&2; exit 1; }

find_program() {
    command -v "$1" 2>/dev/null || { [ -x "/usr/sbin/$1" ] && echo "/usr/sbin/$1"; } ||
        fail "$1 not found: install mariadb-server"
}

# Resolved in this shell, so that a missing program ends the script at once.
require_programs() {
    mariadbd=$(find_program mariadbd)
    mariadb_admin=$(find_program mariadb-admin)
    mariadb_client=$(find_program mariadb)
    mariadb_install_db=$(find_program mariadb-install-db)
    command -v openssl >/dev/null || fail "openssl not found"
}

admin() { "$mariadb_client" --no-defaults --socket="$folder/mariadbd.sock" --user=root "$@"; }

make_certificates() {
    certs=$folder/certs
    mkdir -p "$certs"
    for ca in ca other-ca; do
        openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Spaltrix test $ca" \
            -keyout "$certs/$ca-key.pem" -out "$certs/$ca-cert.pem" 2>/dev/null
    done
    # The purposes keep a client certificate from posing as the server:
    # the client library checks the chain and the purpose, not the host name.
    for who in server client; do
        openssl req -newkey rsa:2048 -nodes -subj "/CN=spaltrix-test-$who" \
            -keyout "$certs/$who-key.pem" -out "$certs/$who.csr" 2>/dev/null
        printf 'subjectAltName=IP:127.0.0.1,DNS:localhost\nextendedKeyUsage=%sAuth\n' "$who" > "$certs/$who.ext"
        openssl x509 -req -in "$certs/$who.csr" -days 2 -CA "$certs/ca-cert.pem" \
            -CAkey "$certs/ca-key.pem" -CAcreateserial -extfile "$certs/$who.ext" \
            -out "$certs/$who-cert.pem" 2>/dev/null
    done
    chmod 600 "$certs"/*-key.pem
}

start_server() {
    [ -d "$folder/data" ] || fail "no data folder in $folder: run start first"
    user_option=
    [ "$(id -u)" -eq 0 ] && user_option=--user=root
    certs=$folder/certs
    shown=${1:-server}
    "$mariadbd" --no-defaults $user_option \
        --datadir="$folder/data" --socket="$folder/mariadbd.sock" --pid-file="$folder/mariadbd.pid" \
        --log-error="$folder/error.log" --bind-address=127.0.0.1 --port="$port" --skip-name-resolve \
        --ssl-ca="$certs/ca-cert.pem" --ssl-cert="$certs/$shown-cert.pem" --ssl-key="$certs/$shown-key.pem" \
        --require-secure-transport=ON \
        --character-set-server=utf8mb4 --collation-server=utf8mb4_unicode_ci \
        --innodb-buffer-pool-size=32M --skip-log-bin >/dev/null 2>&1 &
    tries=0
    until "$mariadb_admin" --no-defaults --socket="$folder/mariadbd.sock" --user=root ping >/dev/null 2>&1; do
        tries=$((tries + 1))
        [ $tries -le 120 ] || { cat "$folder/error.log" >&2 || true; fail "server did not start"; }
        sleep 0.5
    done
}

stop_server() {
    [ -f "$folder/mariadbd.pid" ] || return 0
    pid=$(cat "$folder/mariadbd.pid")
    kill "$pid" 2>/dev/null || true
    tries=0
    while kill -0 "$pid" 2>/dev/null; do
        tries=$((tries + 1))
        [ $tries -le 120 ] || fail "server $pid did not stop"
        sleep 0.5
    done
    rm -f "$folder/mariadbd.pid"
}

case $command in
start)
    require_programs
    stop_server
    rm -rf "$folder"
    mkdir -p "$folder/data"
    make_certificates
    "$mariadb_install_db" --no-defaults --datadir="$folder/data" \
        --auth-root-authentication-method=normal --skip-test-db $( [ "$(id -u)" -eq 0 ] && echo --user=root ) \
        >"$folder/install.log" 2>&1 || { cat "$folder/install.log" >&2; fail "mariadb-install-db failed"; }
    start_server
    SPALTRIX_DB_NAME=spaltrix "$schema/load-mariadb.sh" --no-defaults --socket="$folder/mariadbd.sock" --user=root
    password=$(openssl rand -hex 8)
    admin -e "CREATE USER 'spaltrix'@'127.0.0.1' IDENTIFIED BY '$password' REQUIRE X509;
              GRANT SELECT, INSERT, UPDATE, DELETE ON spaltrix.* TO 'spaltrix'@'127.0.0.1';"
    umask 077
    cat > "$folder/server.ini" <<INI
[General]
host=127.0.0.1
port=$port
password=$password
certificates=$folder/certs
socket=$folder/mariadbd.sock
script=$here/mariadb-test-server.sh
folder=$folder
INI
    ;;
stop | stop-server) stop_server ;;
start-server) require_programs; start_server "${3:-server}" ;;
*) fail "unknown command $command" ;;
esac
