#include "app/ModuleFrame.h"

#include "app/ButtonPictures.h"
#include "app/CalcFiles.h"
#include "app/FieldChecks.h"
#include "app/Fields.h"
#include "app/FrameRegistry.h"
#include "app/Numbers.h"
#include "app/Warning.h"
#include "reports/ReportVariables.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cfenv>
#include <cmath>

namespace {
std::function<void()> &previewOpener()
{
    static std::function<void()> opener;
    return opener;
}

constexpr int ActiveTabColor = 0x000099; // 0x990000 in BGR: dark blue
constexpr int PageCount = 4;
}

ModuleFrame::ModuleFrame(const QString &frameName, ButtonRow buttons, QWidget *parent)
    : QWidget(parent), m_frameName(frameName)
{
    setObjectName(frameName);
    setFixedSize(680, 500);
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(0xEB, 0xEB, 0xEB));
    setPalette(background);
    createButtonRow(buttons);
    RegisterFrame(this);
}

void ModuleFrame::setPrintPreviewOpener(std::function<void()> opener)
{
    previewOpener() = std::move(opener);
}

void ModuleFrame::createButtonRow(ButtonRow buttons)
{
    if (buttons == ButtonRow::None)
        return;
    connect(addButton(QStringLiteral("BtnSave"), QStringLiteral("save"), 10, 30), &QPushButton::clicked, this,
            [this] { BtnSaveOpenClick(findChild<QAbstractButton *>(QStringLiteral("BtnSave"))); });
    connect(addButton(QStringLiteral("BtnOpen"), QStringLiteral("open"), 45, 30), &QPushButton::clicked, this,
            [this] { BtnSaveOpenClick(findChild<QAbstractButton *>(QStringLiteral("BtnOpen"))); });
    connect(addButton(QStringLiteral("BtnLeeren"), QStringLiteral("clear"), 80, 30), &QPushButton::clicked, this,
            [this] { BtnLeerenClick(); });
    QPushButton *calculate = addButton(QStringLiteral("BtnBerechnen"), QStringLiteral("calculate"), 115, 100);
    calculate->setText(QStringLiteral("Berechnen"));
    connect(calculate, &QPushButton::clicked, this, [this] { BtnBerechnenClick(); });
    if (buttons == ButtonRow::Full)
        connect(addButton(QStringLiteral("BtnPrint"), QStringLiteral("print"), 220, 30), &QPushButton::clicked, this,
                [this] { BtnPrintClick(); });
}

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

void ModuleFrame::finishSetup(TabStyle style)
{
    // setupUi names the frame after its design; the contract needs the component name
    setObjectName(m_frameName);
    setFixedSize(680, 500);
    m_tabStyle = style;
    for (QWidget *control : FrameComponents(this)) {
        if (IsNumberOrList(control)) {
            control->installEventFilter(this);
            auto *edit = qobject_cast<QLineEdit *>(control);
            if (edit && edit->isReadOnly()) {
                SetFieldColor(edit, FieldColors::Result);
                QFont bold = edit->font();
                bold.setBold(true);
                edit->setFont(bold);
            }
        }
        if (tabNumberOf(control) > 0) {
            control->installEventFilter(this);
            control->setCursor(Qt::PointingHandCursor);
        }
    }
    if (visiblePage() > 0)
        markTabHeaders(visiblePage());
}

bool ModuleFrame::eventFilter(QObject *watched, QEvent *event)
{
    auto *control = qobject_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::FocusOut: {
        // only the user leaves a field; focus moved by the program (a failed
        // check taking it back) or a dialog opening is no exit
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        const bool userLeft = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
            || reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason;
        // result fields have no exit check: leaving one must not hide a standing warning
        const auto *edit = qobject_cast<QLineEdit *>(control);
        if (IsNumberOrList(control) && userLeft && !(edit && edit->isReadOnly()))
            FieldExit(control);
        break;
    }
    case QEvent::KeyPress: {
        const int pressed = static_cast<QKeyEvent *>(event)->key();
        if (IsNumberOrList(control) && (pressed == Qt::Key_Return || pressed == Qt::Key_Enter)) {
            int key = 13;
            PressEnter(control, key);
            return key == 0;
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        if (tabNumberOf(control) > 0) {
            TabClick(control);
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void ModuleFrame::FieldExit(QWidget *sender)
{
    CheckField(sender);
}

void ModuleFrame::PressEnter(QWidget *sender, int &key)
{
    if (key != 13)
        return;
    key = 0;
    if (CheckField(sender))
        BtnBerechnenClick();
}

int ModuleFrame::tabNumberOf(const QObject *sender) const
{
    const QString name = sender->objectName();
    if (!name.startsWith(QLatin1String("Tab")) || name.size() < 5)
        return 0;
    const int n = name.mid(3, 2).toInt();
    const bool header = n % 10 == 0 && n >= 10 && n <= 40;
    const QString rest = name.mid(5);
    if (!header || !(rest.isEmpty() || rest == QLatin1String("Label") || rest == QLatin1String("Image")))
        return 0;
    return findChild<QWidget *>(pagePanel(n / 10)) ? n : 0;
}

QString ModuleFrame::pagePanel(int page) const
{
    return QStringLiteral("Tab%1").arg(page * 10 + 1);
}

void ModuleFrame::TabClick(QWidget *sender)
{
    const int n = tabNumberOf(sender);
    if (n == 0)
        return;
    showPage(n / 10);
}

int ModuleFrame::visiblePage() const
{
    for (int page = 1; page <= PageCount; ++page) {
        const QWidget *panel = findChild<QWidget *>(pagePanel(page));
        if (panel && !panel->isHidden())
            return page;
    }
    return 0;
}

void ModuleFrame::showPage(int page)
{
    QWidget *target = findChild<QWidget *>(pagePanel(page));
    if (!target || (!target->isHidden() && visiblePage() == page))
        return;
    target->show();
    target->raise();
    if (QWidget *header = findChild<QWidget *>(QStringLiteral("Tab%1").arg(page * 10)))
        header->raise();
    for (int other = 1; other <= PageCount; ++other) {
        if (other == page)
            continue;
        if (QWidget *panel = findChild<QWidget *>(pagePanel(other)))
            panel->hide();
    }
    markTabHeaders(page);
}

void ModuleFrame::markTabHeaders(int activePage)
{
    for (int page = 1; page <= PageCount; ++page) {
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

void ModuleFrame::BtnLeerenClick()
{
    ClearFields(objectName());
}

void ModuleFrame::BtnSaveOpenClick(QAbstractButton *sender)
{
    SaveOrOpenCalculation(sender);
}

void ModuleFrame::BtnPrintClick()
{
    CurrentMaskGroup() = maskGroup();
    if (previewOpener())
        previewOpener()();
}

QWidget *ModuleFrame::field(const QString &name) const
{
    return findChild<QWidget *>(name);
}

QString ModuleFrame::text(const QString &name) const
{
    return FieldText(field(name));
}

void ModuleFrame::setText(const QString &name, const QString &text)
{
    if (QWidget *control = field(name))
        SetFieldText(control, text);
}

quint32 ModuleFrame::color(const QString &name) const
{
    const QWidget *control = field(name);
    return control ? FieldColor(control) : FieldColors::White;
}

void ModuleFrame::setColor(const QString &name, quint32 bgr)
{
    if (QWidget *control = field(name))
        SetFieldColor(control, bgr);
}

bool ModuleFrame::calculateProtected(const std::function<void()> &body)
{
    std::feclearexcept(FE_ALL_EXCEPT);
    try {
        body();
        return true;
    } catch (const std::exception &) {
        // CalculationFailed, and whatever else a step throws, ends the block alike
    }
    ShowWarning(true, Messages::CheckInputs);
    return false;
}

long double ModuleFrame::number(const QString &name) const
{
    const QWidget *control = field(name);
    const auto value = control ? ParseNumber(FieldText(control)) : std::nullopt;
    if (!value)
        throw CalculationFailed();
    return *value;
}

void ModuleFrame::writeResult(const QString &name, int16_t decimals, long double value)
{
    // a division by zero or an invalid operation anywhere since the block
    // began fails the calculation before its result is shown
    if (std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW) || !std::isfinite(value))
        throw CalculationFailed();
    setText(name, FormatNumber(decimals, value));
}
