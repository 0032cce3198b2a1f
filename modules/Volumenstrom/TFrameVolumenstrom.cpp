/*
 * Builds the volume-flow screen with a new calculation; the generated form is held by value here.
 */
#include "modules/Volumenstrom/TFrameVolumenstrom.h"

#include "modules/Volumenstrom/VolumenstromCalculation.h"

TFrameVolumenstrom::TFrameVolumenstrom(QWidget *parent)
    : ModuleFrame(std::make_unique<VolumenstromCalculation>(), parent)
{
    ui.setupUi(this);
    finishSetup();
}
