/*
 * Builds the slot width screen. The four Image labels get the tab pictures, sized to the header of
 * Tab10, before finishSetup with TabStyle::Picture; Fix pins the frame's height.
 */
#include "modules/Spaltweiten/TFrameSpaltweiten.h"
#include "ui_TFrameSpaltweiten.h"

#include "app/TabPictures.h"
#include "modules/Spaltweiten/SpaltweitenCalculation.h"

using namespace Qt::StringLiterals;

TFrameSpaltweiten::TFrameSpaltweiten(QWidget *parent)
    : ModuleFrame(std::make_unique<SpaltweitenCalculation>(), parent), ui(std::make_unique<Ui::TFrameSpaltweiten>())
{
    ui->setupUi(this);
    const QSize header = ui->Tab10->size();
    // There are two pictures per direction, differing only in the second argument;
    // SpaltweitenCalculation keeps these labels hidden.
    ui->Image1->setPixmap(TabPicture(u"Spaltweite vergrößern"_s, false, header));
    ui->Image2->setPixmap(TabPicture(u"Spaltweite vergrößern"_s, true, header));
    ui->Image3->setPixmap(TabPicture(u"Spaltweite verkleinern"_s, false, header));
    ui->Image4->setPixmap(TabPicture(u"Spaltweite verkleinern"_s, true, header));
    finishSetup(TabStyle::Picture);
}

TFrameSpaltweiten::~TFrameSpaltweiten() = default;

void TFrameSpaltweiten::Fix()
{
    setFixedHeight(500);
}
