#pragma once

#include "app/ModuleFrame.h"
#include "ui_TFrameVolumenstrom.h"

// The screen of the volume-flow module.
class TFrameVolumenstrom : public ModuleFrame
{
    Q_OBJECT
public:
    explicit TFrameVolumenstrom(QWidget *parent = nullptr);

private:
    Ui::TFrameVolumenstrom ui;
};
