#pragma once

#include "reports/SheetSections.h"

#include <QString>

struct RtfBands;

// Why a template could not be loaded, as the user is told; empty when it was.
struct TemplateLoad
{
    QString error;
    explicit operator bool() const { return error.isEmpty(); }
};

// Reads the RTF template at path into doc (and its header and footer into
// bands, if given). Later sections on other paper go to laterSections if
// given, else they stay in doc. A template that cannot be read leaves doc
// empty and page unchanged.
TemplateLoad LoadTemplate(const QString &path, QTextDocument &doc, SheetPage &page, RtfBands *bands = nullptr,
                          std::vector<SheetSection> *laterSections = nullptr);
