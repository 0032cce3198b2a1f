/*
 * Reads and writes the page setup in the "PgSetup" section of a settings file: four margins in
 * millimetres and, for each of the six lines, its text and a bold flag. Any key missing when
 * reading falls back to the struct's default value.
 */
#include "reports/PageSetup.h"

#include "settings/SettingsFile.h"

namespace {

const QString Section = QStringLiteral("PgSetup");

// Keys in the order top, bottom, left, right.
const std::array<QString, 4> MarginKeys = {QStringLiteral("MarginTop"), QStringLiteral("MarginBottom"),
                                           QStringLiteral("MarginLeft"), QStringLiteral("MarginRight")};

// The values come in the same order as MarginKeys, so index i pairs each value with its key.
std::array<qreal, 4> MarginValues(const QMarginsF &margins)
{
    return {margins.top(), margins.bottom(), margins.left(), margins.right()};
}

} // namespace

QString PageSetup::lineKey(PageLinePlace place)
{
    static const std::array<QString, PageLineCount> keys = {
        QStringLiteral("HeaderLeft"), QStringLiteral("HeaderMid"), QStringLiteral("HeaderRight"),
        QStringLiteral("FooterLeft"), QStringLiteral("FooterMid"), QStringLiteral("FooterRight"),
    };
    // The enum value is used directly as the index, so the key order must match PageLinePlace.
    return keys[size_t(place)];
}

PageSetup PageSetup::read(const SettingsFile &file)
{
    PageSetup setup;
    // Starting from the default margins gives each readNumber call its fallback value.
    std::array<qreal, 4> margins = MarginValues(setup.marginsMm);
    for (size_t i = 0; i < margins.size(); ++i)
        margins[i] = file.readNumber(Section, MarginKeys[i], margins[i]);
    // QMarginsF takes left, top, right, bottom, hence the indices 2, 0, 3, 1; a stored top of 10
    // and left of 25 give QMarginsF(25, 10, ...).
    setup.marginsMm = QMarginsF(margins[2], margins[0], margins[3], margins[1]);
    for (int i = 0; i < PageLineCount; ++i) {
        const QString key = lineKey(PageLinePlace(i));
        PageLine &line = setup.lines[i];
        line.text = file.readString(Section, key, line.text);
        // The bold flag is stored under the text key plus "Bold", for example "FooterLeftBold".
        line.bold = file.readBool(Section, key + QStringLiteral("Bold"), line.bold);
    }
    return setup;
}

void PageSetup::write(SettingsFile &file) const
{
    // Every value is written, including those still at their defaults.
    const std::array<qreal, 4> margins = MarginValues(marginsMm);
    for (size_t i = 0; i < margins.size(); ++i)
        file.writeNumber(Section, MarginKeys[i], margins[i]);
    for (int i = 0; i < PageLineCount; ++i) {
        const QString key = lineKey(PageLinePlace(i));
        file.writeString(Section, key, lines[i].text);
        file.writeBool(Section, key + QStringLiteral("Bold"), lines[i].bold);
    }
}
