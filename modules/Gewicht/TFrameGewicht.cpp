/*
 * Builds the weight screen from its designer form, around a GewichtCalculation that the frame
 * takes over.
 */
#include "modules/Gewicht/TFrameGewicht.h"
#include "ui_TFrameGewicht.h"

#include "modules/Gewicht/GewichtCalculation.h"

TFrameGewicht::TFrameGewicht(QWidget *parent)
    : ModuleFrame(std::make_unique<GewichtCalculation>(), parent), ui(std::make_unique<Ui::TFrameGewicht>())
{
    ui->setupUi(this);
    finishSetup(TabStyle::Label);
}

TFrameGewicht::~TFrameGewicht() = default;
