#pragma once

#include "app/ModuleFrame.h"
#include "ui_TFrameTest.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

// A small frame with every kind of field the contract knows and two tab
// pages, for tests of the shared helpers; its calculation counts its runs.
class TestCalculation : public ModuleCalculation
{
public:
    TestCalculation() : ModuleCalculation(QStringLiteral("FrameTest")) {}
    void BtnBerechnenClick() override { ++calculations; }

    int calculations = 0;
};

class TestFrame : public ModuleFrame
{
public:
    TestFrame() : ModuleFrame(std::make_unique<TestCalculation>())
    {
        ui.setupUi(this);
        finishSetup();
    }

    int calculations() { return static_cast<TestCalculation &>(calculation()).calculations; }

private:
    Ui::TFrameTest ui;
};
