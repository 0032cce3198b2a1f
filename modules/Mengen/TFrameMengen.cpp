/*
 * Builds the quantities screen. Each of the four tabs gets two pictures of its caption, one with
 * false and one with true as the flag, sized like Tab10. After finishSetup, the tolerance page's
 * button is wired to the calculation's own BtnSWBerechnenClick.
 */
#include "modules/Mengen/TFrameMengen.h"
#include "ui_TFrameMengen.h"

#include "app/TabPictures.h"
#include "modules/Mengen/MengenCalculation.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

TFrameMengen::TFrameMengen(QWidget *parent)
    : ModuleFrame(std::make_unique<MengenCalculation>(), parent), ui(std::make_unique<Ui::TFrameMengen>())
{
    ui->setupUi(this);
    // Every tab picture takes this one size.
    const QSize header = ui->Tab10->size();
    QLabel *const pictures[] = {ui->Image1, ui->Image2, ui->Image3, ui->Image4,
                                ui->Image5, ui->Image6, ui->Image7, ui->Image8};
    const QString captions[] = {u"Maße"_s, u"Gewichte"_s, u"Zeiten"_s, u"Toleranzen"_s};
    for (int tab = 0; tab < 4; ++tab) {
        // Images are paired per tab: an even index takes the false picture, the next index the
        // true picture.
        pictures[2 * tab]->setPixmap(TabPicture(captions[tab], false, header));
        pictures[2 * tab + 1]->setPixmap(TabPicture(captions[tab], true, header));
    }
    finishSetup(TabStyle::Picture);
    // The frame was built with a MengenCalculation, so this cast matches; the lambda holds a
    // reference to the calculation the frame owns.
    auto &calculation = static_cast<MengenCalculation &>(this->calculation());
    connect(ui->BtnSWBerechnen, &QPushButton::clicked, this, [&calculation] { calculation.BtnSWBerechnenClick(); });
}

TFrameMengen::~TFrameMengen() = default;

void TFrameMengen::Fix()
{
    setFixedHeight(500);
}
