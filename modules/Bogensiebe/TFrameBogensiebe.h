#pragma once

#include "app/ModuleFrame.h"
#include "ui_TFrameBogensiebe.h"

// The screen of the sieve bend module.
class TFrameBogensiebe : public ModuleFrame
{
    Q_OBJECT
public:
    explicit TFrameBogensiebe(QWidget *parent = nullptr);

private:
    Ui::TFrameBogensiebe ui;
};
