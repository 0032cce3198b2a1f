/*
 * Builds the Update settings page with fixed geometry, keeps its check boxes in the user settings
 * and hands button clicks to an UpdateController. Each check box click is written at once by
 * CBUpdClick under Section, with the key "start" or "incl" plus a row letter, and loadSettings
 * reads the same keys back. The search button and each database button go through BtnUpdClick,
 * which only picks the trigger. The controller's signals then drive the status label, the progress
 * bar, the abort button and the closing of the window.
 */
#include "app/UpdatePage.h"

#include "settings/SettingsFile.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {

// Settings section for the check box keys that CBUpdClick writes and loadSettings reads.
const QString Section = QStringLiteral("Update");

struct DatabaseRow
{
    const char *letter;
    const char *caption;
};
// The row order is the index shared by m_include, m_localVersions and loadSettings, which looks a
// row's letter up by that same index.
const DatabaseRow DatabaseRows[] = {
    {"H", "Harzfänger"}, {"P", "Profile"}, {"S", "Sattelliste"}, {"W", "Werkstoffe"}};

const char Warning[] = "<u><b>Achtung!</b></u><br><br>"
                       "Beim Aktualisieren der Datenbanken gehen <b>alle</b> persönlichen<br>"
                       "Änderungen verloren!<br>"
                       "Dies kann <b>nicht</b> rückgängig gemacht werden!";

// Reads the version from section "DBver" under the key "DB" plus the letter, e.g. "DBH" for the
// first row.
QString localVersion(const QString &letter)
{
    return QStringLiteral("Lokale Version: ")
        + UserSettings().readString(QStringLiteral("DBver"), QStringLiteral("DB") + letter);
}

} // namespace

UpdatePage::UpdatePage(QWidget *parent) : QWidget(parent), m_controller(InstalledUpdateSource())
{
    setObjectName(QStringLiteral("UpdatePage"));
    setMinimumSize(516, 484);

    m_searchAtStart = new QCheckBox(QStringLiteral("Bei Programmstart nach Update suchen"), this);
    m_searchAtStart->setObjectName(QStringLiteral("CBUpSt"));
    m_searchAtStart->setGeometry(0, 0, 400, 22);
    connect(m_searchAtStart, &QCheckBox::clicked, this,
            [this] { CBUpdClick(m_searchAtStart, QStringLiteral("start")); });

    // the database rows stay disabled: no update replaces a database yet
    auto *label1 = new QLabel(QStringLiteral("Folgende Datenbanken beim Update einschließen:"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setGeometry(0, 40, 400, 20);
    label1->setEnabled(false);
    // Rows start at 66 and step by 28, so the four rows sit at 66, 94, 122 and 150; the last row's
    // button ends at 174, above the warning at 184.
    int y = 66;
    for (const DatabaseRow &row : DatabaseRows) {
        const QString letter = QString::fromLatin1(row.letter);
        auto *include = new QCheckBox(QString::fromUtf8(row.caption), this);
        include->setObjectName(QStringLiteral("CBincl") + letter);
        include->setGeometry(0, y, 140, 22);
        include->setEnabled(false);
        connect(include, &QCheckBox::clicked, this,
                [this, include, letter] { CBUpdClick(include, QStringLiteral("incl") + letter); });
        m_include << include;
        auto *version = new QLabel(this);
        version->setObjectName(QStringLiteral("DBver") + letter);
        version->setGeometry(150, y, 220, 22);
        version->setEnabled(false);
        m_localVersions << version;
        auto *button = new QPushButton(QStringLiteral("Aktualisieren"), this);
        button->setObjectName(QStringLiteral("BtnUpd") + letter);
        button->setGeometry(390, y, 110, 24);
        button->setEnabled(false);
        connect(button, &QPushButton::clicked, this, [this, button] { BtnUpdClick(button); });
        y += 28;
    }
    auto *note = new QLabel(QString::fromUtf8(Warning), this);
    note->setObjectName(QStringLiteral("JvHTLabel3"));
    note->setTextFormat(Qt::RichText);
    note->setGeometry(0, 184, 516, 90);
    note->setEnabled(false);

    m_search = new QPushButton(QStringLiteral("Nach Updates suchen"), this);
    m_search->setObjectName(QStringLiteral("BtnUpd"));
    m_search->setGeometry(0, 284, 170, 26);
    connect(m_search, &QPushButton::clicked, this, [this] { BtnUpdClick(m_search); });

    auto *group = new QGroupBox(QStringLiteral("Aktueller Updateverlauf"), this);
    group->setGeometry(0, 324, 516, 112);
    m_current = new QLabel(group);
    m_current->setObjectName(QStringLiteral("LabelCurrent"));
    m_current->setGeometry(10, 24, 496, 20);
    m_progress = new QProgressBar(group);
    m_progress->setObjectName(QStringLiteral("ProgressBar1"));
    m_progress->setGeometry(10, 48, 496, 20);
    m_progress->setTextVisible(false);
    m_progress->setValue(0);
    m_abort = new QPushButton(QStringLiteral("Update abbrechen"), group);
    m_abort->setObjectName(QStringLiteral("BtnUpdAbort"));
    m_abort->setGeometry(10, 76, 150, 26);
    m_abort->setEnabled(false);
    connect(m_abort, &QPushButton::clicked, this, &UpdatePage::BtnUpdAbortClick);

    connect(&m_controller, &UpdateController::labelChanged, m_current, &QLabel::setText);
    connect(&m_controller, &UpdateController::abortEnabledChanged, m_abort, &QWidget::setEnabled);
    // The maximum is set before the value because QProgressBar ignores a value outside its current
    // range; 5 000 000 of 10 000 000 bytes shows as 4882 of 9765.
    connect(&m_controller, &UpdateController::progressChanged, this, [this](qint64 value, qint64 maximum) {
        // kibibytes keep packages beyond 2 GiB inside the bar's int range
        m_progress->setMaximum(int(maximum / 1024));
        m_progress->setValue(int(value / 1024));
    });
    connect(&m_controller, &UpdateController::closeRequested, this, [this] { window()->close(); });

    // Runs last because it fills m_include and m_localVersions, which are built above.
    loadSettings();
}

void UpdatePage::loadSettings()
{
    const SettingsFile data0 = UserSettings();
    m_searchAtStart->setChecked(data0.readBool(Section, QStringLiteral("start"), false));
    for (int row = 0; row < m_include.size(); ++row) {
        const QString letter = QString::fromLatin1(DatabaseRows[row].letter);
        m_include[row]->setChecked(data0.readBool(Section, QStringLiteral("incl") + letter, false));
        m_localVersions[row]->setText(localVersion(letter));
    }
}

bool UpdatePage::searchAtStart() const
{
    return m_searchAtStart->isChecked();
}

void UpdatePage::searchNow()
{
    BtnUpdClick(m_search);
}

// Only m_search counts as a search; any other sender, such as a database row button, starts with
// UpdateTrigger::Database.
void UpdatePage::BtnUpdClick(QAbstractButton *sender)
{
    m_controller.start(sender == m_search ? UpdateTrigger::Search : UpdateTrigger::Database);
}

void UpdatePage::BtnUpdAbortClick()
{
    m_controller.requestStop();
}

void UpdatePage::CBUpdClick(QCheckBox *box, const QString &key)
{
    // Stores the state the box has after the click, so the setting follows each click.
    UserSettings().writeBool(Section, key, box->isChecked());
}
