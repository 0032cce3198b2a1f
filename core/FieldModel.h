#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

// The kinds of component a frame holds. A number field is a line edit
// (read-only it is a result field), a text field a line edit for free text,
// a label a static text, a table read-only rows under column titles; panels
// hold other components (tab pages among them); "Other" stands for buttons
// and whatever else carries no value.
enum class FieldKind { Number, Text, List, Label, CheckBox, RadioButton, Table, Panel, Other };

// Background colours in the 0x00BBGGRR form the reports use.
namespace FieldColors {
constexpr quint32 White = 16777215;
constexpr quint32 Result = 15724527;
constexpr quint32 FrameBackground = 15461355;
}

// What a component is; the same for every copy of a frame's model.
struct FieldDefinition
{
    QString name;
    FieldKind kind = FieldKind::Other;
    int parent = -1;       // index of the panel that holds it, -1 for the frame itself
    int page = 0;          // tab page (1 to 4) that holds it, 0 outside the pages
    bool optional = false; // a number field that may stay empty
    bool editable = false; // a list that takes typed text
    QString group;         // the exclusive group of a radio button
};

// What a component shows; changes while the module is used.
struct FieldState
{
    QString text;
    quint32 color = FieldColors::White;
    bool checked = false;
    bool hidden = false;
    bool readOnly = false;
    QStringList items;
    QStringList columns;       // a table's column titles
    QList<QStringList> rows;   // a table's cell texts, row by row
};

// The components of one frame type in design order, built once.
struct FrameDescription
{
    QString frame;
    QList<FieldDefinition> definitions;
    QList<FieldState> initialStates;
    QHash<QString, int> indexByName;
};

// Told of every change the program makes, so that a screen can show it.
class FieldObserver
{
public:
    virtual ~FieldObserver() = default;
    virtual void fieldChanged(int index) = 0;
    virtual void focusRequested(int index) = 0;
};

// The fields of one frame: what calculations, calculation files, the
// screens and the headless command read and write, by component name.
// Copies are cheap; each holds its own state.
class FieldModel
{
public:
    // A fresh model of a frame as it shows after creation. Its components
    // come from the frame's Designer description, the resource
    // ":/frames/T<frame>.ui" unless design names another.
    explicit FieldModel(const QString &frame, const QString &design = QString());

    const QString &frameName() const { return m_description->frame; }
    int count() const { return int(m_states.size()); }
    int indexOf(const QString &name) const { return m_description->indexByName.value(name, -1); }
    bool contains(const QString &name) const { return indexOf(name) >= 0; }
    const FieldDefinition &definition(int index) const { return m_description->definitions[index]; }
    const FieldState &state(int index) const { return m_states[index]; }

    // Number, text and list fields as the value-bearing inputs and results.
    bool isNumberOrList(int index) const;
    // Children of a panel that it holds directly (-1: the frame's own).
    QList<int> childrenOf(int panel) const;

    QString text(const QString &name) const;
    quint32 color(const QString &name) const;
    bool isChecked(const QString &name) const;
    QStringList items(const QString &name) const;
    bool isHidden(const QString &name) const;
    bool isReadOnly(const QString &name) const;

    // A list that takes no typed text keeps only one of its items.
    void setText(int index, const QString &text);
    void setText(const QString &name, const QString &text);
    void setColor(int index, quint32 bgr);
    void setColor(const QString &name, quint32 bgr);
    // Checking a radio button unchecks the others of its group.
    void setChecked(int index, bool checked);
    void setChecked(const QString &name, bool checked);
    void setHidden(const QString &name, bool hidden);
    void setReadOnly(const QString &name, bool readOnly);
    // New items; an editable list is left empty, another shows its first item.
    void setItems(int index, const QStringList &items);

    void setRows(int index, const QList<QStringList> &rows);

    // A result field: a number field that is read-only by design and now.
    bool isResult(int index) const;
    // The colour a result field shows without a verdict: the design's,
    // unless the module gives the field a fixed colour of its own.
    void setNeutralColor(const QString &name, quint32 bgr);
    // Result fields take their neutral colour: no verdict until the next calculation.
    void resetResultColors();
    // Every text written is stamped, also when it stays the same, so that a
    // failed calculation can tell the results it reached from older ones.
    quint64 stamp() const { return m_stamp; }
    // Results whose text no write reached since the stamp lose their verdict
    // colour. page 0: the whole frame; k: outside the pages and on page k.
    void neutraliseResultsUnwrittenSince(quint64 since, int page);

    // A check box or radio button takes "1" for checked, as calculation files store it.
    void setValue(int index, const QString &value);

    // Tab pages: the panels Tab11, Tab21, ... Number of the visible page,
    // 0 for a frame without pages.
    bool hasPage(int page) const;
    int visiblePage() const;
    void showPage(int page);

    void requestFocus(int index);
    void setObserver(FieldObserver *observer) { m_observer = observer; }

private:
    void changed(int index)
    {
        if (m_observer)
            m_observer->fieldChanged(index);
    }

    std::shared_ptr<const FrameDescription> m_description;
    QList<FieldState> m_states;
    QList<quint32> m_neutralColors; // by field index
    QList<quint64> m_textStamps;    // by field index
    quint64 m_stamp = 0;
    FieldObserver *m_observer = nullptr;
};

// "Tab11" for page 1, "Tab21" for page 2, ...
QString PagePanelName(int page);
constexpr int MaxPages = 4;
