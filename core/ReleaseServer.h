#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

// Where releases come from and how they are trusted: a base address in a
// group of the installation's spaltrix.ini ("Adresse"), and the public
// release key "release.pub" in the program folder.
QUrl ReleaseServerAddress(const QString &programFolder, const QString &group);
QByteArray ReleasePublicKey(const QString &programFolder);

// base followed by the path, each path segment percent-encoded (spaces and
// non-ASCII letters as UTF-8 bytes).
QUrl AddressBelow(const QUrl &base, const QString &relativePath);
