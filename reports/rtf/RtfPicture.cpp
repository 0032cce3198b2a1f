/*
 * Collects the image bytes of one \pict group, given either as hex digits or as raw binary, into a
 * buffer capped at MaxDataBytes, and decodes them as PNG or JPEG in take. hasRoom latches an
 * overflow flag, so once the cap is passed all later data is dropped and take returns nothing.
 * take checks the header's pixel count before decoding the whole image, and displaySize turns the
 * result into a shown size in twips.
 */
#include "reports/rtf/RtfPicture.h"

#include <QBuffer>
#include <QImageReader>

namespace {

// Limits against hostile input: a template's pictures are far smaller.
constexpr qsizetype MaxDataBytes = 32 * 1024 * 1024;
constexpr qint64 MaxPixels = 40'000'000;
constexpr double MaxTwips = 1440.0 * 100;   // 100 inches
constexpr double TwipsPerPixel = 15.0;       // 96 pixels per inch

// Returns -1 for anything that is not a hex digit, such as spaces or line breaks, so addHex skips
// it.
int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

bool RtfPicture::hasRoom(qsizetype bytes)
{
    // The flag stays set, so a small chunk that would still fit after an overflow is refused as
    // well.
    if (m_overflow || m_data.size() + bytes > MaxDataBytes)
        m_overflow = true;
    return !m_overflow;
}

void RtfPicture::addHex(QByteArrayView text)
{
    // Each digit pair makes one byte, plus one for a carried half byte: 5 digits after a pending
    // nibble give 3 bytes, and 5 / 2 + 1 = 3.
    if (m_format == Format::Unsupported || !hasRoom(text.size() / 2 + 1))
        return;
    for (const char c : text) {
        const int value = HexValue(c);
        if (value < 0)
            continue;
        // A digit pair may be split across calls, so the first half waits in m_highNibble until
        // the next digit arrives.
        if (m_highNibble < 0) {
            m_highNibble = value;
        } else {
            m_data.append(static_cast<char>(m_highNibble * 16 + value));
            m_highNibble = -1;
        }
    }
}

void RtfPicture::addBinary(QByteArrayView data)
{
    if (m_format != Format::Unsupported && hasRoom(data.size()))
        m_data.append(data);
}

std::optional<RtfImage> RtfPicture::take()
{
    if (m_format == Format::Unsupported || m_overflow || m_data.isEmpty())
        return std::nullopt;

    QBuffer buffer(&m_data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, m_format == Format::Png ? "png" : "jpeg");
    // size() reads only the header, so the pixel limit is checked before the full image is
    // decoded.
    const QSize pixels = reader.size();
    if (pixels.isEmpty() || qint64(pixels.width()) * pixels.height() > MaxPixels)
        return std::nullopt;
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return RtfImage{image, displaySize(image.size())};
}

QSizeF RtfPicture::displaySize(QSize pixels) const
{
    // \picw and \pich are not used: writers disagree on their unit.
    const double width = m_goalWidth > 0 ? m_goalWidth : pixels.width() * TwipsPerPixel;
    // For example, 200 by 100 pixels with no goal size give 3000 by 1500 twips, and a scale of 50
    // on both axes halves that to 1500 by 750.
    const double height = m_goalHeight > 0 ? m_goalHeight : pixels.height() * TwipsPerPixel;
    const double scaleX = m_scaleX > 0 ? m_scaleX / 100.0 : 1.0;
    const double scaleY = m_scaleY > 0 ? m_scaleY / 100.0 : 1.0;
    return QSizeF(std::min(width * scaleX, MaxTwips), std::min(height * scaleY, MaxTwips));
}
