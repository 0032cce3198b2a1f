#pragma once

#include "app/ModuleFrame.h"

#include <memory>

namespace Ui {
class TFrameMechanikAllg;
}

// The screen of the general mechanics checks.
class TFrameMechanikAllg : public ModuleFrame
{
    Q_OBJECT
public:
    explicit TFrameMechanikAllg(QWidget *parent = nullptr);
    ~TFrameMechanikAllg() override;

private:
    std::unique_ptr<Ui::TFrameMechanikAllg> ui;
};
