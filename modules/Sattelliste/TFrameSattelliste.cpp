/*
 * Builds the saddle list screen around a SattellisteCalculation that the frame takes over, and
 * sets up the table header before finishSetup.
 */
#include "modules/Sattelliste/TFrameSattelliste.h"
#include "ui_TFrameSattelliste.h"

#include "modules/Sattelliste/SattellisteCalculation.h"

#include <QHeaderView>

TFrameSattelliste::TFrameSattelliste(QWidget *parent)
    : ModuleFrame(std::make_unique<SattellisteCalculation>(), parent), ui(std::make_unique<Ui::TFrameSattelliste>())
{
    ui->setupUi(this);
    // The columns share the table's width, and the header takes no clicks.
    QHeaderView *titles = ui->Liste1->horizontalHeader();
    titles->setSectionResizeMode(QHeaderView::Stretch);
    titles->setSectionsClickable(false);
    titles->setFixedHeight(18);
    // the scroll bar appears with the first range chosen
    connect(ui->auswahl, &QComboBox::activated, this,
            [this] { ui->Liste1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded); });
    finishSetup();
}

TFrameSattelliste::~TFrameSattelliste() = default;
