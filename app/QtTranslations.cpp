/*
 * Loads Qt's German base translation from Qt's installed translations directory and installs it
 * into the application, returning whether both steps succeeded.
 */
#include "app/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool InstallQtTranslations(QCoreApplication &app)
{
    auto *translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        && QCoreApplication::installTranslator(translator))
        return true;
    // When loading or installing fails, the translator is deleted rather than left behind as a
    // child of the application.
    delete translator;
    return false;
}
