#pragma once

#include "core/ModuleCalculation.h"

// A conical slotted basket in a pipe: its free screen area against the
// pipe's cross-section, either the height for a wanted ratio or the ratio
// for a given height, with segments, steps and the step diameters.
class KonKorbCalculation : public ModuleCalculation
{
public:
    KonKorbCalculation();

    void BtnBerechnenClick() override;
    void BtnLeerenClick() override;
    // either bottom option clears the frame
    void ButtonClick(const QString &sender) override;
    // a new mode clears the frame and switches the captions
    void ListChange(const QString &sender) override;
    QString maskGroup() const override { return QStringLiteral("Konischer Korb"); }

    // Captions and units after the mode the list shows; changes no value.
    void showModeCaptions();

private:
    bool heightGiven() const;
    void calculate();
};
