#include "app/TFormMain.h"
#include "app/WidgetDialogs.h"
#include "core/Platform.h"
#include "core/StartUp.h"
#include "data/ReferenceConnection.h"
#include "data/TFstuffn.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    InstallFontSubstitutes();
    QApplication::setApplicationName(QStringLiteral("Spaltrix"));
    QApplication::setApplicationVersion(QStringLiteral(SPALTRIX_VERSION));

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
    WidgetDialogs dialogs(&window);
    SetDialogs(&dialogs);
    SetPrintDialogs(&dialogs);
    window.show();
    return app.exec();
}
