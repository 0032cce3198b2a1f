-- Reference database of Spaltrix. Portable SQL: the same file creates the
-- tables in MariaDB/MySQL (load-mariadb.sh) and in the embedded SQLite file
-- (built by CMake). Lengths in mm, areas in mm², second moments of area in
-- mm⁴, density in kg/m³, E-modulus in kN/mm², strengths in N/mm², thermal
-- expansion in 10⁻⁶/K (mean value from 20 °C to the given temperature).

CREATE TABLE `profile` (
    `Profil`      VARCHAR(40) NOT NULL PRIMARY KEY,
    `Breite`      DOUBLE,
    `Höhe`        DOUBLE,
    `Fläche`      DOUBLE,
    `Schwerpunkt` DOUBLE,
    `lx`          DOUBLE,
    `ly`          DOUBLE,
    `Bemerkung`   VARCHAR(200)
);

CREATE TABLE `werkstoffe` (
    `Werkstoff`     VARCHAR(60) NOT NULL PRIMARY KEY,
    `Dichte`        DOUBLE,
    `EModul`        DOUBLE,
    `Zugfestigkeit` DOUBLE,
    `Dehngrenze50`  DOUBLE,
    `Dehngrenze100` DOUBLE,
    `Dehngrenze200` DOUBLE,
    `Dehngrenze300` DOUBLE,
    `Dehngrenze400` DOUBLE,
    `Dehngrenze500` DOUBLE,
    `Ausdehnung100` DOUBLE,
    `Ausdehnung200` DOUBLE,
    `Ausdehnung300` DOUBLE,
    `Ausdehnung400` DOUBLE,
    `Ausdehnung500` DOUBLE
);

CREATE TABLE `sattel` (
    `Maschine`         VARCHAR(40) NOT NULL,
    `Sattelnummer`     VARCHAR(20) NOT NULL,
    `Innendurchmesser` DOUBLE,
    `Profil`           VARCHAR(40),
    `Stützstäbe`       INTEGER,
    `Teilung`          DOUBLE,
    `Bemerkung`        VARCHAR(200),
    `Spaltweite`       DOUBLE,
    PRIMARY KEY (`Maschine`, `Sattelnummer`)
);

CREATE TABLE `harzfaenger` (
    `Rohrgröße`             VARCHAR(20) NOT NULL,
    `Druckstufe`            VARCHAR(20) NOT NULL,
    `Flansch_AD`            DOUBLE,
    `Flansch_Höhe`          DOUBLE,
    `Flansch_Höhe_DIN`      DOUBLE,
    `Lochkreisdurchmesser`  DOUBLE,
    `Bohrungen_Anzahl`      INTEGER,
    `Bohrungen_Durchmesser` DOUBLE,
    `Bohrungen_Gewinde`     VARCHAR(20),
    `Sackloch_Tiefe`        DOUBLE,
    `Rohr_AD`               DOUBLE,
    `Rohr_ID`               DOUBLE,
    `Rohr_Wandstärke_min`   DOUBLE,
    `Rohr_Querschnitt`      DOUBLE,
    `Filter_Konstruktion`   VARCHAR(40),
    `Filter_Querschnitt`    DOUBLE,
    `Filter_AD`             DOUBLE,
    `Filter_AD_Richtwert`   DOUBLE,
    `Filter_ID`             DOUBLE,
    `Klemmflansch_AD`       DOUBLE,
    `Klemmflansch_Höhe`     DOUBLE,
    `Schweißring_AD`        DOUBLE,
    `Schweißring_Höhe`      DOUBLE,
    `Rohrkappe_AD`          DOUBLE,
    `Rohrkappe_Höhe`        DOUBLE,
    PRIMARY KEY (`Rohrgröße`, `Druckstufe`)
);

-- One row per operating-system user name; rights "dev" or "admin" may
-- edit the reference tables, anything else reads only.
CREATE TABLE `user` (
    `Name`   VARCHAR(64) NOT NULL PRIMARY KEY,
    `rights` VARCHAR(20)
);
