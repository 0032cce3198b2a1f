/*
 * Starts the repair tool. With --no-window it reports on the console and returns an exit status.
 * Without it, a window runs the repair, and a window parent is set for dialogs. Both ways use the
 * same program folder, home path and release source. The home path is left empty when the tool
 * runs under a different user, so per-user files are skipped.
 */
#include "app/WidgetDialogs.h"
#include "core/Folders.h"
#include "core/Platform.h"
#include "core/ReleaseServer.h"
#include "repair/Repair.h"
#include "repair/TFormRepair.h"

#include <QApplication>
#include <QTextStream>

#include <cstring>
#include <memory>

namespace {

// Progress lines for deployment scripts instead of the window.
class ConsoleView : public RepairView
{
public:
    void setFile(const QString &name) override
    {
        m_name = name;
        // The name is kept so the line for the finished size can name the file.
        m_out << RepairTexts::CurrentFile(name) << Qt::endl;
    }
    void setProgress(qint64 value, qint64 maximum) override
    {
        // Only the final call prints. That happens when the transfer ends or when the progress
        // reaches the announced size.
        if (value == maximum)
            m_out << m_name << ": " << value << " Bytes" << Qt::endl;
    }
    void fileFailed(const QString &message) override { m_err << message << Qt::endl; }

private:
    QTextStream m_out{stdout};
    QTextStream m_err{stderr};
    QString m_name;
};

bool noWindow(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--no-window") == 0)
            return true;
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    const bool console = noWindow(argc, argv);
    // The console run uses a core application, so no display is needed; the window needs a full
    // widget application.
    std::unique_ptr<QCoreApplication> app(console ? new QCoreApplication(argc, argv) : new QApplication(argc, argv));
    QCoreApplication::setApplicationName(QStringLiteral("Spaltrix"));
    SetUpFolderPaths();

    const QString programFolder = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    // started through pkexec the tool runs as root, whose folder is not the user's
    const QString homePath = qEnvironmentVariableIsSet("PKEXEC_UID") ? QString() : AppFolder();
    // The server address and the public key are both looked up from the program folder.
    const RepairSource source{ReleaseServerAddress(programFolder, QStringLiteral("Reparatur")),
                              ReleasePublicKey(programFolder)};

    if (console) {
        Repair repair(programFolder, homePath);
        ConsoleView view;
        const int failed = RunRepair(repair, source, view);
        // The exit status is 1 when any file failed or a file is still missing after the run, and
        // 0 otherwise.
        return failed > 0 || repair.checkFiles() ? 1 : 0;
    }

    InstallFontSubstitutes();
    TFormRepair window(programFolder, homePath, source);
    WidgetDialogs dialogs(&window);
    // Once this is set, the Dialogs calls of the repair and the window show their boxes with the
    // window as parent.
    SetDialogs(&dialogs);
    window.show();
    return app->exec();
}
