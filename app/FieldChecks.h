#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The shared field checks of every module frame. Frames and tab pages are
// named by their component names; an empty page name means the whole frame.

bool CheckField(QWidget *control);
bool CheckRequiredFields(bool announce, const QString &frame, const QString &page = QString());
bool CheckPrefixFields(const QString &frame, const QString &page, const QString &prefix);
void ClearFields(const QString &frame, const QString &page = QString(), const QStringList &keep = {});
void FillReferenceLists(QWidget *frame);

// Program-wide name lists read from the reference database at start.
struct ReferenceNameLists
{
    QStringList profiles;
    QStringList materials;
};
ReferenceNameLists &ReferenceNames();
