#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QString>

class RtfTextDecoder;

struct RtfFont
{
    QString family;
    int codePage = 0;   // 0: the document's code page
    QFont::StyleHint styleHint = QFont::AnyStyle;
};

// \fonttbl: entries "\fN \fcharsetN name;" either flat or one group each.
class RtfFontTable
{
public:
    void beginFont(int id);
    void setCharset(int charset);
    void setCodePage(int codePage);
    void setStyleHint(QFont::StyleHint hint);
    void addNameBytes(QByteArrayView bytes, RtfTextDecoder &decoder, int documentCodePage);
    void finishFont(RtfTextDecoder &decoder, int documentCodePage);

    const RtfFont *find(int id) const;

private:
    QHash<int, RtfFont> m_fonts;
    int m_currentId = -1;
    RtfFont m_current;
    QByteArray m_nameBytes;
};

// \colortbl: "\redN\greenN\blueN;" entries; an entry without components
// is the automatic colour.
class RtfColorTable
{
public:
    void setRed(int value) { m_red = value; m_hasComponent = true; }
    void setGreen(int value) { m_green = value; m_hasComponent = true; }
    void setBlue(int value) { m_blue = value; m_hasComponent = true; }
    void finishColor();

    // An invalid colour for "automatic" and for indexes not in the table.
    QColor color(int index) const;

private:
    QList<QColor> m_colors;
    int m_red = 0;
    int m_green = 0;
    int m_blue = 0;
    bool m_hasComponent = false;
};
