#pragma once

#include <QString>
#include <QStringList>
#include <QList>

class QPrinter;
class QWidget;

// Everything that waits for a person goes through this seam. The window
// uses WidgetDialogs; tests and the headless command use AnsweringDialogs.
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
    virtual QString openFileName(const QString &filter, const QString &defaultSuffix) = 0;
    // The print dialog: printer, page range (1 to lastPage), copies and
    // collation go into printer; false on cancel.
    virtual bool choosePrint(QPrinter &printer, int lastPage) = 0;
};

DialogService &Dialogs();
void SetDialogs(DialogService *service);

class WidgetDialogs : public DialogService
{
public:
    explicit WidgetDialogs(QWidget *parent = nullptr) : m_parent(parent) {}
    void message(const QString &text) override;
    bool confirmOkCancel(const QString &text) override;
    bool confirmYesNo(const QString &text) override;
    QString saveFileName(const QString &filter, const QString &defaultSuffix, bool askBeforeReplacing) override;
    QString openFileName(const QString &filter, const QString &defaultSuffix) override;
    bool choosePrint(QPrinter &printer, int lastPage) override;

private:
    QWidget *m_parent;
};

// What a person would choose in the print dialog; outputFile prints to a
// PDF file. Pages 0 to 0 mean all pages.
struct PrintAnswer
{
    int fromPage = 0;
    int toPage = 0;
    int copies = 1;
    bool collate = true;
    QString outputFile;
};

// Answers from queues (confirmations default to yes/OK, file names and
// print dialogs to cancel) and records every text it was shown.
class AnsweringDialogs : public DialogService
{
public:
    void message(const QString &text) override { shown << text; }
    bool confirmOkCancel(const QString &text) override { return answer(text); }
    bool confirmYesNo(const QString &text) override { return answer(text); }
    QString saveFileName(const QString &, const QString &, bool) override { return nextFile(); }
    QString openFileName(const QString &, const QString &) override { return nextFile(); }
    bool choosePrint(QPrinter &printer, int lastPage) override;

    QStringList shown;
    QList<bool> confirmations;
    QStringList files;
    QList<PrintAnswer> prints;
    QList<int> printLastPages; // the lastPage of every print dialog asked for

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
