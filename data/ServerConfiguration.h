#pragma once

#include "data/TFstuffn.h"

#include <optional>

// The installation's settings file in the program folder.
QString InstallationSettingsFile();

// The shared server of the [Datenbank] group of the settings file, with the
// TLS files and the password taken from appFolder; none when no server is
// configured. The password comes from SPALTRIX_DB_PASSWORD, else from the
// file "dbpassword" in appFolder, which only its owner may read.
std::optional<DatabaseServer> ReadServerConfiguration(const QString &settingsFile,
                                                      const QString &appFolder);
