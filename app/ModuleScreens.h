#pragma once

#include <QString>

class ModuleFrame;
class QWidget;

// Creates the module's screen; modules still to be built get an empty
// frame with their button row. Null for an unknown frame.
ModuleFrame *CreateModuleFrame(const QString &frame, QWidget *parent = nullptr);
