/*
 * Implements the window's dialogs with Qt widgets, plus a process-wide print dialog slot.
 * PrintDialogs returns the installed service or, when none is set, a parentless WidgetDialogs;
 * ScopedPrintDialogs swaps a service in and back out. WidgetDialogs parents each dialog to the
 * active window and remembers the folder of the last chosen file. AnsweringPrintDialogs answers
 * from a queue and records each requested last page.
 */
#include "app/WidgetDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace {
// Null selects the fallback in PrintDialogs; the service pointed to is not owned here.
PrintDialogService *currentPrintDialog = nullptr;

// "Spaltrix Dateien (*.sprx)|*.sprx" becomes Qt's "Spaltrix Dateien (*.sprx)"
QString qtFilter(const QString &filter)
{
    // Returns the text before the first bar; a filter without a bar is returned whole.
    return filter.section(QLatin1Char('|'), 0, 0);
}

// the platform's native dialog may ignore the default suffix
QString withSuffix(const QString &path, const QString &suffix)
{
    // E.g. "Bericht" with suffix "sprx" becomes "Bericht.sprx", while "Bericht.pdf" stays as it
    // is.
    if (path.isEmpty() || suffix.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QLatin1Char('.') + suffix;
}
}

PrintDialogService &PrintDialogs()
{
    static WidgetDialogs fallback;
    return currentPrintDialog ? *currentPrintDialog : fallback;
}

void SetPrintDialogs(PrintDialogService *service)
{
    currentPrintDialog = service;
}

// Nested guards restore in reverse order, each putting back the service it replaced.
ScopedPrintDialogs::ScopedPrintDialogs(PrintDialogService *service) : m_previous(currentPrintDialog)
{
    currentPrintDialog = service;
}

ScopedPrintDialogs::~ScopedPrintDialogs()
{
    currentPrintDialog = m_previous;
}

QWidget *WidgetDialogs::dialogParent() const
{
    QWidget *active = QApplication::activeWindow();
    return active ? active : m_parent;
}

QString WidgetDialogs::chosen(const QString &path)
{
    // A cancelled dialog passes an empty path and leaves the remembered folder unchanged.
    if (!path.isEmpty())
        m_lastFolder = QFileInfo(path).absolutePath();
    return path;
}

void WidgetDialogs::message(const QString &text)
{
    QMessageBox::information(dialogParent(), QStringLiteral("Spaltrix!"), text);
}

bool WidgetDialogs::confirmOkCancel(const QString &text)
{
    // Any answer other than Ok, such as Cancel, gives false.
    return QMessageBox::question(dialogParent(), QStringLiteral("Spaltrix!"), text,
                                 QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok)
        == QMessageBox::Ok;
}

bool WidgetDialogs::confirmYesNo(const QString &text)
{
    return QMessageBox::question(dialogParent(), QStringLiteral("Spaltrix!"), text,
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
        == QMessageBox::Yes;
}

QString WidgetDialogs::saveFileName(const QString &filter, const QString &defaultSuffix, bool askBeforeReplacing)
{
    QFileDialog dialog(dialogParent(), QString(), m_lastFolder, qtFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultSuffix);
    // The option is the inverse of askBeforeReplacing.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !askBeforeReplacing);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return chosen(withSuffix(dialog.selectedFiles().constFirst(), defaultSuffix));
}

QString WidgetDialogs::openFileName(const QString &filter, const QString &defaultSuffix, const QString &folder)
{
    QFileDialog dialog(dialogParent(), QString(), folder.isEmpty() ? m_lastFolder : folder, qtFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return chosen(dialog.selectedFiles().constFirst());
}

bool WidgetDialogs::choosePrint(QPrinter &printer, int lastPage)
{
    // a sheet without counted pages still offers its first page
    const int last = std::max(lastPage, 1);
    // E.g. lastPage 0 gives the range 1 to 1.
    printer.setFromTo(1, last);
    QPrintDialog dialog(&printer, dialogParent());
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    dialog.setMinMax(1, last);
    return dialog.exec() == QDialog::Accepted;
}

bool AnsweringPrintDialogs::choosePrint(QPrinter &printer, int lastPage)
{
    // Recorded before the queue is checked, so a dialog that ends as a cancel is counted too.
    printLastPages << lastPage;
    if (prints.isEmpty())
        return false;
    const PrintAnswer answer = prints.takeFirst();
    // The answer's range is set without checking it against lastPage; 0 to 0 means all pages.
    printer.setFromTo(answer.fromPage, answer.toPage);
    printer.setCopyCount(answer.copies);
    printer.setCollateCopies(answer.collate);
    if (!answer.outputFile.isEmpty())
        printer.setOutputFileName(answer.outputFile);
    return true;
}
