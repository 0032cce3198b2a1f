/*
 * Builds the statics screen and connects every line edit on the two construction pages to
 * StatikCalculation::InputChange, so the shared inputs follow typing. Fix arranges page 1 for the
 * chosen item.
 */
#include "modules/Statik/TFrameStatik.h"
#include "ui_TFrameStatik.h"

#include "modules/Statik/StatikCalculation.h"

#include <QComboBox>
#include <QLineEdit>

TFrameStatik::TFrameStatik(QWidget *parent)
    : ModuleFrame(std::make_unique<StatikCalculation>(), parent), ui(std::make_unique<Ui::TFrameStatik>())
{
    ui->setupUi(this);
    finishSetup(TabStyle::Label);

    // Typing on either construction page updates the copies on the other;
    // queued, so that the model holds the typed text first.
    auto &calc = static_cast<StatikCalculation &>(calculation());
    for (QWidget *page : {static_cast<QWidget *>(ui->Tab21), static_cast<QWidget *>(ui->Tab31)}) {
        for (QLineEdit *edit : page->findChildren<QLineEdit *>()) {
            const QWidget *owner = edit->parentWidget();
            // A line edit inside a combo box reports the combo box's name. InputChange ignores the
            // name anyway and copies all shared inputs.
            const QString name = qobject_cast<const QComboBox *>(owner) ? owner->objectName() : edit->objectName();
            connect(edit, &QLineEdit::textEdited, this, [c = &calc, name] { c->InputChange(name); }, Qt::QueuedConnection);
        }
    }
}

TFrameStatik::~TFrameStatik() = default;

void TFrameStatik::Fix()
{
    static_cast<StatikCalculation &>(calculation()).auswahlChange();
}
