/*
 * Builds the packaging screen around a new packaging calculation and its generated form. Fix runs
 * later on the finished form and changes only the clear button.
 */
#include "modules/Verpackung/TFrameVerpackung.h"
#include "ui_TFrameVerpackung.h"

#include "modules/Verpackung/VerpackungCalculation.h"

#include <QPushButton>

TFrameVerpackung::TFrameVerpackung(QWidget *parent)
    : ModuleFrame(std::make_unique<VerpackungCalculation>(), parent), ui(std::make_unique<Ui::TFrameVerpackung>())
{
    ui->setupUi(this);
    finishSetup();
}

TFrameVerpackung::~TFrameVerpackung() = default;

void TFrameVerpackung::Fix()
{
    // the clear button shows only its picture
    if (auto *clear = findChild<QPushButton *>(QStringLiteral("BtnLeeren")))
        clear->setText(QString());
}
