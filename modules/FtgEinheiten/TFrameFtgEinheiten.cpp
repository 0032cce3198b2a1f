/*
 * Builds the screen of the ring's manufacturing units from its designer form, around an
 * FtgEinheitenCalculation that the frame takes over.
 */
#include "modules/FtgEinheiten/TFrameFtgEinheiten.h"
#include "ui_TFrameFtgEinheiten.h"

#include "modules/FtgEinheiten/FtgEinheitenCalculation.h"

TFrameFtgEinheiten::TFrameFtgEinheiten(QWidget *parent)
    : ModuleFrame(std::make_unique<FtgEinheitenCalculation>(), parent), ui(std::make_unique<Ui::TFrameFtgEinheiten>())
{
    ui->setupUi(this);
    finishSetup(TabStyle::Label);
    // the rolled blank's width and length are results in plain type
    for (QLineEdit *plain : {ui->T4Bv, ui->T4Lv}) {
        QFont font = plain->font();
        font.setBold(false);
        plain->setFont(font);
    }
}

// Defaulted here, where Ui::TFrameFtgEinheiten is complete, so the unique_ptr can delete it.
TFrameFtgEinheiten::~TFrameFtgEinheiten() = default;
