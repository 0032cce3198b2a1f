#pragma once

#include "repair/Repair.h"

#include <QWidget>

class QLabel;
class QProgressBar;
class QThread;

// The repair tool's window: it downloads the missing files in a worker
// thread as soon as it is shown, then offers to start the main program.
class TFormRepair : public QWidget
{
    Q_OBJECT
public:
    TFormRepair(const QString &programFolder, const QString &homePath, const RepairSource &source,
                QWidget *parent = nullptr);
    ~TFormRepair() override;

    QString currentFileText() const;
    int progressValue() const;

signals:
    void fileChanged(const QString &text);
    void progressChanged(qint64 value, qint64 maximum);

protected:
    void showEvent(QShowEvent *event) override;

private:
    class Bridge;
    void FormShow();
    void finishRun();

    QString m_programFolder;
    QString m_homePath;
    RepairSource m_source;
    QLabel *m_label2 = nullptr;
    QProgressBar *m_progress = nullptr;
    QThread *m_worker = nullptr;
};
