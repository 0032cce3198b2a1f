#pragma once

#include "app/ModuleFrame.h"

#include <memory>

namespace Ui {
class TFrameUmrechnung;
}

// The screen of the conversion factor module.
class TFrameUmrechnung : public ModuleFrame
{
    Q_OBJECT
public:
    explicit TFrameUmrechnung(QWidget *parent = nullptr);
    ~TFrameUmrechnung() override;

private:
    std::unique_ptr<Ui::TFrameUmrechnung> ui;
};
