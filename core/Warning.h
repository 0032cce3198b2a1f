#pragma once

#include <QObject>
#include <QString>

// The one warning line of the main window. It lives outside the window so
// that calculations, the headless command and tests see the same state.
class WarningLine : public QObject
{
    Q_OBJECT
public:
    static WarningLine &instance();

    bool isShown() const { return m_shown; }
    QString text() const { return m_text; }
    void show(const QString &text);
    void hide();

signals:
    void changed(bool shown, const QString &text);

private:
    bool m_shown = false;
    QString m_text;
};

void ShowWarning(bool show, const QString &text = QString());

namespace Messages {
inline const QString NotANumber = QStringLiteral("Feld muss eine Zahl sein!");
inline const QString NotInDatabase = QStringLiteral("Nicht in Datenbank vorhanden!");
inline const QString FillAllFields = QStringLiteral("Bitte alle Felder ausfüllen!");
inline const QString CheckInputs = QStringLiteral("Fehler! Bitte Eingaben überprüfen");
inline const QString SqlError = QStringLiteral("SQL Fehler");
}
