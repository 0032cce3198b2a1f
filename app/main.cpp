/*
 * Starts the desktop program: sets up translations, fonts, name, version and build time, and runs
 * the start checks with parentless dialogs. It then builds the main window, applies the
 * configuration and offers repair before showing the window.
 */
#include "app/QtTranslations.h"
#include "app/TFormMain.h"
#include "app/WidgetDialogs.h"
#include "core/Folders.h"
#include "core/Platform.h"
#include "core/StartUp.h"
#include "data/ReferenceConnection.h"
#include "data/TFstuffn.h"
#include "repair/Repair.h"

#include "BuildStamp.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    InstallQtTranslations(app);
    InstallFontSubstitutes();
    QApplication::setApplicationName(QStringLiteral("Spaltrix"));
    QApplication::setApplicationVersion(QStringLiteral(SPALTRIX_VERSION));
    SetProgramBuildTime(QDateTime::fromSecsSinceEpoch(SPALTRIX_BUILD_TIME, Qt::UTC));

    // questions asked before the main window exists have no parent
    WidgetDialogs startDialogs;
    SetDialogs(&startDialogs);
    // A false result ends the program with exit code 0 before any window exists.
    if (!PrepareStart(QCoreApplication::applicationDirPath()))
        return 0;

    SetStatementBusyHook([](bool busy) {
        if (busy)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QGuiApplication::restoreOverrideCursor();
    });
    TFormMain window;
    Fstuffn().useConfiguration();
    if (OfferRepair(QCoreApplication::applicationDirPath(), AppFolder()))
        return 0;
    // From here, message, file and print dialogs all belong to the main window.
    WidgetDialogs dialogs(&window);
    SetDialogs(&dialogs);
    SetPrintDialogs(&dialogs);
    window.show();
    return app.exec();
}
