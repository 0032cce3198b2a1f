#include "settings/AnsiText.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {
const char *const CodePage = "windows-1252";
}

QByteArray EncodeAnsi(const QString &text)
{
    QStringEncoder encoder(CodePage, QStringConverter::Flag::Stateless);
    QByteArray bytes;
    bytes.reserve(text.size());
    // one code point at a time, so that a missing character becomes exactly one '?'
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QByteArray encoded = encoder.encode(QStringView(text).mid(i, length));
        if (encoder.hasError() || encoded.size() != 1 || (encoded[0] == '\x1a' && text[i] != QChar(0x1a))) {
            bytes += '?';
            encoder.resetState();
        } else {
            bytes += encoded;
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
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        return text;
    }
    return DecodeAnsi(bytes);
}
