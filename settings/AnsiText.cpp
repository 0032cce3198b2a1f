/*
 * Converts between QString and windows-1252 bytes. Encoding goes one code point at a time, so a
 * character the code page lacks becomes exactly one '?'. Text files are decoded by the encoding
 * that QStringConverter detects from their bytes, and as ANSI when it detects none.
 */
#include "settings/AnsiText.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {
const char *const CodePage = "windows-1252";
}

QByteArray EncodeAnsi(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    // one code point at a time, so that a missing character becomes exactly one '?'
    for (qsizetype i = 0; i < text.size();) {
        // A high surrogate with a following unit is taken as a pair; a lone one at the end is
        // encoded alone.
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QStringView character = QStringView(text).mid(i, length);
        // ASCII is copied directly without an encoder.
        if (character.size() == 1 && character[0].unicode() < 0x80) {
            bytes += char(character[0].unicode());
        } else {
            // A new stateless encoder for each character, so an error on one character cannot
            // carry over to the next.
            QStringEncoder encoder(CodePage, QStringConverter::Flag::Stateless);
            const QByteArray encoded = encoder.encode(character);
            // Counted as missing: an encoder error, a result other than exactly one byte, the
            // substitute byte 0x1A, or an ASCII byte produced for a non-ASCII character.
            const bool missing = encoder.hasError() || encoded.size() != 1 || encoded[0] == '\x1a'
                || uchar(encoded[0]) < 0x80;
            bytes += missing ? '?' : encoded[0];
        }
        i += length;
    }
    return bytes;
}

QString DecodeAnsi(const QByteArray &bytes)
{
    QStringDecoder decoder(CodePage);
    return decoder.decode(bytes);
}

QString DecodeTextFile(const QByteArray &bytes)
{
    if (auto encoding = QStringConverter::encodingForData(bytes)) {
        QStringDecoder decoder(*encoding, QStringConverter::Flag::ConvertInitialBom);
        QString text = decoder.decode(bytes);
        // ConvertInitialBom keeps the mark as U+FEFF in the text, so it is removed here.
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        return text;
    }
    return DecodeAnsi(bytes);
}
