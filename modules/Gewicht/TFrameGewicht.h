/*
 * Declares the weight screen; the generated form is held by pointer, so a forward declaration
 * suffices.
 */
#pragma once

#include "app/ModuleFrame.h"

#include <memory>

namespace Ui {
class TFrameGewicht;
}

// The screen of the weight module.
class TFrameGewicht : public ModuleFrame
{
    Q_OBJECT
public:
    explicit TFrameGewicht(QWidget *parent = nullptr);
    ~TFrameGewicht() override;

private:
    std::unique_ptr<Ui::TFrameGewicht> ui;
};
