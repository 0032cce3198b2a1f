#pragma once

#include "app/ModuleFrame.h"

#include <memory>

namespace Ui {
class TFrameKonKorb;
}

// The screen of the conical basket module.
class TFrameKonKorb : public ModuleFrame
{
    Q_OBJECT
public:
    explicit TFrameKonKorb(QWidget *parent = nullptr);
    ~TFrameKonKorb() override;

    void Fix() override;

private:
    std::unique_ptr<Ui::TFrameKonKorb> ui;
};
