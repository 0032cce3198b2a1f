#pragma once

#include "app/ModuleFrame.h"

#include <memory>

namespace Ui {
class TFrameSattelliste;
}

// The screen of the saddle list: the range choice above the table.
class TFrameSattelliste : public ModuleFrame
{
    Q_OBJECT
public:
    explicit TFrameSattelliste(QWidget *parent = nullptr);
    ~TFrameSattelliste() override;

private:
    std::unique_ptr<Ui::TFrameSattelliste> ui;
};
