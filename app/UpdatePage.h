#pragma once

#include "update/UpdateSearch.h"

#include <QWidget>

class QAbstractButton;
class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;

// The controls of the settings page "Update" and the search they start.
// Hosted in the settings frame's update panel (516 x 484).
class UpdatePage : public QWidget
{
    Q_OBJECT
public:
    explicit UpdatePage(QWidget *parent = nullptr);

    // The check boxes and local database versions as data0 holds them.
    void loadSettings();
    // "Bei Programmstart nach Update suchen" is ticked.
    bool searchAtStart() const;
    // Starts a search as the button "Nach Updates suchen" does; the main
    // window calls it at start and from its menu.
    void searchNow();

    void BtnUpdClick(QAbstractButton *sender);
    void BtnUpdAbortClick();
    void CBUpdClick(QCheckBox *box, const QString &key);

    UpdateController &controller() { return m_controller; }

private:
    QCheckBox *m_searchAtStart = nullptr;
    QPushButton *m_search = nullptr;
    QPushButton *m_abort = nullptr;
    QLabel *m_current = nullptr;
    QProgressBar *m_progress = nullptr;
    QList<QCheckBox *> m_include;
    QList<QLabel *> m_localVersions;
    UpdateController m_controller;
};
