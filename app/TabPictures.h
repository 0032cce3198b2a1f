#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

// Header picture of a picture tab: the page's name, marked when it is shown.
QPixmap TabPicture(const QString &caption, bool selected, QSize size = QSize(110, 26));
