#pragma once

#include "app/ModuleFrame.h"

#include <memory>

namespace Ui {
class TFrameMengen;
}

// The screen of the quantity determination: four picture tabs.
class TFrameMengen : public ModuleFrame
{
    Q_OBJECT
public:
    explicit TFrameMengen(QWidget *parent = nullptr);
    ~TFrameMengen() override;

    void Fix() override;

private:
    std::unique_ptr<Ui::TFrameMengen> ui;
};
