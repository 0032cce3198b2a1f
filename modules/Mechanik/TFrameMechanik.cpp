/*
 * Builds the basket strength screen: the frame owns a MechanikCalculation and the generated form,
 * then styles its tabs as labels.
 */
#include "modules/Mechanik/TFrameMechanik.h"
#include "ui_TFrameMechanik.h"

#include "modules/Mechanik/MechanikCalculation.h"

TFrameMechanik::TFrameMechanik(QWidget *parent)
    : ModuleFrame(std::make_unique<MechanikCalculation>(), parent), ui(std::make_unique<Ui::TFrameMechanik>())
{
    ui->setupUi(this);
    finishSetup(TabStyle::Label);
}

TFrameMechanik::~TFrameMechanik() = default;
