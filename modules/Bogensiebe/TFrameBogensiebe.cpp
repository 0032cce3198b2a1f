/*
 * Gives the sieve bend screen its calculation, then its designer form, then the common frame
 * setup.
 */
#include "modules/Bogensiebe/TFrameBogensiebe.h"

#include "modules/Bogensiebe/BogensiebeCalculation.h"

TFrameBogensiebe::TFrameBogensiebe(QWidget *parent)
    : ModuleFrame(std::make_unique<BogensiebeCalculation>(), parent)
{
    ui.setupUi(this);
    finishSetup();
}
