#pragma once

#include "app/ModuleFrame.h"

#include <memory>

namespace Ui {
class TFrameHarzfaenger;
}

// The screen of the resin trap module.
class TFrameHarzfaenger : public ModuleFrame
{
    Q_OBJECT
public:
    explicit TFrameHarzfaenger(QWidget *parent = nullptr);
    ~TFrameHarzfaenger() override;

private:
    std::unique_ptr<Ui::TFrameHarzfaenger> ui;
};
