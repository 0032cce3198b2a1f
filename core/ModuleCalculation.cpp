/*
 * Gives each calculation module its shared behaviour on one FieldModel: field checks on exit and
 * Enter, tab headers that switch pages, clearing, saving and opening, and protected calculation
 * blocks. A body reads inputs with number and writes outputs with writeResult, and either of them
 * throws CalculationFailed. runProtected catches that throw, so one bad input ends the whole
 * block. Before the body, runProtected clears the floating-point flags and takes the model's
 * stamp, so a failure neutralises only the results the block did not write.
 */
#include "core/ModuleCalculation.h"

#include "core/CalcFiles.h"
#include "core/CalculationFailed.h"
#include "core/FieldChecks.h"
#include "core/Numbers.h"
#include "core/Warning.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

ModuleCalculation::ModuleCalculation(const QString &frameName, const QString &design)
    : m_fields(frameName, design)
{
}

void ModuleCalculation::FieldExit(const QString &sender)
{
    CheckField(m_fields, sender);
}

void ModuleCalculation::PressEnter(const QString &sender, int &key)
{
    // Any key but Enter (13) passes through unchanged. Setting it to 0 consumes it even when the
    // field check then fails and nothing is calculated.
    if (key != 13)
        return;
    key = 0;
    if (CheckField(m_fields, sender))
        BtnBerechnenClick();
}

void ModuleCalculation::BtnLeerenClick()
{
    ClearFields(m_fields);
}

bool ModuleCalculation::BtnSaveOpenClick(const QString &sender)
{
    return SaveOrOpenCalculation(m_fields, sender);
}

int ModuleCalculation::tabPageOf(const QString &component) const
{
    // Example: "Tab20Label" gives n = 20, a multiple of ten within 10 to MaxPages * 10, and rest
    // "Label", so page 2 if the model has it. "Tab21", "Tab20Edit" and a non-numeric pair, which
    // toInt turns into 0, all give 0.
    if (!component.startsWith(QLatin1String("Tab")) || component.size() < 5)
        return 0;
    const int n = component.mid(3, 2).toInt();
    const bool header = n % 10 == 0 && n >= 10 && n <= MaxPages * 10;
    const QString rest = component.mid(5);
    if (!header || !(rest.isEmpty() || rest == QLatin1String("Label") || rest == QLatin1String("Image")))
        return 0;
    return m_fields.hasPage(n / 10) ? n / 10 : 0;
}

void ModuleCalculation::TabClick(const QString &sender)
{
    if (const int page = tabPageOf(sender))
        showPage(page);
}

bool ModuleCalculation::calculateProtected(const std::function<void()> &body)
{
    return runProtected(visiblePage(), body);
}

bool ModuleCalculation::runProtected(int page, const std::function<void()> &body)
{
    const quint64 start = m_fields.stamp();
    std::feclearexcept(FE_ALL_EXCEPT);
    try {
        body();
        return true;
    } catch (const std::exception &) {
        // CalculationFailed, and whatever else a step throws, ends the block alike
    }
    // a verdict of an earlier run must not pass for this one's
    m_fields.neutraliseResultsUnwrittenSince(start, page);
    ShowWarning(true, Messages::CheckInputs);
    return false;
}

bool ModuleCalculation::calculateIfComplete(const std::function<void()> &body)
{
    return CheckRequiredFields(true, m_fields) && runProtected(0, body);
}

bool ModuleCalculation::calculateCompleteGroups(const QList<QStringList> &groups,
                                                const std::function<void(const QString &)> &calculateGroup)
{
    // A frame without pages (visiblePage 0) uses the first group list. A page beyond the list gets
    // an empty one from value, so nothing is calculated and the block still succeeds.
    const int page = std::max(visiblePage(), 1);
    return calculateProtected([&] {
        for (const QString &group : groups.value(page - 1)) {
            if (CheckPrefixFields(m_fields, PagePanelName(page), group))
                calculateGroup(group);
        }
    });
}

void ModuleCalculation::clearVisiblePage(const QStringList &keep)
{
    ClearFields(m_fields, PagePanelName(std::max(visiblePage(), 1)), keep);
}

void ModuleCalculation::calculateOnEnter(int &key)
{
    if (key != 13)
        return;
    key = 0;
    // without the field check nothing else would take down the message of
    // an earlier failed attempt once the inputs are right
    ShowWarning(false);
    BtnBerechnenClick();
}

long double ModuleCalculation::number(const QString &name) const
{
    const int index = m_fields.indexOf(name);
    // An unknown field name and text that ParseNumber rejects both throw, which ends the protected
    // block.
    const auto value = index < 0 ? std::nullopt : ParseNumber(m_fields.state(index).text);
    if (!value)
        throw CalculationFailed();
    return *value;
}

void ModuleCalculation::writeResult(const QString &name, int16_t decimals, long double value)
{
    // a division by zero or an invalid operation anywhere since the block
    // began fails the calculation before its result is shown
    if (std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW) || !std::isfinite(value))
        throw CalculationFailed();
    setText(name, FormatNumber(decimals, value));
}
