#pragma once

#include <QString>

class QWidget;

// Finds a module frame by its component name ("FrameMechanik"), as the
// shared helpers and the calculation files address frames.
void RegisterFrame(QWidget *frame);
QWidget *FindFrame(const QString &name);
