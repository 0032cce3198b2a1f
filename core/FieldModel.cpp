/*
 * Holds the state of a frame's components without widgets. A frame's Designer description is
 * parsed once per frame and design into a shared, read-only FrameDescription of definitions and
 * initial states. Each FieldModel copies those states and changes them through setters that call
 * changed(index) when something differs. Indices follow the description: the button row first,
 * then designed components with containers before their contents. Text writes get stamps from a
 * running counter, so results not rewritten since a point can return to their neutral colour. Tab
 * pages are panels named by PagePanelName, with at most one shown.
 */
#include "core/FieldModel.h"

#include "core/ModuleCatalog.h"

#include <QFile>
#include <QMutex>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

FieldKind kindOfClass(QStringView widgetClass)
{
    // A line edit is a number field here; readWidget makes it a text field when its fieldKind
    // property is "text".
    if (widgetClass == u"QLineEdit")
        return FieldKind::Number;
    if (widgetClass == u"QComboBox")
        return FieldKind::List;
    if (widgetClass == u"QLabel")
        return FieldKind::Label;
    if (widgetClass == u"QCheckBox")
        return FieldKind::CheckBox;
    if (widgetClass == u"QRadioButton")
        return FieldKind::RadioButton;
    if (widgetClass == u"QTableWidget")
        return FieldKind::Table;
    if (widgetClass == u"QWidget" || widgetClass == u"QFrame" || widgetClass == u"QGroupBox")
        return FieldKind::Panel;
    return FieldKind::Other;
}

// With PagePanelName, "Tab21" gives 2 when MaxPages is at least 2; any other name gives 0.
int pageOfPanel(const QString &name)
{
    for (int page = 1; page <= MaxPages; ++page)
        if (name == PagePanelName(page))
            return page;
    return 0;
}

// Reads the frame's Designer description: every named component in design
// order, containers before what they hold. The inner parts of compound
// components are no components of their own.
class DescriptionReader
{
public:
    DescriptionReader(FrameDescription &description, QIODevice &source) : m_out(description), m_xml(&source) {}

    void read()
    {
        // the outermost widget is the frame itself
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == u"widget") {
                readChildren(-1, 0);
                return;
            }
            if (m_xml.name() != u"ui")
                m_xml.skipCurrentElement();
        }
    }

private:
    // Inside a widget element: its properties and the widgets it holds.
    void readChildren(int parent, int page)
    {
        while (m_xml.readNextStartElement()) {
            const auto element = m_xml.name();
            if (element == u"widget")
                readWidget(parent, page);
            else if (element == u"layout" || element == u"item")
                readChildren(parent, page);
            else
                m_xml.skipCurrentElement();
        }
    }

    void readWidget(int parent, int page)
    {
        const QString name = m_xml.attributes().value(QLatin1String("name")).toString();
        const FieldKind kind = kindOfClass(m_xml.attributes().value(QLatin1String("class")));
        // Unnamed widgets and those named "qt_..." are skipped with everything inside them.
        if (name.isEmpty() || name.startsWith(u"qt_")) {
            m_xml.skipCurrentElement();
            return;
        }
        const int index = int(m_out.definitions.size());
        FieldDefinition definition{name, kind, parent, page, false, false, QString()};
        FieldState state;
        // The entry is appended before the children are read, so a container precedes its contents
        // and they can name its index as parent; it is overwritten at the end once the properties
        // are known.
        m_out.definitions.append(definition);
        m_out.initialStates.append(state);
        m_out.indexByName.insert(name, index);

        QString currentText;
        int currentIndex = 0;
        bool textField = false;
        QString buttonGroup;
        // A panel named as a page panel sets the page of everything inside it; other widgets pass
        // on the page they got.
        const int innerPage = kind == FieldKind::Panel && pageOfPanel(name) ? pageOfPanel(name) : page;
        while (m_xml.readNextStartElement()) {
            const auto element = m_xml.name();
            if (element == u"property") {
                const QString property = m_xml.attributes().value(QLatin1String("name")).toString();
                const QString value = readValue();
                if (property == u"text")
                    state.text = value;
                else if (property == u"readOnly")
                    state.readOnly = value == u"true";
                else if (property == u"checked")
                    state.checked = value == u"true";
                else if (property == u"visible")
                    state.hidden = value == u"false";
                else if (property == u"placeholderText")
                    definition.optional = value == u"optional";
                else if (property == u"editable")
                    definition.editable = value == u"true";
                else if (property == u"currentText")
                    currentText = value;
                else if (property == u"currentIndex")
                    currentIndex = value.toInt();
                else if (property == u"fieldKind")
                    textField = value == u"text";
            } else if (element == u"attribute") {
                const bool group = m_xml.attributes().value(QLatin1String("name")) == u"buttonGroup";
                const QString value = readValue();
                if (group)
                    buttonGroup = value;
            } else if (element == u"item") {
                readItem(state.items);
            } else if (element == u"column") {
                readItem(state.columns);
            } else if (element == u"widget" || element == u"layout") {
                // only plain containers hold components
                if (kind == FieldKind::Panel) {
                    if (element == u"widget")
                        readWidget(index, innerPage);
                    else
                        readChildren(index, innerPage);
                } else {
                    m_xml.skipCurrentElement();
                }
            } else {
                m_xml.skipCurrentElement();
            }
        }

        if (kind == FieldKind::Number && textField)
            definition.kind = FieldKind::Text;
        // kind is still the class's kind, so read-only text fields also take the result colour.
        if (kind == FieldKind::Number && state.readOnly)
            state.color = FieldColors::Result;
        if (kind == FieldKind::List) {
            // An editable list shows its current text; otherwise the item at currentIndex, or
            // empty when that index lies outside the items.
            if (definition.editable)
                state.text = currentText;
            else
                state.text = state.items.value(currentIndex);
        }
        if (kind == FieldKind::RadioButton)
            definition.group = buttonGroup.isEmpty() ? u"#%1"_s.arg(parent) : buttonGroup;
        m_out.definitions[index] = definition;
        m_out.initialStates[index] = state;
    }

    // The text of a property's value element (string, bool, number, enum).
    QString readValue()
    {
        QString value;
        while (m_xml.readNextStartElement()) {
            // Only the first child element's text counts; later ones are skipped.
            if (value.isEmpty())
                value = m_xml.readElementText(QXmlStreamReader::IncludeChildElements);
            else
                m_xml.skipCurrentElement();
        }
        return value;
    }

    void readItem(QStringList &items)
    {
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == u"property" && m_xml.attributes().value(QLatin1String("name")) == u"text")
                items << readValue();
            else
                m_xml.skipCurrentElement();
        }
    }

    FrameDescription &m_out;
    QXmlStreamReader m_xml;
};

void addButtonRow(FrameDescription &description, ButtonRow row)
{
    QStringList names;
    // Buttons have kind Other, parent -1 and page 0; Full adds BtnPrint to the four, and None adds
    // nothing.
    if (row != ButtonRow::None)
        names = {u"BtnSave"_s, u"BtnOpen"_s, u"BtnLeeren"_s, u"BtnBerechnen"_s};
    if (row == ButtonRow::Full)
        names << u"BtnPrint"_s;
    for (const QString &name : std::as_const(names)) {
        description.indexByName.insert(name, int(description.definitions.size()));
        description.definitions.append(FieldDefinition{name, FieldKind::Other, -1, 0, false, false, QString()});
        description.initialStates.append(FieldState());
    }
}

std::shared_ptr<const FrameDescription> describe(const QString &frame, const QString &design)
{
    auto description = std::make_shared<FrameDescription>();
    description->frame = frame;
    const ModuleInfo *module = FindModule(frame);
    // the button row is made before the designed components
    addButtonRow(*description, module ? module->buttons : ButtonRow::None);
    // An empty design means the frame's built-in resource; a file that does not open leaves a
    // description with only the button row.
    QFile source(design.isEmpty() ? u":/frames/T"_s + frame + u".ui"_s : design);
    if (source.open(QIODevice::ReadOnly))
        DescriptionReader(*description, source).read();
    return description;
}

// Each frame type is read once; every model of it shares the description.
std::shared_ptr<const FrameDescription> descriptionOf(const QString &frame, const QString &design)
{
    static QMutex guard;
    static QHash<std::pair<QString, QString>, std::shared_ptr<const FrameDescription>> described;
    QMutexLocker lock(&guard);
    // Keyed by frame and design, so a test design never replaces the built-in one; the lock covers
    // both lookup and first parse.
    auto &entry = described[{frame, design}];
    if (!entry)
        entry = describe(frame, design);
    return entry;
}

}

QString PagePanelName(int page)
{
    // Page 1 gives "Tab11" and page 3 gives "Tab31".
    return u"Tab%1"_s.arg(page * 10 + 1);
}

// Stamps start at 0, which counts as never written, and the neutral colours are the initial
// colours.
FieldModel::FieldModel(const QString &frame, const QString &design)
    : m_description(descriptionOf(frame, design)), m_states(m_description->initialStates),
      m_textStamps(m_states.size(), 0)
{
    for (const FieldState &state : std::as_const(m_states))
        m_neutralColors << state.color;
}

bool FieldModel::isNumberOrList(int index) const
{
    const FieldKind kind = definition(index).kind;
    return kind == FieldKind::Number || kind == FieldKind::Text || kind == FieldKind::List;
}

QList<int> FieldModel::childrenOf(int panel) const
{
    QList<int> children;
    for (int i = 0; i < count(); ++i)
        if (definition(i).parent == panel)
            children << i;
    return children;
}

QString FieldModel::text(const QString &name) const
{
    const int index = indexOf(name);
    return index < 0 ? QString() : m_states[index].text;
}

quint32 FieldModel::color(const QString &name) const
{
    const int index = indexOf(name);
    return index < 0 ? FieldColors::White : m_states[index].color;
}

bool FieldModel::isChecked(const QString &name) const
{
    const int index = indexOf(name);
    return index >= 0 && m_states[index].checked;
}

QStringList FieldModel::items(const QString &name) const
{
    const int index = indexOf(name);
    return index < 0 ? QStringList() : m_states[index].items;
}

bool FieldModel::isHidden(const QString &name) const
{
    const int index = indexOf(name);
    return index >= 0 && m_states[index].hidden;
}

bool FieldModel::isReadOnly(const QString &name) const
{
    const int index = indexOf(name);
    return index >= 0 && m_states[index].readOnly;
}

void FieldModel::setText(int index, const QString &text)
{
    const FieldDefinition &field = definition(index);
    FieldState &state = m_states[index];
    QString shown = text;
    switch (field.kind) {
    case FieldKind::List:
        // A non-editable list stores text that is not one of its items as empty.
        if (!field.editable && !state.items.contains(text))
            shown.clear();
        break;
    case FieldKind::Number:
    case FieldKind::Text:
    case FieldKind::Label:
        break;
    default:
        // Other kinds ignore the call and get no stamp.
        return;
    }
    // The stamp is set even when the text is unchanged, so rewriting the same result still counts
    // as written.
    m_textStamps[index] = ++m_stamp;
    if (state.text == shown)
        return;
    state.text = shown;
    changed(index);
}

void FieldModel::setText(const QString &name, const QString &text)
{
    if (const int index = indexOf(name); index >= 0)
        setText(index, text);
}

void FieldModel::setColor(int index, quint32 bgr)
{
    if (m_states[index].color == bgr)
        return;
    m_states[index].color = bgr;
    changed(index);
}

void FieldModel::setColor(const QString &name, quint32 bgr)
{
    if (const int index = indexOf(name); index >= 0)
        setColor(index, bgr);
}

void FieldModel::setChecked(int index, bool checked)
{
    const FieldDefinition &field = definition(index);
    if (field.kind != FieldKind::CheckBox && field.kind != FieldKind::RadioButton)
        return;
    // Checking a radio button unchecks every other one of its group and announces each; unchecking
    // touches no other.
    if (checked && field.kind == FieldKind::RadioButton) {
        for (int other = 0; other < count(); ++other) {
            if (other != index && m_states[other].checked && definition(other).kind == FieldKind::RadioButton
                && definition(other).group == field.group) {
                m_states[other].checked = false;
                changed(other);
            }
        }
    }
    if (m_states[index].checked == checked)
        return;
    m_states[index].checked = checked;
    changed(index);
}

void FieldModel::setChecked(const QString &name, bool checked)
{
    if (const int index = indexOf(name); index >= 0)
        setChecked(index, checked);
}

void FieldModel::setHidden(const QString &name, bool hidden)
{
    const int index = indexOf(name);
    if (index < 0 || m_states[index].hidden == hidden)
        return;
    m_states[index].hidden = hidden;
    changed(index);
}

void FieldModel::setReadOnly(const QString &name, bool readOnly)
{
    const int index = indexOf(name);
    if (index < 0 || m_states[index].readOnly == readOnly)
        return;
    m_states[index].readOnly = readOnly;
    changed(index);
}

void FieldModel::setItems(int index, const QStringList &items)
{
    FieldState &state = m_states[index];
    state.items = items;
    // The text becomes empty for an editable list, otherwise the first item, or empty for no
    // items; the change is always announced and gets no stamp.
    state.text = definition(index).editable ? QString() : items.value(0);
    changed(index);
}

void FieldModel::setRows(int index, const QList<QStringList> &rows)
{
    m_states[index].rows = rows;
    changed(index);
}

bool FieldModel::isResult(int index) const
{
    const FieldKind kind = definition(index).kind;
    // A result is a number or text field that is read-only now and in the description, so fields
    // made read-only later are not results.
    return (kind == FieldKind::Number || kind == FieldKind::Text) && m_states[index].readOnly
        && m_description->initialStates[index].readOnly;
}

void FieldModel::setNeutralColor(const QString &name, quint32 bgr)
{
    if (const int index = indexOf(name); index >= 0) {
        // Changes both the remembered neutral colour and the current one.
        m_neutralColors[index] = bgr;
        setColor(index, bgr);
    }
}

void FieldModel::neutraliseResultsUnwrittenSince(quint64 since, int page)
{
    for (int index = 0; index < count(); ++index) {
        const int fieldPage = definition(index).page;
        // With since 10, a result written at stamp 12 keeps its colour, while one last written at
        // 7 or never goes neutral. A page of 0 or less covers all fields, and fields outside any
        // page always count.
        if (isResult(index) && m_textStamps[index] <= since && (page <= 0 || fieldPage == 0 || fieldPage == page))
            setColor(index, m_neutralColors[index]);
    }
}

void FieldModel::resetResultColors()
{
    for (int index = 0; index < count(); ++index)
        if (isResult(index))
            setColor(index, m_neutralColors[index]);
}

void FieldModel::setValue(int index, const QString &value)
{
    const FieldKind kind = definition(index).kind;
    if (kind == FieldKind::CheckBox || kind == FieldKind::RadioButton)
        setChecked(index, value == u"1");
    else
        setText(index, value);
}

bool FieldModel::hasPage(int page) const
{
    return page >= 1 && page <= MaxPages && contains(PagePanelName(page));
}

int FieldModel::visiblePage() const
{
    // The first page panel in order that is not hidden; 0 when none is shown.
    for (int page = 1; page <= MaxPages; ++page) {
        const int panel = indexOf(PagePanelName(page));
        if (panel >= 0 && !m_states[panel].hidden)
            return page;
    }
    return 0;
}

void FieldModel::showPage(int page)
{
    const int target = hasPage(page) ? indexOf(PagePanelName(page)) : -1;
    // Nothing happens for a missing page, or when it is already shown and is the first page shown.
    if (target < 0 || (!m_states[target].hidden && visiblePage() == page))
        return;
    const bool wasShown = !m_states[target].hidden;
    // Every other page panel is hidden and the target shown; setHidden ignores page panels the
    // frame lacks.
    for (int other = 1; other <= MaxPages; ++other)
        setHidden(PagePanelName(other), other != page);
    // announced even when it was not hidden, so that a screen marks its header
    if (wasShown)
        changed(target);
}

void FieldModel::requestFocus(int index)
{
    // Without an observer the request has no effect.
    if (m_observer)
        m_observer->focusRequested(index);
}
