#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

#include <map>

// Windows code page of an RTF \fcharset, or 0 when the charset means
// "the document's code page".
int CodePageOfCharset(int charset);

// Decodes 8-bit RTF text in any Windows code page; unknown code pages fall
// back to windows-1252.
class RtfTextDecoder
{
public:
    QString decode(int codePage, QByteArrayView bytes);

private:
    QStringDecoder &decoderFor(int codePage);

    std::map<int, QStringDecoder> m_decoders;
};
