/*
 * Builds the conversion-factor screen: the frame is handed a new conversion calculation, the
 * generated form is set up on it, and setup finishes with label-style tabs.
 */
#include "modules/Umrechnung/TFrameUmrechnung.h"
#include "ui_TFrameUmrechnung.h"

#include "modules/Umrechnung/UmrechnungCalculation.h"

TFrameUmrechnung::TFrameUmrechnung(QWidget *parent)
    : ModuleFrame(std::make_unique<UmrechnungCalculation>(), parent), ui(std::make_unique<Ui::TFrameUmrechnung>())
{
    ui->setupUi(this);
    finishSetup(TabStyle::Label);
}

TFrameUmrechnung::~TFrameUmrechnung() = default;
