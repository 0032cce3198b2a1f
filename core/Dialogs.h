#pragma once

#include <QString>
#include <QStringList>
#include <QList>

// Everything that waits for a person goes through this seam. The window
// installs its dialogs; tests and the headless command use AnsweringDialogs,
// which is also what answers while nothing is installed.
class DialogService
{
public:
    virtual ~DialogService() = default;

    virtual void message(const QString &text) = 0;
    virtual bool confirmOkCancel(const QString &text) = 0;
    virtual bool confirmYesNo(const QString &text) = 0;
    // filter is "Description|*.ext"; returns an empty string on cancel. Calculation
    // files ask per entry instead of per file, so they pass askBeforeReplacing false.
    virtual QString saveFileName(const QString &filter, const QString &defaultSuffix, bool askBeforeReplacing) = 0;
    // folder: where the dialog starts; empty for the platform's choice
    virtual QString openFileName(const QString &filter, const QString &defaultSuffix, const QString &folder) = 0;
};

DialogService &Dialogs();
void SetDialogs(DialogService *service);

// Answers from queues (confirmations default to yes/OK, file names to
// cancel) and records every text it was shown.
class AnsweringDialogs : public DialogService
{
public:
    void message(const QString &text) override { shown << text; }
    bool confirmOkCancel(const QString &text) override { return answer(text); }
    bool confirmYesNo(const QString &text) override { return answer(text); }
    QString saveFileName(const QString &, const QString &, bool) override { return nextFile(); }
    QString openFileName(const QString &, const QString &, const QString &folder) override
    {
        openFolders << folder;
        return nextFile();
    }

    QStringList shown;
    QList<bool> confirmations;
    QStringList files;
    QStringList openFolders; // the start folder of every open-file dialog

private:
    bool answer(const QString &text)
    {
        shown << text;
        return confirmations.isEmpty() ? true : confirmations.takeFirst();
    }
    QString nextFile() { return files.isEmpty() ? QString() : files.takeFirst(); }
};

// Installs a service for the lifetime of the guard and restores the old one.
class ScopedDialogs
{
public:
    explicit ScopedDialogs(DialogService *service);
    ~ScopedDialogs();
    ScopedDialogs(const ScopedDialogs &) = delete;
    ScopedDialogs &operator=(const ScopedDialogs &) = delete;

private:
    DialogService *m_previous;
};
