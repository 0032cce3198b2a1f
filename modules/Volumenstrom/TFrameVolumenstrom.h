#pragma once

#include "app/ModuleFrame.h"
#include "ui_TFrameVolumenstrom.h"

// Gas flow at normal conditions converted to process conditions: for the
// mean of the process range and for the worst case.
class TFrameVolumenstrom : public ModuleFrame
{
    Q_OBJECT
public:
    explicit TFrameVolumenstrom(QWidget *parent = nullptr);

    void BtnBerechnenClick() override;
    QString maskGroup() const override { return QStringLiteral("Volumenstrom"); }

private:
    void fillReport();

    Ui::TFrameVolumenstrom ui;
};
