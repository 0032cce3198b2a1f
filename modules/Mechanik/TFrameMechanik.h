#pragma once

#include "app/ModuleFrame.h"

#include <memory>

namespace Ui {
class TFrameMechanik;
}

// The screen of the basket strength module.
class TFrameMechanik : public ModuleFrame
{
    Q_OBJECT
public:
    explicit TFrameMechanik(QWidget *parent = nullptr);
    ~TFrameMechanik() override;

private:
    std::unique_ptr<Ui::TFrameMechanik> ui;
};
