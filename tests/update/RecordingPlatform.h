#pragma once

#include "core/Platform.h"

// Records the programs the code under test would start instead of
// starting them; the clock stays the system's.
class RecordingPlatform : public SystemPlatform
{
public:
    bool startProgram(const QString &program, const QStringList &arguments, bool elevated) override
    {
        started << program;
        startedArguments = arguments;
        startedElevated = elevated;
        return true;
    }
    QStringList started;
    QStringList startedArguments;
    bool startedElevated = false;
};
