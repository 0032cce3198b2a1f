/*
 * Paints the small button pictures and the brand header with QPainter at run time, so no image
 * files are needed. ButtonPicture looks a name up in a process-wide cache. On a miss, draw paints
 * a transparent 32 by 32 pixmap with the matching routine, so each name is painted once per run.
 * HeaderPicture paints a fresh pixmap on every call: a diagonal brand gradient, a set of light
 * stripes, the program title and a brand subtitle.
 */
#include "app/ButtonPictures.h"

#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {
// Edge length of every button pixmap; the drawing routines all use coordinates between 0 and 32.
constexpr int Size = 32;
const QColor Ink(0x33, 0x44, 0x55);
const QColor Accent(0x1E, 0x5A, 0xA8);

void drawSave(QPainter &p)
{
    p.setBrush(Accent);
    p.drawRoundedRect(QRectF(4, 4, 24, 24), 3, 3);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 4, 14, 9));
    p.setBrush(QColor(0xDD, 0xE4, 0xEE));
    p.drawRect(QRectF(8, 18, 16, 10));
}

void drawOpen(QPainter &p)
{
    p.setBrush(QColor(0xE8, 0xB8, 0x4A));
    QPainterPath back;
    back.moveTo(3, 8);
    back.lineTo(12, 8);
    back.lineTo(14, 11);
    back.lineTo(27, 11);
    back.lineTo(27, 26);
    back.lineTo(3, 26);
    back.closeSubpath();
    p.drawPath(back);
    p.setBrush(QColor(0xF6, 0xD2, 0x6E));
    QPainterPath front;
    front.moveTo(7, 15);
    front.lineTo(30, 15);
    front.lineTo(27, 26);
    front.lineTo(3, 26);
    front.closeSubpath();
    p.drawPath(front);
}

void drawClear(QPainter &p)
{
    p.setBrush(QColor(0x9A, 0xA4, 0xAE));
    p.drawRect(QRectF(7, 10, 18, 18));
    p.drawRect(QRectF(5, 6, 22, 3));
    p.drawRect(QRectF(13, 3, 6, 3));
    p.setPen(QPen(Qt::white, 1.5));
    // Three white stripes at x 11, 16 and 21, each from y 13 to 25; the white pen set here stays
    // for the rest of this painter.
    for (int x : {11, 16, 21})
        p.drawLine(QPointF(x, 13), QPointF(x, 25));
}

void drawCalculate(QPainter &p)
{
    p.setBrush(QColor(0x4A, 0x55, 0x60));
    p.drawRoundedRect(QRectF(6, 3, 20, 26), 3, 3);
    p.setBrush(QColor(0xC8, 0xE6, 0xC9));
    p.drawRect(QRectF(9, 6, 14, 6));
    p.setBrush(Qt::white);
    // A three by three grid of keys: columns at x 9, 14 and 19, rows at y 15, 19.5 and 24, each
    // key 3.5 by 3.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            p.drawRect(QRectF(9 + column * 5, 15 + row * 4.5, 3.5, 3));
}

void drawPrint(QPainter &p)
{
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 3, 14, 10));
    p.setBrush(QColor(0x5F, 0x6B, 0x77));
    p.drawRoundedRect(QRectF(3, 11, 26, 12), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 19, 14, 10));
    p.setPen(QPen(Ink, 1));
    p.drawLine(QPointF(11, 23), QPointF(21, 23));
    p.drawLine(QPointF(11, 26), QPointF(19, 26));
}

void drawMenu(QPainter &p, const QColor &background, const QColor &bars)
{
    p.setBrush(background);
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 5, 5);
    p.setBrush(bars);
    // The bars are filled without the outline pen that draw set up.
    p.setPen(Qt::NoPen);
    for (int y : {9, 15, 21})
        p.drawRoundedRect(QRectF(8, y, 16, 3), 1.5, 1.5);
}

// Every picture starts transparent, with antialiasing and the default outline pen. A name that
// matches no branch returns the blank transparent pixmap.
QPixmap draw(const QString &name)
{
    QPixmap pixmap(Size, Size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Ink, 1.2));
    if (name == QLatin1String("save"))
        drawSave(p);
    else if (name == QLatin1String("open"))
        drawOpen(p);
    else if (name == QLatin1String("clear"))
        drawClear(p);
    else if (name == QLatin1String("calculate"))
        drawCalculate(p);
    else if (name == QLatin1String("print"))
        drawPrint(p);
    else if (name == QLatin1String("menu"))
        drawMenu(p, QColor(0xF4, 0xF4, 0xF4), Ink);
    else if (name == QLatin1String("menuHover"))
        drawMenu(p, QColor(0xB3, 0xD1, 0xF0), Ink);
    else if (name == QLatin1String("menuOpen"))
        drawMenu(p, Accent, Qt::white);
    return pixmap;
}
}

QIcon ButtonPicture(const QString &name)
{
    // Keyed by name and never emptied; an unknown name is cached as an icon of the blank pixmap.
    static QHash<QString, QIcon> pictures;
    auto found = pictures.find(name);
    if (found == pictures.end())
        found = pictures.insert(name, QIcon(draw(name)));
    return *found;
}

QPixmap HeaderPicture(const QString &brand, const QSize &size)
{
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, size.width(), size.height());
    // Any brand other than "ostrel" gets the second colour pair and the second subtitle.
    const bool ostrel = brand == QLatin1String("ostrel");
    sky.setColorAt(0, ostrel ? QColor(0x0B, 0x3C, 0x7A) : QColor(0x5A, 0x1E, 0x1E));
    sky.setColorAt(1, ostrel ? QColor(0x3F, 0x8F, 0xD2) : QColor(0xC0, 0x5A, 0x2A));
    p.fillRect(pixmap.rect(), sky);

    // the slots of a wedge-wire screen as the brand's backdrop
    p.setPen(QPen(QColor(255, 255, 255, 40), 3));
    // Each stripe runs down and to the left across the full height. The loop goes on past the
    // width so stripes whose top lies beyond the right edge still cross the lower right corner.
    // For a 600 by 100 header, x runs 300, 309 and so on up to 696.
    for (int x = size.width() / 2; x < size.width() + size.height(); x += 9)
        p.drawLine(x, 0, x - size.height(), size.height());

    QFont title(QStringLiteral("Arial"), 26, QFont::Bold);
    p.setFont(title);
    p.setPen(Qt::white);
    // The title is left-aligned in the band above the bottom 22 pixels; the subtitle sits in a 20
    // pixel strip starting 30 pixels above the bottom.
    p.drawText(QRect(24, 0, size.width(), size.height() - 22), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("Spaltrix!"));
    QFont subtitle(QStringLiteral("Arial"), 10);
    p.setFont(subtitle);
    p.drawText(QRect(26, size.height() - 30, size.width(), 20), Qt::AlignLeft,
               ostrel ? QStringLiteral("Ostrelwerk  -  Berechnungen für Spaltsiebe")
                      : QStringLiteral("Brivan  -  Berechnungen für Spaltsiebe"));
    return pixmap;
}
