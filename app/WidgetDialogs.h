#pragma once

#include "core/Dialogs.h"

#include <QList>
#include <QString>

class QPrinter;
class QWidget;

// The print dialog, the one dialog of the window that needs a printer.
class PrintDialogService
{
public:
    virtual ~PrintDialogService() = default;
    // Printer, page range (1 to lastPage), copies and collation go into
    // printer; false on cancel.
    virtual bool choosePrint(QPrinter &printer, int lastPage) = 0;
};

PrintDialogService &PrintDialogs();
void SetPrintDialogs(PrintDialogService *service);

// The window's dialogs: message boxes, file dialogs and the print dialog.
// Each belongs to the window the user works in (the preview, a table
// window), else to the parent; file dialogs start in the folder last used.
class WidgetDialogs : public DialogService, public PrintDialogService
{
public:
    explicit WidgetDialogs(QWidget *parent = nullptr) : m_parent(parent) {}
    void message(const QString &text) override;
    bool confirmOkCancel(const QString &text) override;
    bool confirmYesNo(const QString &text) override;
    QString saveFileName(const QString &filter, const QString &defaultSuffix, bool askBeforeReplacing) override;
    QString openFileName(const QString &filter, const QString &defaultSuffix, const QString &folder) override;
    bool choosePrint(QPrinter &printer, int lastPage) override;

    QWidget *dialogParent() const;

private:
    QString chosen(const QString &path);

    QWidget *m_parent;
    QString m_lastFolder;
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

// Answers print dialogs from a queue (cancel when it is empty).
class AnsweringPrintDialogs : public PrintDialogService
{
public:
    bool choosePrint(QPrinter &printer, int lastPage) override;

    QList<PrintAnswer> prints;
    QList<int> printLastPages; // the lastPage of every print dialog asked for
};

// Installs a print dialog for the lifetime of the guard and restores the old one.
class ScopedPrintDialogs
{
public:
    explicit ScopedPrintDialogs(PrintDialogService *service);
    ~ScopedPrintDialogs();
    ScopedPrintDialogs(const ScopedPrintDialogs &) = delete;
    ScopedPrintDialogs &operator=(const ScopedPrintDialogs &) = delete;

private:
    PrintDialogService *m_previous;
};
