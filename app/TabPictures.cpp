/*
 * Draws the picture for one tab. It is white when selected and light grey when not, with a
 * one-pixel grey frame and the caption centred on it.
 */
#include "app/TabPictures.h"

#include <QColor>
#include <QFont>
#include <QPainter>

QPixmap TabPicture(const QString &caption, bool selected, QSize size)
{
    QPixmap picture(size);
    picture.fill(selected ? QColor(0xFF, 0xFF, 0xFF) : QColor(0xD8, 0xD8, 0xD8));
    QPainter painter(&picture);
    painter.setPen(QColor(0x99, 0x99, 0x99));
    // Drawing up to width-1 and height-1 keeps the one-pixel frame inside the pixmap. When
    // selected, a three-pixel dark blue bar runs across the top.
    painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
    if (selected)
        painter.fillRect(1, 1, size.width() - 2, 3, QColor(0x00, 0x00, 0x99));
    QFont font = painter.font();
    font.setBold(selected);
    painter.setFont(font);
    painter.setPen(selected ? QColor(0x00, 0x00, 0x99) : QColor(Qt::black));
    painter.drawText(picture.rect(), Qt::AlignCenter, caption);
    return picture;
}
