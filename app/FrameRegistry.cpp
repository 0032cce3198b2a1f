/*
 * A process-wide table from name to frame. QPointer makes a destroyed frame read as null, and
 * registering a repeated name replaces the earlier frame.
 */
#include "app/FrameRegistry.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

namespace {
QHash<QString, QPointer<QWidget>> &frames()
{
    static QHash<QString, QPointer<QWidget>> registry;
    return registry;
}
}

void RegisterFrame(QWidget *frame)
{
    frames().insert(frame->objectName(), frame);
}

QWidget *FindFrame(const QString &name)
{
    return frames().value(name);
}
