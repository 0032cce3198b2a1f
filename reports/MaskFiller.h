#pragma once

#include "reports/ReportVariables.h"

#include <QString>
#include <functional>

class QTextCursor;
class QTextDocument;

// Replaces every occurrence of placeholder (letter case ignored) by text in
// the placeholder's own character format; afterEach sees the cursor right
// behind each replacement. Returns how many were replaced.
int ReplacePlaceholder(QTextDocument &doc, const QString &placeholder, const QString &text,
                       const std::function<void(const QTextCursor &)> &afterEach = {});

// Empty paragraphs at the end of a template would make an empty last page;
// the first paragraph always stays.
void RemoveTrailingEmptyParagraphs(QTextDocument &doc);

// Thin collapsed borders, narrow cell margins, for every top-level table.
void FormatSheetTables(QTextDocument &doc);

// The text a verdict marker of a passed check turns into.
QString PassedVerdictText(const QString &group, const QString &name);

// Puts a report variable list into a freshly loaded template: values,
// cell colours of the colour markers and the verdict texts.
void FillMasks(QTextDocument &doc, const QString &group, const ReportList &variables);
