# Writes the time of this build (seconds since the epoch, UTC; honours
# SOURCE_DATE_EPOCH) for the program's "Build date".
string(TIMESTAMP stamp "%s" UTC)
file(WRITE "${OUTPUT}" "#define SPALTRIX_BUILD_TIME ${stamp}\n")
