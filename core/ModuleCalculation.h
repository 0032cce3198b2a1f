#pragma once

#include "core/FieldModel.h"

#include <QString>
#include <cstdint>
#include <functional>

// The contract every calculation module follows, written once and free of
// widgets: the field check on leaving, Enter, tab pages, clearing, saving
// and opening, all on the module's field model. A module states only what
// differs by overriding the handlers. The window's screen, the headless
// command and the tests drive the same object.
class ModuleCalculation
{
public:
    explicit ModuleCalculation(const QString &frameName, const QString &design = QString());
    virtual ~ModuleCalculation() = default;
    ModuleCalculation(const ModuleCalculation &) = delete;
    ModuleCalculation &operator=(const ModuleCalculation &) = delete;

    const QString &frameName() const { return m_fields.frameName(); }
    FieldModel &fields() { return m_fields; }
    const FieldModel &fields() const { return m_fields; }

    // The mask group the print button chooses; empty when the frame prints nothing.
    virtual QString maskGroup() const { return QString(); }
    // Where the group has one mask per page: a word in the names of the
    // masks of the visible page. Empty: the group's standard mask.
    virtual QString preferredMask() const { return QString(); }

    // Handlers, named after control and event; sender is the component name.
    virtual void FieldExit(const QString &sender);
    // key is 13 for Enter; a handler that consumes the key sets it to 0.
    virtual void PressEnter(const QString &sender, int &key);
    virtual void BtnLeerenClick();
    virtual void BtnBerechnenClick() {}
    // BtnSave or BtnOpen; true when a file was chosen.
    bool BtnSaveOpenClick(const QString &sender);
    // The user changed a check box or chose a radio button (the model holds
    // the new state); loading a file or a request setting one is no click.
    virtual void ButtonClick(const QString &sender) { Q_UNUSED(sender) }
    // The user picked an item of a list.
    virtual void ListChange(const QString &sender) { Q_UNUSED(sender) }
    // A tab header ("Tab20", "Tab20Label", "Tab20Image") shows its page.
    virtual void TabClick(const QString &sender);
    // What the model needs before the frame is shown (the module button
    // calls it) and before a calculation without a window.
    virtual void Fix() {}

    // Number of the visible tab page (1 to 4), 0 for a frame without pages.
    int visiblePage() const { return m_fields.visiblePage(); }
    void showPage(int page) { m_fields.showPage(page); }

    // The page a tab header shows, 0 for any other component.
    int tabPageOf(const QString &component) const;

protected:
    QString text(const QString &name) const { return m_fields.text(name); }
    void setText(const QString &name, const QString &text) { m_fields.setText(name, text); }
    quint32 color(const QString &name) const { return m_fields.color(name); }
    void setColor(const QString &name, quint32 bgr) { m_fields.setColor(name, bgr); }

    // Runs a calculation in one protected block: a failure leaves what was
    // written so far, takes the verdict colour from the visible page's
    // results it did not reach and shows "Fehler! Bitte Eingaben überprüfen".
    bool calculateProtected(const std::function<void()> &body);
    // The usual "Berechnen": with every required field of the frame filled
    // (else "Bitte alle Felder ausfüllen!"), body in one protected block.
    bool calculateIfComplete(const std::function<void()> &body);
    // In one protected block, every group of inputs on the visible page
    // (groups[page - 1]; a group is the fields named with its prefix) whose
    // inputs are all filled, in order; an incomplete group is not meant.
    bool calculateCompleteGroups(const QList<QStringList> &groups,
                                 const std::function<void(const QString &group)> &calculateGroup);
    // Clears the visible page, the first one when none is shown, except
    // the fields named in keep.
    void clearVisiblePage(const QStringList &keep = {});
    // Enter of a frame that calculates at once, without the field check.
    void calculateOnEnter(int &key);
    // The number a field holds; throws CalculationFailed when it holds none.
    long double number(const QString &name) const;
    // Throws CalculationFailed for a value that is no finite number or
    // after a division by zero or an invalid operation in the block.
    void writeResult(const QString &name, int16_t decimals, long double value);

private:
    bool runProtected(int page, const std::function<void()> &body);

    FieldModel m_fields;
};
