#pragma once

#include <QMarginsF>
#include <QString>
#include <array>

class SettingsFile;

// The six header and footer lines, in the order of the stored keys.
enum class PageLinePlace { HeaderLeft, HeaderMid, HeaderRight, FooterLeft, FooterMid, FooterRight };
constexpr int PageLineCount = 6;

struct PageLine
{
    QString text;
    bool bold = false;
};

// What the user sets up for every sheet: margins and the lines drawn into
// them. Stored in data0, section "PgSetup".
struct PageSetup
{
    QMarginsF marginsMm{19, 19, 19, 19};
    std::array<PageLine, PageLineCount> lines{{
        {},
        {},
        {},
        {QStringLiteral("Ostrelwerk - dept. project engineering"), true},
        {},
        {QStringLiteral("%date%, page %page% of %pages%"), false},
    }};

    PageLine &line(PageLinePlace place) { return lines[size_t(place)]; }
    const PageLine &line(PageLinePlace place) const { return lines[size_t(place)]; }

    // Key of a line's text ("HeaderLeft"); its bold state adds "Bold".
    static QString lineKey(PageLinePlace place);

    static PageSetup read(const SettingsFile &file);
    void write(SettingsFile &file) const;
};
