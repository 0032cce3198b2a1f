/*
 * Builds the print preview window and drives it. It has a tool row for mask, page navigation,
 * zoom, page setup, print and PDF, and a side area holding either the order-data panel or the
 * page-setup panel. A QPrintPreviewWidget paints the sheet through paintPreview. Choosing a mask
 * goes through rebuild, which loads and fills the sheet, repaginates and shows page 1. Page-setup
 * controls feed a PageSetup into the sheet's renderer: margin changes repaginate, while header and
 * footer changes only repaint. m_page is shared by showPage, paintPreview and the navigation
 * buttons; it is the page shown and the one whose paper the preview printer takes.
 */
#include "app/TFormDrucken.h"

#include "app/ButtonPictures.h"
#include "app/SheetPrinting.h"
#include "app/WidgetDialogs.h"
#include "reports/MaskCatalog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGraphicsView>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

// Width in pixels of the side area; both panels share this fixed width.
constexpr int SidePanelWidth = 323;
// Percent added or removed per wheel notch (120 units of angleDelta) in eventFilter.
constexpr int WheelZoomStep = 20;
// Zoom list entries after "Ganze Seite": list index i from 1 to 5 maps to ZoomPercents[i - 1] in
// CBZoomChange.
const QList<int> ZoomPercents = {25, 50, 100, 150, 200};

// The icon comes from the parent's style, so parent must not be null.
QToolButton *PageButton(const QString &name, QStyle::StandardPixmap icon, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(parent->style()->standardIcon(icon));
    return button;
}

// Used for the "F" toggle buttons and for the header and footer edits, whose own font mirrors each
// line's bold flag.
void SetBold(QWidget *widget, bool bold)
{
    QFont font = widget->font();
    font.setBold(bold);
    widget->setFont(font);
}

} // namespace

TFormDrucken::TFormDrucken(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("FormDrucken"));
    setWindowTitle(QStringLiteral("Drucken"));
    setFont(QFont(QStringLiteral("Arial"), 9));
    resize(1077, 538);
    setMinimumSize(565, 521);

    // The preview paints on m_previewPrinter; every updatePreview emits paintRequested, which runs
    // paintPreview.
    m_preview = new QPrintPreviewWidget(&m_previewPrinter, this);
    m_preview->setObjectName(QStringLiteral("RVPrintPreview1"));
    m_preview->setViewMode(QPrintPreviewWidget::SinglePageView);
    connect(m_preview, &QPrintPreviewWidget::paintRequested, this, &TFormDrucken::paintPreview);
    connect(m_preview, &QPrintPreviewWidget::previewChanged, this, &TFormDrucken::RVPrintPreview1ZoomChanged);
    // Wheel zoom needs the QGraphicsView inside the preview widget; without one, the wheel keeps
    // its default behaviour.
    if (auto *view = m_preview->findChild<QGraphicsView *>())
        view->viewport()->installEventFilter(this);

    m_orderPanel = buildOrderPanel();
    m_pageSetupPanel = buildPageSetupPanel();
    // m_sidePanel is the panel brought back when the page-setup panel closes.
    m_sidePanel = m_orderPanel;

    auto *side = new QVBoxLayout;
    side->setContentsMargins(0, 0, 0, 0);
    side->addWidget(m_orderPanel);
    side->addWidget(m_pageSetupPanel);
    side->addStretch();
    auto *sideArea = new QWidget(this);
    sideArea->setFixedWidth(SidePanelWidth);
    sideArea->setLayout(side);

    auto *body = new QHBoxLayout;
    body->addWidget(m_preview, 1);
    body->addWidget(sideArea);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buildToolRow());
    layout->addLayout(body, 1);

    // The stored setup goes into the controls first. The textChanged signals this fires run
    // FHChange with half-filled lines, so the renderer's setup is then set in full from the stored
    // values.
    const PageSetup stored = PageSetup::read(UserSettings());
    showStoredSetup(stored);
    m_sheet.renderer().setPageSetup(stored);
}

QWidget *TFormDrucken::buildToolRow()
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);

    m_mask = new QComboBox(row);
    m_mask->setObjectName(QStringLiteral("CBMask"));
    m_mask->setMinimumWidth(180);
    connect(m_mask, &QComboBox::activated, this, &TFormDrucken::CBMaskChange);
    layout->addWidget(m_mask);

    // Each entry names a navigation button, its standard icon and the member handler its click
    // runs.
    const struct
    {
        const char *name;
        QStyle::StandardPixmap icon;
        void (TFormDrucken::*handler)();
    } pageButtons[] = {
        {"BtnPgFirst", QStyle::SP_MediaSkipBackward, &TFormDrucken::BtnPgFirstClick},
        {"BtnPgDown", QStyle::SP_MediaSeekBackward, &TFormDrucken::BtnPgDownClick},
        {"BtnPgUp", QStyle::SP_MediaSeekForward, &TFormDrucken::BtnPgUpClick},
        {"BtnPgLast", QStyle::SP_MediaSkipForward, &TFormDrucken::BtnPgLastClick},
    };
    for (const auto &page : pageButtons) {
        QToolButton *button = PageButton(QString::fromLatin1(page.name), page.icon, row);
        connect(button, &QToolButton::clicked, this, page.handler);
        layout->addWidget(button);
    }

    // Read-only; showPage rewrites it as "Seite n/m".
    m_pageLabel = new QLineEdit(QStringLiteral("Seite 1"), row);
    m_pageLabel->setObjectName(QStringLiteral("EditPg"));
    m_pageLabel->setReadOnly(true);
    m_pageLabel->setFixedWidth(90);
    layout->addWidget(m_pageLabel);

    m_zoom = new QComboBox(row);
    m_zoom->setObjectName(QStringLiteral("CBZoom"));
    m_zoom->setEditable(true);
    // Typed text never becomes a list item; the edit text is overwritten with the current zoom by
    // RVPrintPreview1ZoomChanged.
    m_zoom->setInsertPolicy(QComboBox::NoInsert);
    m_zoom->addItem(QStringLiteral("Ganze Seite"));
    for (int percent : ZoomPercents)
        m_zoom->addItem(QStringLiteral("%1 %").arg(percent));
    m_zoom->setEditText(QStringLiteral("Zoom"));
    connect(m_zoom, &QComboBox::activated, this, &TFormDrucken::CBZoomChange);
    layout->addWidget(m_zoom);

    auto *setup = new QPushButton(QStringLiteral("Seite einrichten"), row);
    setup->setObjectName(QStringLiteral("BtnPgSetup"));
    connect(setup, &QPushButton::clicked, this, &TFormDrucken::BtnPgSetupClick);
    layout->addWidget(setup);

    auto *print = new QPushButton(ButtonPicture(QStringLiteral("print")), QStringLiteral("Drucken"), row);
    print->setObjectName(QStringLiteral("BtnPrint"));
    connect(print, &QPushButton::clicked, this, &TFormDrucken::BtnPrintClick);
    layout->addWidget(print);

    auto *pdf = new QPushButton(QStringLiteral("PDF"), row);
    pdf->setObjectName(QStringLiteral("BtnPdf"));
    connect(pdf, &QPushButton::clicked, this, &TFormDrucken::BtnPdfClick);
    layout->addWidget(pdf);

    layout->addStretch();
    return row;
}

QWidget *TFormDrucken::buildOrderPanel()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PanMechanik"));
    auto *form = new QFormLayout(panel);
    // Each field holds its label, object name, default text and the placeholder its text replaces
    // in the sheet. m_orderData pairs each edit with its placeholder for BtnSubmitMechClick.
    const struct
    {
        const char *label;
        const char *name;
        const char *text;
        const char *placeholder;
    } fields[] = {
        {"Auftragsgeber", "mech_inp_customer", "", "%customer%"},
        {"Bestellung Nummer", "mech_inp_ordernumber", "", "%ordernumber%"},
        {"Auftrag Nummer", "mech_inp_workingnumber", "", "%workingnumber%"},
        {"Hersteller", "mech_inp_manufacturer", "Ostrelwerk", "%manufacturer%"},
        {"Gegenstand", "mech_inp_object", "", "%object%"},
        {"Zeichnung Nummer", "mech_inp_drawingnumber", "", "%drawingnumber%"},
        {"Revision", "mech_inp_rev", "00", "%rev%"},
    };
    for (const auto &field : fields) {
        auto *edit = new QLineEdit(QString::fromUtf8(field.text), panel);
        edit->setObjectName(QString::fromLatin1(field.name));
        form->addRow(QString::fromUtf8(field.label), edit);
        m_orderData.append({edit, QString::fromLatin1(field.placeholder)});
    }
    auto *submit = new QPushButton(QStringLiteral("Eintragen"), panel);
    submit->setObjectName(QStringLiteral("BtnSubmitMech"));
    connect(submit, &QPushButton::clicked, this, &TFormDrucken::BtnSubmitMechClick);
    form->addRow(submit);
    // Stays hidden until rebuild shows it.
    panel->hide();
    return panel;
}

QWidget *TFormDrucken::buildPageSetupPanel()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PanPgSetup"));
    auto *layout = new QVBoxLayout(panel);

    auto *marginBox = new QGroupBox(QStringLiteral("Seitenränder"), panel);
    auto *marginForm = new QFormLayout(marginBox);
    // The order top, bottom, left, right fixes the m_margins indices that showStoredSetup and
    // setupOfControls rely on.
    const std::array<std::pair<const char *, const char *>, 4> margins = {{
        {"MarginTop", "oben"}, {"MarginBottom", "unten"}, {"MarginLeft", "links"}, {"MarginRight", "rechts"},
    }};
    for (size_t i = 0; i < margins.size(); ++i) {
        auto *spin = new QSpinBox(marginBox);
        spin->setObjectName(QString::fromLatin1(margins[i].first));
        // Whole millimetres from 0 to 200; showStoredSetup rounds the stored values into this.
        spin->setRange(0, 200);
        spin->setSuffix(QStringLiteral(" mm"));
        connect(spin, &QSpinBox::valueChanged, this, &TFormDrucken::MarginChange);
        marginForm->addRow(QString::fromUtf8(margins[i].second), spin);
        m_margins[i] = spin;
    }
    layout->addWidget(marginBox);

    // Header left, middle, right, then footer left, middle, right. index = band * 3 + column; for
    // example, the footer middle is 1 * 3 + 1 = 4, the same index PageLinePlace receives.
    const char *boldNames[PageLineCount] = {"BtnHlBold", "BtnHmBold", "BtnHrBold",
                                            "BtnFlBold", "BtnFmBold", "BtnFrBold"};
    const char *places[3] = {"links", "mitte", "rechts"};
    for (int band = 0; band < 2; ++band) {
        auto *box = new QGroupBox(band == 0 ? QStringLiteral("Kopfzeile") : QStringLiteral("Fußzeile"), panel);
        auto *form = new QFormLayout(box);
        for (int column = 0; column < 3; ++column) {
            const int index = band * 3 + column;
            auto *edit = new QLineEdit(box);
            edit->setObjectName(PageSetup::lineKey(PageLinePlace(index)));
            connect(edit, &QLineEdit::textChanged, this, &TFormDrucken::FHChange);
            auto *bold = new QToolButton(box);
            bold->setObjectName(QString::fromLatin1(boldNames[index]));
            bold->setText(QStringLiteral("F"));
            bold->setToolTip(QStringLiteral("Fett"));
            bold->setCheckable(true);
            SetBold(bold, true);
            // The button is passed along so BtnBoldClick can find its index among m_boldButtons.
            connect(bold, &QToolButton::clicked, this, [this, bold] { BtnBoldClick(bold); });
            auto *row = new QHBoxLayout;
            row->addWidget(edit, 1);
            row->addWidget(bold);
            form->addRow(QString::fromUtf8(places[column]), row);
            m_lineEdits[index] = edit;
            m_boldButtons[index] = bold;
        }
        layout->addWidget(box);
    }

    auto *save = new QPushButton(QStringLiteral("Als Standard festlegen"), panel);
    save->setObjectName(QStringLiteral("BtnSave"));
    connect(save, &QPushButton::clicked, this, &TFormDrucken::BtnSaveClick);
    auto *close = new QPushButton(QStringLiteral("Schließen"), panel);
    close->setObjectName(QStringLiteral("Button1"));
    // "Schließen" runs the same toggle as "Seite einrichten", so it hides the panel and brings
    // m_sidePanel back.
    connect(close, &QPushButton::clicked, this, &TFormDrucken::BtnPgSetupClick);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(save);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    panel->hide();
    return panel;
}

// Stored margins are rounded, so 12.6 mm shows as 13. setChecked does not emit clicked, so
// BtnBoldClick does not run here; the edits' bold font is set directly instead.
void TFormDrucken::showStoredSetup(const PageSetup &setup)
{
    const std::array<qreal, 4> margins = {setup.marginsMm.top(), setup.marginsMm.bottom(),
                                          setup.marginsMm.left(), setup.marginsMm.right()};
    for (size_t i = 0; i < margins.size(); ++i)
        m_margins[i]->setValue(qRound(margins[i]));
    for (int i = 0; i < PageLineCount; ++i) {
        m_lineEdits[i]->setText(setup.lines[i].text);
        m_boldButtons[i]->setChecked(setup.lines[i].bold);
        SetBold(m_lineEdits[i], setup.lines[i].bold);
    }
}

PageSetup TFormDrucken::setupOfControls() const
{
    PageSetup setup;
    // QMarginsF takes left, top, right, bottom, while m_margins is ordered top, bottom, left,
    // right, hence indices 2, 0, 3, 1.
    setup.marginsMm = QMarginsF(m_margins[2]->value(), m_margins[0]->value(), m_margins[3]->value(),
                                m_margins[1]->value());
    for (int i = 0; i < PageLineCount; ++i)
        setup.lines[i] = {m_lineEdits[i]->text(), m_boldButtons[i]->isChecked()};
    return setup;
}

void TFormDrucken::open(const QString &preferredMask)
{
    // an open window showing another module's sheet must not pass for this one's
    FormShow(preferredMask);
    show();
    raise();
    activateWindow();
}

// The combo is refilled with every mask of the current group. chosen is the combo count before
// addItem, which is that mask's index. For example, masks "Standard" and "Kurz" with preferredMask
// "kurz" give 1. An empty preferredMask or no match falls back to index 0.
void TFormDrucken::FormShow(const QString &preferredMask)
{
    const QList<MaskEntry> masks = MasksOfGroup(CurrentMaskGroup());
    m_mask->clear();
    int chosen = -1;
    for (const MaskEntry &mask : masks) {
        if (chosen < 0 && !preferredMask.isEmpty() && mask.name.contains(preferredMask, Qt::CaseInsensitive))
            chosen = int(m_mask->count());
        m_mask->addItem(mask.name);
    }
    chosen = std::max(chosen, 0);
    m_mask->setCurrentIndex(chosen);
    // With no masks the combo stays empty and the sheet is rebuilt from no mask at all.
    rebuild(masks.isEmpty() ? std::nullopt : std::optional<MaskEntry>(masks.at(chosen)));
}

void TFormDrucken::CBMaskChange()
{
    // The mask is looked up again by the combo's text within the current group.
    rebuild(MaskByName(CurrentMaskGroup(), m_mask->currentText()));
}

void TFormDrucken::rebuild(const std::optional<MaskEntry> &mask)
{
    const QString group = CurrentMaskGroup();
    // A load error is shown, but the rebuild goes on with whatever the sheet holds.
    m_sheet.load(mask);
    if (!m_sheet.loadError().isEmpty())
        Dialogs().message(m_sheet.loadError());
    // FillMasks: an unknown group keeps the list filled from before
    if (MaskGroups().contains(group))
        m_variables = &ReportVariables(group);
    // The sheet stays unfilled until some known group has set m_variables.
    if (m_variables)
        m_sheet.fill(group, *m_variables);
    // Each new mask closes the page-setup panel and returns to the order panel.
    m_pageSetupPanel->hide();
    m_orderPanel->show();
    m_sidePanel = m_orderPanel;

    repaginate();
    showPage(1);
    // Index 0 is "Ganze Seite": the page is fitted into the view.
    CBZoomChange(0);
}

void TFormDrucken::repaginate()
{
    m_sheet.paginate(CurrentMaskGroup());
    m_preview->updatePreview();
    // The current page survives unless the new count is smaller. For example, page 5 with 3 pages
    // left shows page 3, and with 0 pages shows page 1.
    showPage(std::min(m_page, std::max(pageCount(), 1)));
}

void TFormDrucken::paintPreview(QPrinter *printer)
{
    // All pages from 1 to pageCount are painted, or none when the sheet has no pages. The true
    // argument draws the margin lines.
    QList<int> pages;
    for (int page = 1; page <= pageCount(); ++page)
        pages << page;
    RenderOnPrinter(m_sheet.renderer(), *printer, pages, true);
    // The preview frames every page with the paper of the page shown.
    printer->setPageLayout(m_sheet.renderer().pageLayout(m_page));
}

void TFormDrucken::showPage(int page)
{
    // Compared before m_page changes. If the paper differs, updatePreview reruns paintPreview,
    // which then reads the new m_page and takes that page's layout.
    const bool otherPaper = !SamePaper(m_sheet.renderer().pageLayout(page), m_previewPrinter.pageLayout());
    m_page = page;
    if (otherPaper)
        m_preview->updatePreview();
    // With fewer pages than requested, only the label changes; with 0 pages it reads "Seite 1/0".
    if (page <= pageCount())
        m_preview->setCurrentPage(page);
    m_pageLabel->setText(QStringLiteral("Seite %1/%2").arg(page).arg(pageCount()));
}

void TFormDrucken::BtnPgFirstClick()
{
    showPage(1);
}

void TFormDrucken::BtnPgDownClick()
{
    if (m_page > 1)
        showPage(m_page - 1);
}

void TFormDrucken::BtnPgUpClick()
{
    if (m_page < pageCount())
        showPage(m_page + 1);
}

void TFormDrucken::BtnPgLastClick()
{
    showPage(pageCount());
}

void TFormDrucken::CBZoomChange(int index)
{
    // Index 0 or less fits the page, 1 to 5 pick a percent, and any larger index leaves the zoom
    // as it is. In every case the edit text is updated afterwards.
    if (index <= 0)
        m_preview->fitInView();
    else if (index <= ZoomPercents.size())
        setZoomPercent(ZoomPercents[index - 1]);
    RVPrintPreview1ZoomChanged();
}

void TFormDrucken::setZoomPercent(int percent)
{
    m_preview->setZoomMode(QPrintPreviewWidget::CustomZoom);
    m_preview->setZoomFactor(percent / 100.0);
}

void TFormDrucken::RVPrintPreview1ZoomChanged()
{
    // Shows the actual factor rounded, for example 0.754 as "75 %", which also replaces "Ganze
    // Seite" after a fit.
    m_zoom->setEditText(QStringLiteral("%1 %").arg(qRound(m_preview->zoomFactor() * 100)));
}

bool TFormDrucken::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel) {
        // Integer division drops partial notches, so a delta under 120 gives 0 steps. For example,
        // two notches up from 100 % give 140 %, clamped to 10–500 %.
        const int steps = static_cast<QWheelEvent *>(event)->angleDelta().y() / 120;
        if (steps != 0) {
            const int percent = qRound(m_preview->zoomFactor() * 100) + steps * WheelZoomStep;
            setZoomPercent(std::clamp(percent, 10, 500));
            RVPrintPreview1ZoomChanged();
        }
        // Every wheel event on the viewport is consumed, so the wheel never scrolls the preview.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TFormDrucken::BtnPgSetupClick()
{
    // Visibility is read before the toggle: the page-setup panel and m_sidePanel always swap, one
    // shown and the other hidden.
    const bool open = m_pageSetupPanel->isVisible();
    m_pageSetupPanel->setVisible(!open);
    m_sidePanel->setVisible(open);
}

void TFormDrucken::MarginChange()
{
    // The stored margins are shown at creation without laying the sheet out
    // again; only the user's changes in the open panel do.
    if (!m_pageSetupPanel->isVisible())
        return;
    // Only the margins are replaced; the renderer's header and footer lines are kept.
    PageSetup setup = m_sheet.renderer().pageSetup();
    setup.marginsMm = setupOfControls().marginsMm;
    m_sheet.renderer().setPageSetup(setup);
    repaginate();
}

void TFormDrucken::FHChange()
{
    // Runs whether or not the panel is visible. It only repaints and does not repaginate, so the
    // page count stays as it was.
    PageSetup setup = m_sheet.renderer().pageSetup();
    setup.lines = setupOfControls().lines;
    m_sheet.renderer().setPageSetup(setup);
    m_preview->updatePreview();
}

void TFormDrucken::BtnBoldClick(QAbstractButton *sender)
{
    for (int i = 0; i < PageLineCount; ++i) {
        // The edit's bold is flipped from its own current font, not from the button; FHChange then
        // reads the button's checked state into the setup.
        if (m_boldButtons[i] == sender)
            SetBold(m_lineEdits[i], !m_lineEdits[i]->font().bold());
    }
    FHChange();
}

void TFormDrucken::BtnSaveClick()
{
    // Writes the control values to the user settings, which the constructor reads as the stored
    // setup.
    SettingsFile data0 = UserSettings();
    setupOfControls().write(data0);
}

void TFormDrucken::BtnSubmitMechClick()
{
    for (const auto &[edit, placeholder] : std::as_const(m_orderData)) {
        // Empty fields are skipped, so their placeholders stay in the sheet.
        if (!edit->text().isEmpty())
            m_sheet.replacePlaceholder(placeholder, edit->text());
    }
    repaginate();
}

void TFormDrucken::BtnPrintClick()
{
    // Nothing happens when the dialog is cancelled. m_printer is a member, so its settings carry
    // over to the next print.
    if (!PrintDialogs().choosePrint(m_printer, pageCount()))
        return;
    repaginate();
    if (pageCount() > 0)
        PrintSheet(m_sheet.renderer(), m_printer);
}

void TFormDrucken::BtnPdfClick()
{
    const QString path = Dialogs().saveFileName(QStringLiteral("PDF-Dateien (*.pdf)|*.pdf"), QStringLiteral("pdf"), true);
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return;
    if (!m_sheet.renderer().writePdf(path))
        Dialogs().message(QStringLiteral("Die PDF-Datei konnte nicht geschrieben werden."));
}
