#pragma once

#include "app/ModuleFrame.h"

#include <QList>
#include <QString>
#include <QStringList>

// The fifteen calculation modules in the order of the module column.
struct ModuleInfo
{
    QString group;   // heading in the module column
    QString button;  // component name of the module button
    QString caption; // text of the module button
    QString frame;   // component name of the frame
    bool fixFirst;   // the button calls the frame's Fix before showing it
    ModuleFrame::ButtonRow buttons;

    QString headline() const { return group + QStringLiteral("  -  ") + caption; }
};

const QList<ModuleInfo> &Modules();
const ModuleInfo *FindModule(const QString &frame);
QStringList ModuleGroupHeadings();

// Creates the module's frame; modules still to be built get an empty frame
// with their button row.
ModuleFrame *CreateModuleFrame(const QString &frame, QWidget *parent = nullptr);
