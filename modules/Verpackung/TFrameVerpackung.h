/*
 * Declares the packaging screen: a module frame that owns its generated form through a pointer and
 * overrides the Fix step.
 */
#pragma once

#include "app/ModuleFrame.h"

#include <memory>

namespace Ui {
class TFrameVerpackung;
}

// The screen of the packaging module.
class TFrameVerpackung : public ModuleFrame
{
    Q_OBJECT
public:
    explicit TFrameVerpackung(QWidget *parent = nullptr);
    ~TFrameVerpackung() override;

    void Fix() override;

private:
    std::unique_ptr<Ui::TFrameVerpackung> ui;
};
