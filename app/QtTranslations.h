#pragma once

class QCoreApplication;

// Qt's own German texts for its standard dialogs and buttons ("Abbrechen",
// "Speichern unter"), from the translations installed with Qt. False when
// they are not installed: the dialogs then speak English.
bool InstallQtTranslations(QCoreApplication &app);
