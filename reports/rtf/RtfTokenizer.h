#pragma once

#include <QByteArrayView>

// One lexical element of an RTF stream. Views point into the input.
struct RtfToken
{
    enum class Kind { GroupStart, GroupEnd, ControlWord, ControlSymbol, HexByte, Text, Binary };

    Kind kind = Kind::Text;
    QByteArrayView bytes;   // word name, text run or binary data
    int parameter = 0;
    bool hasParameter = false;
    char symbol = 0;        // control symbol, or the byte of \'hh
};

// Splits RTF into tokens in a single forward pass. \binN data is returned
// as one Binary token so that no reader mistakes it for text or braces.
class RtfTokenizer
{
public:
    explicit RtfTokenizer(QByteArrayView input) : m_input(input) {}

    bool next(RtfToken &token);
    // Offset of the first byte not yet read.
    qsizetype position() const { return m_pos; }

private:
    void readControl(RtfToken &token);
    void readControlWord(RtfToken &token);
    void readText(RtfToken &token);
    int peek() const { return m_pos < m_input.size() ? static_cast<unsigned char>(m_input[m_pos]) : -1; }

    QByteArrayView m_input;
    qsizetype m_pos = 0;
};
