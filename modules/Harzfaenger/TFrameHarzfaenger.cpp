/*
 * Builds the resin trap screen over its calculation. Typing into either editable type list writes
 * the typed text to that list's field and runs the calculation's list handler, just as picking an
 * item does.
 */
#include "modules/Harzfaenger/TFrameHarzfaenger.h"
#include "ui_TFrameHarzfaenger.h"

#include "modules/Harzfaenger/HarzfaengerCalculation.h"

#include <QLineEdit>

TFrameHarzfaenger::TFrameHarzfaenger(QWidget *parent)
    : ModuleFrame(std::make_unique<HarzfaengerCalculation>(), parent), ui(std::make_unique<Ui::TFrameHarzfaenger>())
{
    ui->setupUi(this);
    finishSetup();
    // typing a type changes the list as picking one does
    for (QComboBox *list : {ui->Rohrgröße, ui->Druckstufe}) {
        connect(list->lineEdit(), &QLineEdit::textEdited, this, [this, list](const QString &typed) {
            const QString name = list->objectName();
            // The text is stored first so that the look-up run next reads what was typed.
            fields().setText(name, typed);
            calculation().ListChange(name);
        });
    }
}

TFrameHarzfaenger::~TFrameHarzfaenger() = default;
