/*
 * Turns 8-bit RTF text into QString by code page, building one stateless QStringDecoder per code
 * page on demand and caching it in m_decoders. A code page with no name in EncodingName is opened
 * as "windows-N". If that name is unusable, windows-1252 and then Latin-1 are tried.
 */
#include "reports/rtf/RtfCodePages.h"

namespace {

constexpr int DefaultCodePage = 1252;
// A document names only a few code pages; more is hostile input.
constexpr std::size_t MaxDecoders = 32;

// These code pages are known under names other than "windows-N"; any other code page gives null
// and is opened as "windows-N".
const char *EncodingName(int codePage)
{
    switch (codePage) {
    case 437: return "IBM437";
    case 850: return "IBM850";
    case 852: return "IBM852";
    case 866: return "IBM866";
    case 932: return "Shift_JIS";
    case 936: return "GBK";
    case 949: return "EUC-KR";
    case 950: return "Big5";
    case 10000: return "macintosh";
    case 65001: return "UTF-8";
    default: return nullptr;
    }
}

QStringDecoder MakeDecoder(int codePage)
{
    const char *name = EncodingName(codePage);
    const QByteArray windowsName = "windows-" + QByteArray::number(codePage);
    // Stateless, so each decode call stands alone and no partial byte sequence carries over to the
    // next run.
    QStringDecoder decoder(name ? name : windowsName.constData(), QStringConverter::Flag::Stateless);
    if (decoder.isValid())
        return decoder;
    QStringDecoder fallback("windows-1252", QStringConverter::Flag::Stateless);
    if (fallback.isValid())
        return fallback;
    return QStringDecoder(QStringConverter::Latin1, QStringConverter::Flag::Stateless);
}

} // namespace

int CodePageOfCharset(int charset)
{
    switch (charset) {
    case 77: return 10000;
    case 128: return 932;
    case 129: return 949;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    case 254: return 437;
    case 255: return 850;
    default: return 0;
    }
}

QString RtfTextDecoder::decode(int codePage, QByteArrayView bytes)
{
    // A zero or negative code page, which CodePageOfCharset gives for the document's own code
    // page, uses 1252.
    return decoderFor(codePage > 0 ? codePage : DefaultCodePage).decode(bytes);
}

QStringDecoder &RtfTextDecoder::decoderFor(int codePage)
{
    auto found = m_decoders.find(codePage);
    // Once 32 decoders exist, a new code page reuses the 1252 decoder. 1252 itself can still be
    // added, so the recursion stops after one step.
    if (found == m_decoders.end() && m_decoders.size() >= MaxDecoders && codePage != DefaultCodePage)
        return decoderFor(DefaultCodePage);
    if (found == m_decoders.end())
        found = m_decoders.emplace(codePage, MakeDecoder(codePage)).first;
    return found->second;
}
