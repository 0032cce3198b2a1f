/*
 * Builds the font and colour tables from header words the parser passes in. beginFont and the
 * setters fill a pending font, and name bytes gather until a ';' or the entry's closing brace
 * calls finishFont, which decodes the name in the font's code page (or the document's) and stores
 * it by id. Colour words set pending components, and each finishColor appends one entry, so
 * indexes follow entry order.
 */
#include "reports/rtf/RtfHeaderTables.h"

#include "reports/rtf/RtfCodePages.h"

namespace {

// Limits against hostile input; real documents stay far below them.
constexpr qsizetype MaxFonts = 4096;
constexpr qsizetype MaxFontNameBytes = 256;
constexpr qsizetype MaxColors = 4096;

} // namespace

void RtfFontTable::beginFont(int id)
{
    m_currentId = id;
    m_current = RtfFont{};
    m_nameBytes.clear();
}

void RtfFontTable::setCharset(int charset)
{
    m_current.codePage = CodePageOfCharset(charset);
}

void RtfFontTable::setCodePage(int codePage)
{
    m_current.codePage = codePage;
}

void RtfFontTable::setStyleHint(QFont::StyleHint hint)
{
    m_current.styleHint = hint;
}

void RtfFontTable::addNameBytes(QByteArrayView bytes, RtfTextDecoder &decoder, int documentCodePage)
{
    while (!bytes.isEmpty()) {
        const qsizetype end = bytes.indexOf(';');
        const QByteArrayView part = end < 0 ? bytes : bytes.first(end);
        // Name bytes past MaxFontNameBytes are dropped, but the loop still finds the ';' that ends
        // the entry.
        m_nameBytes += part.first(std::min(part.size(), MaxFontNameBytes - m_nameBytes.size()));
        if (end < 0)
            return;
        finishFont(decoder, documentCodePage);
        bytes = bytes.sliced(end + 1);
    }
}

void RtfFontTable::finishFont(RtfTextDecoder &decoder, int documentCodePage)
{
    if (m_currentId < 0 || (m_fonts.size() >= MaxFonts && !m_fonts.contains(m_currentId)))
        return;
    const int codePage = m_current.codePage > 0 ? m_current.codePage : documentCodePage;
    m_current.family = decoder.decode(codePage, m_nameBytes).trimmed();
    m_fonts.insert(m_currentId, m_current);
    // beginFont(-1) leaves no current id, so a second ';' or the group's closing brace adds
    // nothing.
    beginFont(-1);
}

const RtfFont *RtfFontTable::find(int id) const
{
    const auto found = m_fonts.constFind(id);
    return found == m_fonts.cend() ? nullptr : &found.value();
}

void RtfColorTable::finishColor()
{
    // Once the table is full, further entries are dropped, but the components still reset.
    if (m_colors.size() < MaxColors)
        m_colors.append(m_hasComponent ? QColor(std::clamp(m_red, 0, 255), std::clamp(m_green, 0, 255),
                                                std::clamp(m_blue, 0, 255))
                                       : QColor());
    m_red = m_green = m_blue = 0;
    m_hasComponent = false;
}

QColor RtfColorTable::color(int index) const
{
    return index >= 0 && index < m_colors.size() ? m_colors.at(index) : QColor();
}
