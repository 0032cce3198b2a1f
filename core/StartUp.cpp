#include "core/StartUp.h"

#include "core/Dialogs.h"
#include "core/Folders.h"
#include "core/Platform.h"

#include <QDir>

bool PrepareStart(const QString &programFolder, const QString &home)
{
    SetUpFolderPaths(home);
    FirstRunSetup(programFolder);

    // an update downloaded earlier waits in AppFolder/update for its script
    if (QDir(AppFolder() + QStringLiteral("update")).exists()) {
        const QString script = QDir(programFolder).filePath(QStringLiteral("spaltrix_update.sh"));
        if (Platform().startProgram(script, {AppFolder()}, true))
            return false;
        // without administrator rights the update keeps waiting and the program runs on
        Dialogs().message(ElevationFailedMessage(script));
    }
    return true;
}
