#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <stdexcept>

class QAbstractButton;
class QPushButton;

// Thrown inside a calculation when an input does not convert or an
// operation fails; the frame turns it into the warning line.
class CalculationFailed : public std::runtime_error
{
public:
    CalculationFailed() : std::runtime_error("calculation failed") {}
};

// The contract every calculation module follows, written once: field check
// on leaving, Enter, tab pages, the button row and its actions. A module
// states only what differs by overriding the handlers.
class ModuleFrame : public QWidget
{
    Q_OBJECT
public:
    enum class ButtonRow { Full, WithoutPrint, None };
    enum class TabStyle { Label, Picture };

    ModuleFrame(const QString &frameName, ButtonRow buttons, QWidget *parent = nullptr);

    // Handlers, named after control and event.
    virtual void FieldExit(QWidget *sender);
    virtual void PressEnter(QWidget *sender, int &key);
    virtual void TabClick(QWidget *sender);
    virtual void BtnLeerenClick();
    void BtnSaveOpenClick(QAbstractButton *sender);
    void BtnPrintClick();
    virtual void BtnBerechnenClick() {}
    virtual void Fix() {}

    // The mask group the print button chooses; empty when the frame prints nothing.
    virtual QString maskGroup() const { return QString(); }

    // Number of the visible tab page (1 to 4), 0 for a frame without pages.
    int visiblePage() const;
    void showPage(int page);

    // Field access by name, for calculations, the calculation files and
    // the headless command.
    QWidget *field(const QString &name) const;
    QString text(const QString &name) const;
    void setText(const QString &name, const QString &text);
    quint32 color(const QString &name) const;
    void setColor(const QString &name, quint32 bgr);

    // Who opens the print preview; the main window installs it.
    static void setPrintPreviewOpener(std::function<void()> opener);

protected:
    // Wires the controls that setupUi created to the contract's handlers.
    void finishSetup(TabStyle style = TabStyle::Label);

    // Runs a calculation in one protected block: a failure leaves what was
    // written so far and shows "Fehler! Bitte Eingaben überprüfen".
    bool calculateProtected(const std::function<void()> &body);
    long double number(const QString &name) const;
    void writeResult(const QString &name, int16_t decimals, long double value);
    QString pagePanel(int page) const;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createButtonRow(ButtonRow buttons);
    QPushButton *addButton(const QString &name, const QString &picture, int left, int width);
    void markTabHeaders(int activePage);
    int tabNumberOf(const QObject *sender) const;

    QString m_frameName;
    TabStyle m_tabStyle = TabStyle::Label;
};
