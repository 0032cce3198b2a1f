#pragma once

#include <QDateTime>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Starting other programs and reading the clock go through this seam, so
// that tests can watch what would be started and fix the date.
class PlatformService
{
public:
    virtual ~PlatformService() = default;
    // elevated: ask the platform for administrator rights; false when it
    // offers no way to (no pkexec) or the start fails
    virtual bool startProgram(const QString &program, const QStringList &arguments, bool elevated) = 0;
    virtual QDateTime now() const = 0;
    // shows the folder in the desktop's file manager
    virtual bool openFolder(const QString &folder);
};

PlatformService &Platform();
// What the user is told when program could not be started elevated.
QString ElevationFailedMessage(const QString &program);
void SetPlatform(PlatformService *service);

// The command line (program first) that starts program on Linux. pkexec
// asks for administrator rights and clears the environment, so what a
// window needs to reach the user's display goes along through env. A
// normal start from a run that pkexec elevated goes back to the user who
// asked for it (elevatingUser), so no window of the main program runs as
// administrator.
QStringList LinuxStartCommand(const QString &program, const QStringList &arguments, bool elevated,
                              const QProcessEnvironment &environment, const QString &elevatingUser);

class SystemPlatform : public PlatformService
{
public:
    bool startProgram(const QString &program, const QStringList &arguments, bool elevated) override;
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

// When the running program was built; invalid unless the program set it.
QDateTime ProgramBuildTime();
void SetProgramBuildTime(const QDateTime &time);

// The operating-system name of the logged-on user, or "Unknown".
QString CurrentUserName();

// Where the Windows fonts of the screens and sheets are missing, their
// metric-compatible free twins take their place, so texts keep their widths.
void InstallFontSubstitutes();
