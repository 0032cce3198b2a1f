/*
 * Builds the general mechanics screen: the frame owns a MechanikAllgCalculation, sets up the form,
 * then styles its tabs as labels.
 */
#include "modules/MechanikAllg/TFrameMechanikAllg.h"
#include "ui_TFrameMechanikAllg.h"

#include "modules/MechanikAllg/MechanikAllgCalculation.h"

TFrameMechanikAllg::TFrameMechanikAllg(QWidget *parent)
    : ModuleFrame(std::make_unique<MechanikAllgCalculation>(), parent), ui(std::make_unique<Ui::TFrameMechanikAllg>())
{
    ui->setupUi(this);
    finishSetup(TabStyle::Label);
}

TFrameMechanikAllg::~TFrameMechanikAllg() = default;
