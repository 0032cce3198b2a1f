#include "modules/Hydraulik/TFrameHydraulik.h"
#include "ui_TFrameHydraulik.h"

#include "modules/Hydraulik/HydraulikCalculation.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace {
// Header picture of a tab: the page's name, marked when it is shown.
QPixmap TabPicture(const QString &caption, bool selected)
{
    QPixmap picture(110, 26);
    picture.fill(selected ? QColor(0xFF, 0xFF, 0xFF) : QColor(0xD8, 0xD8, 0xD8));
    QPainter painter(&picture);
    painter.setPen(QColor(0x99, 0x99, 0x99));
    painter.drawRect(0, 0, 109, 25);
    if (selected)
        painter.fillRect(1, 1, 108, 3, QColor(0x00, 0x00, 0x99));
    QFont font = painter.font();
    font.setBold(selected);
    painter.setFont(font);
    painter.setPen(selected ? QColor(0x00, 0x00, 0x99) : QColor(Qt::black));
    painter.drawText(picture.rect(), Qt::AlignCenter, caption);
    return picture;
}
}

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
