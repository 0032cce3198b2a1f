/*
 * Holds the warning line's state in one lazily built instance; each show or hide emits changed.
 */
#include "core/Warning.h"

WarningLine &WarningLine::instance()
{
    static WarningLine line;
    return line;
}

void WarningLine::show(const QString &text)
{
    m_shown = true;
    m_text = text;
    emit changed(true, text);
}

void WarningLine::hide()
{
    m_shown = false;
    // The old text stays and goes out with false.
    emit changed(false, m_text);
}

void ShowWarning(bool show, const QString &text)
{
    if (show)
        WarningLine::instance().show(text);
    else
        WarningLine::instance().hide();
}
