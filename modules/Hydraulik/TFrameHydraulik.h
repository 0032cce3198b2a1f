#pragma once

#include "app/ModuleFrame.h"

#include <memory>

namespace Ui {
class TFrameHydraulik;
}

// The screen of the pressure-loss module: FOTI and FITO as picture tabs.
class TFrameHydraulik : public ModuleFrame
{
    Q_OBJECT
public:
    explicit TFrameHydraulik(QWidget *parent = nullptr);
    ~TFrameHydraulik() override;

    void Fix() override;

private:
    std::unique_ptr<Ui::TFrameHydraulik> ui;
};
