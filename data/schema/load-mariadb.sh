#!/bin/sh
# Loads the reference schema and the sample data into a MariaDB/MySQL
# server. Every argument goes to the mariadb client, e.g.
#   data/schema/load-mariadb.sh --host=db.example.org --user=admin -p
# The database (SPALTRIX_DB_NAME, default "spaltrix") is created when it
# does not exist; its tables must not exist yet.
set -eu

here=$(CDPATH= cd -- "$(dirname -- "$0")" && pwd)
database=${SPALTRIX_DB_NAME:-spaltrix}
case $database in
    *[!A-Za-z0-9_]* | "") echo "load-mariadb.sh: unusable database name '$database'" >&2; exit 2 ;;
esac
client=$(command -v mariadb || command -v mysql) || {
    echo "load-mariadb.sh: neither mariadb nor mysql client found" >&2; exit 2; }

{
    echo "CREATE DATABASE IF NOT EXISTS \`$database\` CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci;"
    echo "USE \`$database\`;"
    cat "$here/schema.sql" "$here/sample_data.sql"
} | "$client" "$@" --default-character-set=utf8mb4
