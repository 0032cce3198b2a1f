# Shell functions of the release scripts: signing with the Ed25519 release
# key and the signed lists of files with their SHA-256 digests.

# sign FILE KEY: writes FILE.sig
sign() {
    openssl pkeyutl -sign -inkey "$2" -rawin -in "$1" -out "$1.sig"
}

# write_manifest FOLDER KEY: FOLDER/manifest.sha256 lists every file below
# FOLDER (paths relative to it, sorted) with its digest; signed beside it.
write_manifest() {
    (cd "$1" && find . -type f ! -path ./manifest.sha256 ! -path ./manifest.sha256.sig -printf '%P\0' \
        | LC_ALL=C sort -z | xargs -0 -r sha256sum -- > manifest.sha256)
    sign "$1/manifest.sha256" "$2"
}
