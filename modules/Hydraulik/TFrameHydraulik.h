#pragma once

#include "app/ModuleFrame.h"

#include <memory>

struct SlotFlow;
struct ScreenRun;
namespace Ui {
class TFrameHydraulik;
}

// Pressure loss of a slotted screen basket, for flow from the outside in
// (FOTI) and from the inside out (FITO) side by side, with the loss
// coefficients of the connecting pipe when its diameter is given.
class TFrameHydraulik : public ModuleFrame
{
    Q_OBJECT
public:
    explicit TFrameHydraulik(QWidget *parent = nullptr);
    ~TFrameHydraulik() override;

    void BtnBerechnenClick() override;
    void Fix() override;
    QString maskGroup() const override { return QStringLiteral("Hydraulik"); }

private:
    void calculate();
    void writeBoth(const QString &name, int16_t decimals, long double value);
    void writeDirection(const QString &prefix, ScreenRun &run, const SlotFlow &slot);
    void fillReport(const ScreenRun &run);

    std::unique_ptr<Ui::TFrameHydraulik> ui;
};
