#pragma once

#include "app/ModuleFrame.h"

#include <memory>

namespace Ui {
class TFrameFtgEinheiten;
}

// The screen of the manufacturing units of a ring.
class TFrameFtgEinheiten : public ModuleFrame
{
    Q_OBJECT
public:
    explicit TFrameFtgEinheiten(QWidget *parent = nullptr);
    ~TFrameFtgEinheiten() override;

private:
    std::unique_ptr<Ui::TFrameFtgEinheiten> ui;
};
