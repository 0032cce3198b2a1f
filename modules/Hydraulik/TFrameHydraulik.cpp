/*
 * Builds the pressure-loss screen. The four hidden images get the outside-in and inside-out
 * pictures, each with the flag off and on, before finishSetup styles the tabs from them. Fix pins
 * the frame height.
 */
#include "modules/Hydraulik/TFrameHydraulik.h"
#include "ui_TFrameHydraulik.h"

#include "app/TabPictures.h"
#include "modules/Hydraulik/HydraulikCalculation.h"

using namespace Qt::StringLiterals;

TFrameHydraulik::TFrameHydraulik(QWidget *parent)
    : ModuleFrame(std::make_unique<HydraulikCalculation>(), parent), ui(std::make_unique<Ui::TFrameHydraulik>())
{
    ui->setupUi(this);
    ui->Image1->setPixmap(TabPicture(u"FOTI"_s, false));
    ui->Image2->setPixmap(TabPicture(u"FOTI"_s, true));
    ui->Image3->setPixmap(TabPicture(u"FITO"_s, false));
    ui->Image4->setPixmap(TabPicture(u"FITO"_s, true));
    finishSetup(TabStyle::Picture);
}

TFrameHydraulik::~TFrameHydraulik() = default;

void TFrameHydraulik::Fix()
{
    setFixedHeight(500);
}
