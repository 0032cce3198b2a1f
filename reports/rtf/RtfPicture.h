#pragma once

#include <QByteArray>
#include <QImage>
#include <QSizeF>

#include <optional>

struct RtfImage
{
    QImage image;
    QSizeF sizeTwips;   // the size shown in the document
};

// Gathers the data and properties of one \pict group.
class RtfPicture
{
public:
    enum class Format { Unsupported, Png, Jpeg };

    void setFormat(Format format) { m_format = format; }
    void setGoalWidth(int twips) { m_goalWidth = twips; }
    void setGoalHeight(int twips) { m_goalHeight = twips; }
    void setScaleX(int percent) { m_scaleX = percent; }
    void setScaleY(int percent) { m_scaleY = percent; }
    void addHex(QByteArrayView text);
    void addBinary(QByteArrayView data);

    // The decoded picture, or nothing for unsupported, broken or oversized data.
    std::optional<RtfImage> take();

private:
    bool hasRoom(qsizetype bytes);
    QSizeF displaySize(QSize pixels) const;

    Format m_format = Format::Unsupported;
    QByteArray m_data;
    int m_highNibble = -1;
    bool m_overflow = false;
    int m_goalWidth = 0;
    int m_goalHeight = 0;
    int m_scaleX = 100;
    int m_scaleY = 100;
};
