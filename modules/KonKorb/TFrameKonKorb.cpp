#include "modules/KonKorb/TFrameKonKorb.h"
#include "ui_TFrameKonKorb.h"

#include "modules/KonKorb/KonKorbCalculation.h"

TFrameKonKorb::TFrameKonKorb(QWidget *parent)
    : ModuleFrame(std::make_unique<KonKorbCalculation>(), parent), ui(std::make_unique<Ui::TFrameKonKorb>())
{
    ui->setupUi(this);
    finishSetup();
    // An opened file sets the mode without the list's handler; the captions
    // follow it once the list shows the new mode.
    connect(ui->ComboBox1, &QComboBox::currentIndexChanged, this,
            [this] { static_cast<KonKorbCalculation &>(calculation()).showModeCaptions(); }, Qt::QueuedConnection);
}

TFrameKonKorb::~TFrameKonKorb() = default;

void TFrameKonKorb::Fix()
{
    // the captions stand right of the buttons, where Qt draws them anyway
    for (QRadioButton *option : {ui->oSiebboden, ui->mSiebboden})
        option->resize(115, option->height());
}
