/*
 * Binds a module's calculation model to its Qt widgets. finishSetup runs once the designed widgets
 * exist. It matches each model field by name to a child widget, shows the model's state in them
 * and then registers the frame as the model's observer. From then on, fieldChanged and
 * focusRequested push model changes out to the widgets. User edits flow back through signal
 * handlers into the model, while the m_showing flag stops the frame's own updates from echoing
 * back. An event filter turns focus loss, Enter and clicks on tab headers into calls on the
 * calculation, and a button row at the bottom starts save, open, clear, calculate and print.
 */
#include "app/ModuleFrame.h"

#include "app/ButtonPictures.h"
#include "core/ModuleCalculation.h"
#include "reports/ReportVariables.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>

namespace {
// One opener serves all frames. Until setPrintPreviewOpener installs one, the print button only
// records the mask group.
std::function<void(const QString &)> &previewOpener()
{
    static std::function<void(const QString &)> opener;
    return opener;
}

constexpr int ActiveTabColor = 0x000099; // 0x990000 in BGR: dark blue

QColor fromBgr(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

// Leaves the palette alone when the base colour already matches, so repeated showField calls do
// not set it again.
void showColor(QWidget *widget, quint32 bgr)
{
    QPalette palette = widget->palette();
    if (palette.color(QPalette::Base) == fromBgr(bgr))
        return;
    palette.setColor(QPalette::Base, fromBgr(bgr));
    widget->setPalette(palette);
}

// An exclusive radio button cannot be unchecked directly, yet the model
// may uncheck it.
void showChecked(QAbstractButton *button, bool checked)
{
    if (button->isChecked() == checked)
        return;
    QButtonGroup *group = button->group();
    const auto setExclusive = [&](bool exclusive) {
        if (group)
            group->setExclusive(exclusive);
        else
            button->setAutoExclusive(exclusive);
    };
    // Only an uncheck lifts exclusivity, and only while it is on; checking leaves it to the group
    // to uncheck the others.
    const bool lift = !checked && (group ? group->exclusive() : button->autoExclusive());
    if (lift)
        setExclusive(false);
    button->setChecked(checked);
    if (lift)
        setExclusive(true);
}

// result fields are bold
void showBold(QWidget *widget, bool bold)
{
    QFont font = widget->font();
    font.setBold(bold);
    widget->setFont(font);
}

constexpr char DesignToolTip[] = "designToolTip";

bool fits(const QLineEdit *edit, const QString &text)
{
    // QLineEdit keeps two pixels of its own on either side of the text
    const QMargins margins = edit->textMargins();
    const int frame = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
    // For example, a contents width of 120 with no text margins and a 2-pixel frame leaves 120 - 4
    // - 4 = 112 pixels of room.
    const int room = edit->contentsRect().width() - margins.left() - margins.right() - 2 * frame - 4;
    return edit->fontMetrics().horizontalAdvance(text) <= room;
}

// A result wider than its field shows its leading digits (setText leaves
// the cursor, and with it the view, at the end) and all of it on hover.
void showText(QLineEdit *edit, const FieldState &state)
{
    edit->setText(state.text);
    const QString designed = edit->property(DesignToolTip).toString();
    // Editable fields, and results that fit, get their designed tooltip back, so an earlier
    // overflow tooltip does not linger.
    if (!state.readOnly || fits(edit, state.text)) {
        edit->setToolTip(designed);
        return;
    }
    edit->setCursorPosition(0);
    edit->setToolTip(designed.isEmpty() ? state.text : designed + u'\n' + state.text);
}

// Read-only, centred cells under the model's column titles.
void showRows(QTableWidget *table, const FieldState &state)
{
    // The table is rebuilt from scratch on every call; a row shorter than the column list gets
    // empty cells.
    table->setColumnCount(int(state.columns.size()));
    table->setHorizontalHeaderLabels(state.columns);
    table->setRowCount(int(state.rows.size()));
    for (int row = 0; row < state.rows.size(); ++row) {
        for (int column = 0; column < state.columns.size(); ++column) {
            auto *cell = new QTableWidgetItem(state.rows[row].value(column));
            cell->setTextAlignment(Qt::AlignCenter);
            cell->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            table->setItem(row, column, cell);
        }
    }
}

bool isTextInput(FieldKind kind)
{
    return kind == FieldKind::Number || kind == FieldKind::Text || kind == FieldKind::List;
}

// These are the fields whose Enter key goes to the calculation's PressEnter.
bool takesEnter(FieldKind kind)
{
    return isTextInput(kind) || kind == FieldKind::CheckBox || kind == FieldKind::RadioButton;
}
}

// The frame name comes from the calculation; a frame absent from the catalogue gets no button row.
ModuleFrame::ModuleFrame(std::unique_ptr<ModuleCalculation> calculation, QWidget *parent)
    : QWidget(parent), m_calculation(std::move(calculation))
{
    const QString &frameName = m_calculation->frameName();
    setObjectName(frameName);
    setFixedSize(680, 500);
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(0xEB, 0xEB, 0xEB));
    setPalette(background);
    const ModuleInfo *module = FindModule(frameName);
    createButtonRow(module ? module->buttons : ButtonRow::None);
}

ModuleFrame::~ModuleFrame()
{
    // the children outlive the model by a moment; they must not reach it
    fields().setObserver(nullptr);
    // Disconnecting the bound widgets also stops signals sent while they are torn down from
    // reaching handlers that use the model.
    for (QWidget *widget : std::as_const(m_widgets))
        if (widget)
            widget->disconnect(this);
}

FieldModel &ModuleFrame::fields()
{
    return m_calculation->fields();
}

const FieldModel &ModuleFrame::fields() const
{
    return m_calculation->fields();
}

void ModuleFrame::setPrintPreviewOpener(std::function<void(const QString &)> opener)
{
    previewOpener() = std::move(opener);
}

// Save, open and clear sit at x 10, 45 and 80 and the wider calculate button at 115. Only Full
// rows add print at 220.
void ModuleFrame::createButtonRow(ButtonRow buttons)
{
    if (buttons == ButtonRow::None)
        return;
    connect(addButton(QStringLiteral("BtnSave"), QStringLiteral("save"), 10, 30), &QPushButton::clicked, this,
            [this] { m_calculation->BtnSaveOpenClick(QStringLiteral("BtnSave")); });
    connect(addButton(QStringLiteral("BtnOpen"), QStringLiteral("open"), 45, 30), &QPushButton::clicked, this,
            [this] { m_calculation->BtnSaveOpenClick(QStringLiteral("BtnOpen")); });
    connect(addButton(QStringLiteral("BtnLeeren"), QStringLiteral("clear"), 80, 30), &QPushButton::clicked, this,
            [this] { m_calculation->BtnLeerenClick(); });
    QPushButton *calculate = addButton(QStringLiteral("BtnBerechnen"), QStringLiteral("calculate"), 115, 100);
    calculate->setText(QStringLiteral("Berechnen"));
    connect(calculate, &QPushButton::clicked, this, [this] { m_calculation->BtnBerechnenClick(); });
    if (buttons == ButtonRow::Full)
        connect(addButton(QStringLiteral("BtnPrint"), QStringLiteral("print"), 220, 30), &QPushButton::clicked, this,
                [this] { BtnPrintClick(); });
}

// Every button is 30 pixels high at y 460, on the bottom line of the 680 by 500 frame, and shows a
// cached picture.
QPushButton *ModuleFrame::addButton(const QString &name, const QString &picture, int left, int width)
{
    auto *button = new QPushButton(this);
    button->setObjectName(name);
    button->setGeometry(left, 460, width, 30);
    button->setIcon(ButtonPicture(picture));
    button->setIconSize(QSize(22, 22));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// Must run after the designed children exist. Widgets are found by model field names; a name
// without a widget leaves a null slot, which showField skips. Every field is shown before the
// observer is set, so the first display does not go through fieldChanged.
void ModuleFrame::finishSetup(TabStyle style)
{
    // setupUi names the frame after its design; the contract needs the component name
    setObjectName(m_calculation->frameName());
    setFixedSize(680, 500);
    m_tabStyle = style;
    const FieldModel &model = fields();
    m_widgets.fill(nullptr, model.count());
    for (int index = 0; index < model.count(); ++index) {
        const QString &name = model.definition(index).name;
        if (QWidget *widget = findChild<QWidget *>(name))
            bind(index, widget);
    }
    for (int index = 0; index < model.count(); ++index)
        showField(index);
    if (visiblePage() > 0)
        markTabHeaders(visiblePage());
    fields().setObserver(this);
}

// Wires one widget according to its model kind. Text lines and lists write to the model when they
// change. A list also reports user choices through ListChange, and check boxes report clicks
// through ButtonClick. The event filter goes on fields that take Enter and on tab headers, which
// also get a pointing cursor.
void ModuleFrame::bind(int index, QWidget *widget)
{
    m_widgets[index] = widget;
    m_indexOf.insert(widget, index);
    const FieldKind kind = fields().definition(index).kind;
    if (auto *edit = qobject_cast<QLineEdit *>(widget); edit && isTextInput(kind)) {
        edit->setProperty(DesignToolTip, edit->toolTip());
        showBold(edit, edit->isReadOnly());
        connect(edit, &QLineEdit::textChanged, this, [this, index](const QString &text) {
            if (!m_showing)
                fields().setText(index, text);
        });
    } else if (auto *list = qobject_cast<QComboBox *>(widget)) {
        connect(list, &QComboBox::currentTextChanged, this, [this, index](const QString &text) {
            if (!m_showing)
                fields().setText(index, text);
        });
        connect(list, &QComboBox::activated, this,
                [this, index] { m_calculation->ListChange(fields().definition(index).name); });
    } else if (auto *button = qobject_cast<QAbstractButton *>(widget);
               button && (kind == FieldKind::CheckBox || kind == FieldKind::RadioButton)) {
        connect(button, &QAbstractButton::toggled, this, [this, index, kind](bool checked) {
            if (m_showing)
                return;
            fields().setChecked(index, checked);
            // a radio button clicked while chosen already changes nothing and is no click
            if (kind == FieldKind::RadioButton && checked)
                m_calculation->ButtonClick(fields().definition(index).name);
        });
        if (kind == FieldKind::CheckBox)
            connect(button, &QAbstractButton::clicked, this,
                    [this, index] { m_calculation->ButtonClick(fields().definition(index).name); });
    }
    if (takesEnter(kind))
        widget->installEventFilter(this);
    if (m_calculation->tabPageOf(widget->objectName()) > 0) {
        widget->installEventFilter(this);
        widget->setCursor(Qt::PointingHandCursor);
    }
}

// Writes one field's model state into its widget and changes only what differs. m_showing stays
// set meanwhile, so the widget's own change signals do not write back into the model.
void ModuleFrame::showField(int index)
{
    QWidget *widget = m_widgets[index];
    if (!widget)
        return;
    const FieldState &state = fields().state(index);
    m_showing = true;
    if (widget->isHidden() != state.hidden)
        widget->setHidden(state.hidden);
    if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        const bool readOnlyChanged = edit->isReadOnly() != state.readOnly;
        if (readOnlyChanged) {
            edit->setReadOnly(state.readOnly);
            showBold(edit, state.readOnly);
        }
        if (edit->text() != state.text || readOnlyChanged)
            showText(edit, state);
        showColor(edit, state.color);
    } else if (auto *list = qobject_cast<QComboBox *>(widget)) {
        QStringList shownItems;
        for (int i = 0; i < list->count(); ++i)
            shownItems << list->itemText(i);
        // Items are replaced only when they differ, since clearing a list also drops its current
        // text.
        if (shownItems != state.items) {
            list->clear();
            list->addItems(state.items);
        }
        if (list->currentText() != state.text) {
            if (list->isEditable())
                list->setEditText(state.text);
            else
                list->setCurrentIndex(list->findText(state.text));
        }
        showColor(list, state.color);
    } else if (auto *label = qobject_cast<QLabel *>(widget)) {
        // Only fields of kind Label take model text; other labels bound to the model keep their
        // designed caption.
        if (fields().definition(index).kind == FieldKind::Label && label->text() != state.text)
            label->setText(state.text);
    } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        const FieldKind kind = fields().definition(index).kind;
        if (kind == FieldKind::CheckBox || kind == FieldKind::RadioButton)
            showChecked(button, state.checked);
    } else if (auto *table = qobject_cast<QTableWidget *>(widget)) {
        showRows(table, state);
    }
    m_showing = false;
}

void ModuleFrame::fieldChanged(int index)
{
    showField(index);
    const FieldModel &model = fields();
    // When the changed field is the panel of the visible page, that panel and its header
    // Tab<page*10> are raised above the other pages and the headers are recoloured. Page 2, for
    // example, raises Tab20.
    const int page = model.definition(index).kind == FieldKind::Panel ? model.visiblePage() : 0;
    if (page > 0 && model.definition(index).name == PagePanelName(page)) {
        m_widgets[index]->raise();
        if (QWidget *header = findChild<QWidget *>(QStringLiteral("Tab%1").arg(page * 10)))
            header->raise();
        markTabHeaders(page);
    }
}

void ModuleFrame::focusRequested(int index)
{
    // An unbound or out-of-range index gives null, and nothing happens.
    if (QWidget *widget = m_widgets.value(index))
        widget->setFocus(Qt::OtherFocusReason);
}

bool ModuleFrame::eventFilter(QObject *watched, QEvent *event)
{
    // Objects that are not bound to a field go straight to the base filter.
    const int index = m_indexOf.value(watched, -1);
    if (index < 0)
        return QWidget::eventFilter(watched, event);
    const FieldDefinition &field = fields().definition(index);
    switch (event->type()) {
    case QEvent::FocusOut: {
        // only the user leaves a field; focus moved by the program (a failed
        // check taking it back) or a dialog opening is no exit
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        const bool userLeft = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
            || reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason;
        // result fields have no exit check: leaving one must not hide a standing warning
        if (isTextInput(field.kind) && userLeft && !fields().state(index).readOnly)
            m_calculation->FieldExit(field.name);
        break;
    }
    case QEvent::KeyPress: {
        const int pressed = static_cast<QKeyEvent *>(event)->key();
        if (takesEnter(field.kind) && (pressed == Qt::Key_Return || pressed == Qt::Key_Enter)) {
            // The calculation gets 13 and sets key to 0 to swallow the keystroke. Returning true
            // then keeps Enter from the widget.
            int key = 13;
            m_calculation->PressEnter(field.name, key);
            return key == 0;
        }
        break;
    }
    // A release on a tab header switches pages and is consumed, so the header does nothing else
    // with the click.
    case QEvent::MouseButtonRelease:
        if (m_calculation->tabPageOf(field.name) > 0) {
            m_calculation->TabClick(field.name);
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// Label style recolours each Tab<n>Label, giving the active one ActiveTabColor. Image style copies
// pictures from the Image labels: page 3 takes Image6 when active and Image5 otherwise.
void ModuleFrame::markTabHeaders(int activePage)
{
    for (int page = 1; page <= MaxPages; ++page) {
        const QString header = QStringLiteral("Tab%1").arg(page * 10);
        if (m_tabStyle == TabStyle::Label) {
            if (auto *label = findChild<QLabel *>(header + QStringLiteral("Label"))) {
                QPalette palette = label->palette();
                palette.setColor(QPalette::WindowText, page == activePage ? QColor(ActiveTabColor) : QColor(Qt::black));
                label->setPalette(palette);
            }
        } else if (auto *image = findChild<QLabel *>(header + QStringLiteral("Image"))) {
            // Image1/Image2 hold the inactive/active pictures of tab 10, and so on
            const int source = page * 2 - (page == activePage ? 0 : 1);
            if (auto *picture = findChild<QLabel *>(QStringLiteral("Image%1").arg(source)))
                image->setPixmap(picture->pixmap());
        }
    }
}

void ModuleFrame::BtnPrintClick()
{
    // Records this frame's mask group globally before the preview opens with the calculation's
    // preferred mask.
    CurrentMaskGroup() = maskGroup();
    if (previewOpener())
        previewOpener()(m_calculation->preferredMask());
}

QString ModuleFrame::maskGroup() const
{
    return m_calculation->maskGroup();
}

int ModuleFrame::visiblePage() const
{
    return m_calculation->visiblePage();
}

void ModuleFrame::showPage(int page)
{
    m_calculation->showPage(page);
}

QWidget *ModuleFrame::field(const QString &name) const
{
    // A name that is not bound to a widget gives null.
    return m_widgets.value(fields().indexOf(name));
}

QString ModuleFrame::text(const QString &name) const
{
    return fields().text(name);
}

void ModuleFrame::setText(const QString &name, const QString &text)
{
    fields().setText(name, text);
}

quint32 ModuleFrame::color(const QString &name) const
{
    return fields().color(name);
}
