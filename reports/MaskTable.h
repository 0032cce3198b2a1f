#pragma once

#include "settings/SettingsFile.h"

#include <QList>
#include <QString>
#include <QStringList>

// What the name field of a new mask shows while nothing was typed.
inline const QString MaskNamePlaceholder = QStringLiteral("Bezeichnung");

enum class MaskMove { Top, Up, Down, Bottom };

// The settings' working copy of the mask list. Rows hold full template
// paths; every change is written to data1 at once, where a template inside
// MaskFolder is stored by its file name alone.
class MaskTable
{
public:
    // Reads data1, correcting the group names of earlier versions in the file first.
    void load();
    const QList<MaskEntry> &rows() const { return m_rows; }

    // The warnings that refuse a new mask, in checking order; none means it may be added.
    QStringList refusals(const MaskEntry &mask) const;
    void append(const MaskEntry &mask);
    void remove(int row);
    void removeLocation(const QString &location);
    // Returns the row's new index; the first row does not go up, the last not down.
    int move(int row, MaskMove step);

private:
    void save() const;

    QList<MaskEntry> m_rows;
};
