/*
 * Declares the statics module's screen: a module frame that owns its generated form through a
 * pointer and overrides the Fix step.
 */
#pragma once

#include "app/ModuleFrame.h"

#include <memory>

namespace Ui {
class TFrameStatik;
}

// The screen of the statics module.
class TFrameStatik : public ModuleFrame
{
    Q_OBJECT
public:
    explicit TFrameStatik(QWidget *parent = nullptr);
    ~TFrameStatik() override;

    void Fix() override;

private:
    std::unique_ptr<Ui::TFrameStatik> ui;
};
