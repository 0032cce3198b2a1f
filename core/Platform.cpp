#include "core/Platform.h"

#include <QFileInfo>
#include <QFont>
#include <QProcess>
#include <QStandardPaths>

#ifdef Q_OS_WIN
#include <windows.h>
#include <lmcons.h>
#else
#include <pwd.h>
#include <unistd.h>
#endif

namespace {
PlatformService *current = nullptr;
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
        // program runs with the user's own rights
        const QString pkexec = QStandardPaths::findExecutable(QStringLiteral("pkexec"));
        if (!pkexec.isEmpty())
            return QProcess::startDetached(pkexec, QStringList{QFileInfo(program).absoluteFilePath()} + arguments);
    }
    return QProcess::startDetached(program, arguments);
#endif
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
