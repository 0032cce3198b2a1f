/*
 * Splits an RTF byte stream into tokens: group braces, control words with an optional numeric
 * parameter, control symbols, \'hh bytes, text runs and \bin data. next skips control bytes other
 * than tab and then dispatches on the first byte. Each read method advances m_pos past its token,
 * and past the space that ends a control word. Tokens hold QByteArrayView slices of the input, so
 * the input must outlive them.
 */
#include "reports/rtf/RtfTokenizer.h"

#include <algorithm>
#include <limits>

namespace {

// Longer control word names are cut to this many bytes.
constexpr qsizetype MaxWordLength = 32;
// Digits past the tenth are consumed but not added, so the value fits a long long before it is
// clamped to int.
constexpr int MaxParameterDigits = 10;

bool IsLetter(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(int c) { return c >= '0' && c <= '9'; }

// Gives -1 for a byte that is not a hex digit, including the -1 that peek returns at the end.
int HexValue(int c)
{
    if (IsDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Line breaks and other control bytes carry no meaning outside \bin data.
bool IsIgnoredByte(int c) { return c < 0x20 && c != '\t'; }

// A text run stops at braces, backslashes and ignored bytes, so each of these starts a new token.
bool EndsText(int c) { return c == '{' || c == '}' || c == '\\' || IsIgnoredByte(c); }

} // namespace

bool RtfTokenizer::next(RtfToken &token)
{
    // Line breaks between tokens are dropped; if only they remain, the stream ends.
    while (m_pos < m_input.size() && IsIgnoredByte(peek()))
        ++m_pos;
    if (m_pos >= m_input.size())
        return false;

    token = RtfToken{};
    switch (peek()) {
    case '{':
        token.kind = RtfToken::Kind::GroupStart;
        ++m_pos;
        return true;
    case '}':
        token.kind = RtfToken::Kind::GroupEnd;
        ++m_pos;
        return true;
    case '\\':
        ++m_pos;
        // A backslash as the last byte yields no token.
        if (m_pos >= m_input.size())
            return false;
        readControl(token);
        return true;
    default:
        readText(token);
        return true;
    }
}

void RtfTokenizer::readControl(RtfToken &token)
{
    const int c = peek();
    if (IsLetter(c)) {
        readControlWord(token);
        return;
    }
    ++m_pos;
    // \' followed by two hex digits becomes the byte they spell: \'e9 gives 0xE9.
    if (c == '\'') {
        const int high = HexValue(peek());
        const int low = high >= 0 && m_pos + 1 < m_input.size()
                            ? HexValue(static_cast<unsigned char>(m_input[m_pos + 1]))
                            : -1;
        if (high >= 0 && low >= 0) {
            m_pos += 2;
            token.kind = RtfToken::Kind::HexByte;
            token.symbol = static_cast<char>(high * 16 + low);
            return;
        }
        if (high >= 0)
            ++m_pos;   // a broken escape loses its one digit
    }
    // Other symbols, and a broken \', become a ControlSymbol holding the byte after the backslash.
    token.kind = RtfToken::Kind::ControlSymbol;
    token.symbol = static_cast<char>(c);
}

void RtfTokenizer::readControlWord(RtfToken &token)
{
    const qsizetype start = m_pos;
    while (IsLetter(peek()))
        ++m_pos;
    token.kind = RtfToken::Kind::ControlWord;
    // Only the first MaxWordLength letters name the word, but all of its letters are consumed.
    token.bytes = m_input.sliced(start, std::min(m_pos - start, MaxWordLength));

    // A minus counts only when a digit follows; otherwise it stays in the input and is read as
    // text.
    const bool negative = peek() == '-' && m_pos + 1 < m_input.size()
                          && IsDigit(static_cast<unsigned char>(m_input[m_pos + 1]));
    if (negative)
        ++m_pos;
    if (IsDigit(peek())) {
        long long value = 0;
        int digits = 0;
        while (IsDigit(peek())) {
            if (digits++ < MaxParameterDigits)
                value = value * 10 + (peek() - '0');
            ++m_pos;
        }
        value = negative ? -value : value;
        // Example: a parameter of -99999999999 keeps ten digits, 9999999999, is negated and clamps
        // to the int minimum.
        value = std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        token.parameter = static_cast<int>(value);
        token.hasParameter = true;
    }
    // One space ends the word and is consumed; any further spaces are text.
    if (peek() == ' ')
        ++m_pos;

    // \binN takes the next N bytes as data, cut at the end of the input; a negative N gives empty
    // data, and without a parameter the word stays a ControlWord.
    if (token.bytes == "bin" && token.hasParameter) {
        const qsizetype length = std::clamp<qsizetype>(token.parameter, 0, m_input.size() - m_pos);
        token.kind = RtfToken::Kind::Binary;
        token.bytes = m_input.sliced(m_pos, length);
        m_pos += length;
    }
}

void RtfTokenizer::readText(RtfToken &token)
{
    const qsizetype start = m_pos;
    while (m_pos < m_input.size() && !EndsText(peek()))
        ++m_pos;
    token.kind = RtfToken::Kind::Text;
    token.bytes = m_input.sliced(start, m_pos - start);
}
