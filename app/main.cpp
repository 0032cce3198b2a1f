#include "app/Dialogs.h"
#include "app/Platform.h"
#include "app/StartUp.h"
#include "app/TFormMain.h"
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

    TFormMain window;
    Fstuffn().useConfiguration();
    WidgetDialogs dialogs(&window);
    SetDialogs(&dialogs);
    window.show();
    return app.exec();
}
