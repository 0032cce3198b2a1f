#pragma once

#include "app/ModuleFrame.h"

#include <memory>

namespace Ui {
class TFrameSpaltweiten;
}

// The screen of the slot width module: widening and narrowing as picture tabs.
class TFrameSpaltweiten : public ModuleFrame
{
    Q_OBJECT
public:
    explicit TFrameSpaltweiten(QWidget *parent = nullptr);
    ~TFrameSpaltweiten() override;

    void Fix() override;

private:
    std::unique_ptr<Ui::TFrameSpaltweiten> ui;
};
