#pragma once

#include <QString>

// The loading step of the main program before any window exists: folder
// paths, first-run setup, and a deferred update. Returns false when the
// update script has taken over and the program must end at once.
bool PrepareStart(const QString &programFolder, const QString &home = QString());
