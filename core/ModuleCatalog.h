#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class ModuleCalculation;

// Which of the contract's buttons a frame shows below its fields.
enum class ButtonRow { Full, WithoutPrint, None };

// The fifteen calculation modules in the order of the module column.
struct ModuleInfo
{
    QString group;   // heading in the module column
    QString button;  // component name of the module button
    QString caption; // text of the module button
    QString frame;   // component name of the frame
    bool fixFirst;   // the button calls the frame's Fix before showing it
    ButtonRow buttons;

    QString headline() const { return group + QStringLiteral("  -  ") + caption; }
};

const QList<ModuleInfo> &Modules();
const ModuleInfo *FindModule(const QString &frame);
QStringList ModuleGroupHeadings();

// A fresh calculation of the module, on its frame's fields as they show
// after creation; modules still to be built calculate nothing. Null for an
// unknown frame.
std::unique_ptr<ModuleCalculation> CreateModuleCalculation(const QString &frame);
