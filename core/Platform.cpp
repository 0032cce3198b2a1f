/*
 * Implements the platform seam. Platform returns the service installed by SetPlatform, or a static
 * SystemPlatform when none is set, so tests can swap the service without touching the real one.
 * SystemPlatform starts programs through ShellExecuteW on Windows and elsewhere through the
 * command LinuxStartCommand builds. In that command pkexec provides elevation, and runuser goes
 * back to the user who elevated. The file also keeps the build time the program sets, looks up the
 * user name and registers font substitutes.
 */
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
// This pointer is not owned. Whoever passes it to SetPlatform must keep it alive until SetPlatform
// is called again with null.
PlatformService *current = nullptr;
QDateTime buildTime;

#ifndef Q_OS_WIN
// The user who asked pkexec to run this program as administrator; empty
// when it runs as who started it.
QString ElevatingUser()
{
    bool known = false;
    const uid_t uid = qEnvironmentVariable("PKEXEC_UID").toUInt(&known);
    // PKEXEC_UID is used only when the process runs as root. A missing or non-numeric value gives
    // an empty name.
    if (geteuid() != 0 || !known)
        return {};
    const passwd *entry = getpwuid(uid);
    return entry && entry->pw_name ? QString::fromLocal8Bit(entry->pw_name) : QString();
}
#endif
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
    // ShellExecuteW reports success with a value greater than 32. The "runas" verb makes Windows
    // ask for administrator rights.
    return reinterpret_cast<quintptr>(ShellExecuteW(nullptr, verb, reinterpret_cast<LPCWSTR>(program.utf16()),
                                                    reinterpret_cast<LPCWSTR>(joined.utf16()), nullptr, SW_SHOWNORMAL))
        > 32;
#else
    const QStringList command = LinuxStartCommand(QFileInfo(program).absoluteFilePath(), arguments, elevated,
                                                  QProcessEnvironment::systemEnvironment(), ElevatingUser());
    // without pkexec (or runuser) the start fails and the caller says what
    // to do instead
    const QString executable = QStandardPaths::findExecutable(command.first());
    // The first element is pkexec, runuser or the program's absolute path, which findExecutable
    // resolves or rejects.
    return !executable.isEmpty() && QProcess::startDetached(executable, command.mid(1));
#endif
}

QStringList LinuxStartCommand(const QString &program, const QStringList &arguments, bool elevated,
                              const QProcessEnvironment &environment, const QString &elevatingUser)
{
    if (elevated) {
        QStringList command{QStringLiteral("pkexec"), QStringLiteral("/usr/bin/env")};
        for (const QString &name : {QStringLiteral("DISPLAY"), QStringLiteral("XAUTHORITY")}) {
            if (environment.contains(name))
                command << name + QLatin1Char('=') + environment.value(name);
        }
        // the Wayland socket by its full path, as the user's runtime folder does not go along
        QString wayland = environment.value(QStringLiteral("WAYLAND_DISPLAY"));
        const QString runtime = environment.value(QStringLiteral("XDG_RUNTIME_DIR"));
        // Example: WAYLAND_DISPLAY "wayland-0" with XDG_RUNTIME_DIR "/run/user/1000" becomes
        // "/run/user/1000/wayland-0". An absolute value or a missing runtime folder leaves it
        // unchanged.
        if (!wayland.isEmpty() && !QDir::isAbsolutePath(wayland) && !runtime.isEmpty())
            wayland = runtime + QLatin1Char('/') + wayland;
        if (!wayland.isEmpty())
            command << QStringLiteral("WAYLAND_DISPLAY=") + wayland;
        return command << program << arguments;
    }
    // When the start is not elevated but the process runs on behalf of an elevating user, runuser
    // -u starts the program as that user.
    if (!elevatingUser.isEmpty())
        return QStringList{QStringLiteral("runuser"), QStringLiteral("-u"), elevatingUser, QStringLiteral("--"),
                           program} + arguments;
    return QStringList{program} + arguments;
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
