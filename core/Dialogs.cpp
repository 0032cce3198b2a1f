/*
 * Holds the process-wide dialog service; with none installed, Dialogs() answers with a static
 * AnsweringDialogs, and ScopedDialogs restores the previous service.
 */
#include "core/Dialogs.h"

namespace {
DialogService *current = nullptr;
}

DialogService &Dialogs()
{
    static AnsweringDialogs fallback;
    return current ? *current : fallback;
}

void SetDialogs(DialogService *service)
{
    current = service;
}

ScopedDialogs::ScopedDialogs(DialogService *service) : m_previous(current)
{
    current = service;
}

ScopedDialogs::~ScopedDialogs()
{
    current = m_previous;
}
