#include "core/Platform.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#ifdef Q_OS_WIN
#include <windows.h>
#include <lmcons.h>
#else
#include <pwd.h>
#include <unistd.h>
#endif

namespace {
PlatformService *current = nullptr;
QDateTime buildTime;
}

PlatformService &Platform()
{
    static SystemPlatform system;
    return current ? *current : system;
}

void SetPlatform(PlatformService *service)
{
    current = service;
}

bool SystemPlatform::startProgram(const QString &program, const QStringList &arguments, bool elevated)
{
#ifdef Q_OS_WIN
    const wchar_t *verb = elevated ? L"runas" : L"open";
    QStringList quoted;
    for (const QString &argument : arguments)
        quoted << QLatin1Char('"') + argument + QLatin1Char('"');
    const QString joined = quoted.join(QLatin1Char(' '));
    return reinterpret_cast<quintptr>(ShellExecuteW(nullptr, verb, reinterpret_cast<LPCWSTR>(program.utf16()),
                                                    reinterpret_cast<LPCWSTR>(joined.utf16()), nullptr, SW_SHOWNORMAL))
        > 32;
#else
    if (elevated) {
        // pkexec asks the user for administrator rights; without it the
        // start fails and the caller says what to do instead
        const QString pkexec = QStandardPaths::findExecutable(QStringLiteral("pkexec"));
        return !pkexec.isEmpty()
            && QProcess::startDetached(pkexec, QStringList{QFileInfo(program).absoluteFilePath()} + arguments);
    }
    return QProcess::startDetached(program, arguments);
#endif
}

QString ElevationFailedMessage(const QString &program)
{
    return QStringLiteral("%1 konnte nicht mit Administratorrechten gestartet werden.\n"
                          "Bitte das Programm als Administrator ausführen.")
        .arg(QDir::toNativeSeparators(program));
}

bool PlatformService::openFolder(const QString &folder)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

QDateTime ProgramBuildTime()
{
    return buildTime;
}

void SetProgramBuildTime(const QDateTime &time)
{
    buildTime = time;
}

QString CurrentUserName()
{
#ifdef Q_OS_WIN
    wchar_t buffer[UNLEN + 1];
    DWORD size = UNLEN + 1;
    if (GetUserNameW(buffer, &size))
        return QString::fromWCharArray(buffer, int(size) - 1);
    return QStringLiteral("Unknown");
#else
    if (const passwd *entry = getpwuid(geteuid()); entry && entry->pw_name)
        return QString::fromLocal8Bit(entry->pw_name);
    return QStringLiteral("Unknown");
#endif
}

void InstallFontSubstitutes()
{
    QFont::insertSubstitution(QStringLiteral("Calibri"), QStringLiteral("Carlito"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
}
