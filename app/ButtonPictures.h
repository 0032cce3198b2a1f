#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The shared picture list of the button rows and the main window, drawn
// once: "save", "open", "clear", "calculate", "print", "menu", "menuHover",
// "menuOpen".
QIcon ButtonPicture(const QString &name);

// The header picture across the top of the main window, one per brand.
QPixmap HeaderPicture(const QString &brand, const QSize &size);
