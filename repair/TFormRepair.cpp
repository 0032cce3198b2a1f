/*
 * Drives the repair tool's window. When the window is first shown, a worker thread runs RunRepair.
 * Through Bridge, the worker sends the file name and the progress to the label and the bar as
 * signals. When the worker finishes, the window asks whether to start the main program and then
 * closes. The destructor waits for the worker, because the worker uses the form's members.
 */
#include "repair/TFormRepair.h"

#include "core/Dialogs.h"
#include "core/Platform.h"

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QThread>

// The label and the bar follow through queued signals; a refused file is
// named in a message on the window's thread while the worker waits.
class TFormRepair::Bridge : public RepairView
{
public:
    explicit Bridge(TFormRepair *form) : m_form(form) {}
    // The signal is emitted on the worker thread. The receivers live on the window's thread, so Qt
    // delivers the call queued.
    void setFile(const QString &name) override { emit m_form->fileChanged(RepairTexts::CurrentFile(name)); }
    void setProgress(qint64 value, qint64 maximum) override { emit m_form->progressChanged(value, maximum); }
    void fileFailed(const QString &message) override
    {
        // The worker is blocked until the message box on the window's thread is closed, so the
        // next file only starts after that.
        QMetaObject::invokeMethod(m_form, [message] { Dialogs().message(message); }, Qt::BlockingQueuedConnection);
    }

private:
    TFormRepair *m_form;
};

TFormRepair::TFormRepair(const QString &programFolder, const QString &homePath, const RepairSource &source,
                         QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), m_programFolder(programFolder),
      m_homePath(homePath), m_source(source)
{
    setObjectName(QStringLiteral("FormRepair"));
    setWindowTitle(QStringLiteral("Spaltrix!"));
    // The layout is placed by fixed coordinates, so the window keeps a fixed size of 500 by 210.
    setFixedSize(500, 210);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    auto *logo = new QLabel(QStringLiteral("Spaltrix!"), this);
    logo->setObjectName(QStringLiteral("Image1"));
    logo->setGeometry(8, 8, 484, 97);
    logo->setAlignment(Qt::AlignCenter);
    logo->setFont(QFont(QStringLiteral("Arial Black"), 33));

    QFont labelFont(QStringLiteral("Arial"));
    labelFont.setPixelSize(16);
    auto *label1 = new QLabel(RepairTexts::Downloading, this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setGeometry(8, 112, 484, 22);
    label1->setFont(labelFont);
    m_label2 = new QLabel(this);
    m_label2->setObjectName(QStringLiteral("Label2"));
    m_label2->setGeometry(8, 138, 484, 22);
    m_label2->setFont(labelFont);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("ProgressBar1"));
    m_progress->setGeometry(8, 170, 484, 20);
    m_progress->setTextVisible(false);

    connect(this, &TFormRepair::fileChanged, m_label2, &QLabel::setText);
    connect(this, &TFormRepair::progressChanged, this, [this](qint64 value, qint64 maximum) {
        // the bar counts in kibibytes so that large files fit its int range
        m_progress->setMaximum(int(maximum / 1024));
        // A 3 MiB file gives a maximum of 3072.
        m_progress->setValue(int(value / 1024));
    });

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

TFormRepair::~TFormRepair()
{
    // The worker's function uses this form's members and a Bridge that points at it, so the form
    // may not go away before the worker ends.
    if (m_worker)
        m_worker->wait();
}

QString TFormRepair::currentFileText() const
{
    return m_label2->text();
}

int TFormRepair::progressValue() const
{
    return m_progress->value();
}

void TFormRepair::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    FormShow();
}

void TFormRepair::FormShow()
{
    // showEvent fires on every showing; the check starts the run only once.
    if (m_worker)
        return;
    m_worker = QThread::create([this] {
        Repair repair(m_programFolder, m_homePath);
        Bridge bridge(this);
        RunRepair(repair, m_source, bridge);
    });
    // Parented to the form, the thread object is deleted with it, after the destructor has waited.
    m_worker->setParent(this);
    // finished is delivered to the form's thread, so finishRun shows its question there.
    connect(m_worker, &QThread::finished, this, &TFormRepair::finishRun);
    m_worker->start();
}

void TFormRepair::finishRun()
{
    if (Dialogs().confirmYesNo(RepairTexts::AllDownloaded))
        Platform().startProgram(QDir(m_programFolder).filePath(QStringLiteral("spaltrix")), {m_homePath}, false);
    close();
}
