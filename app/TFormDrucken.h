#pragma once

#include "reports/CalculationSheet.h"
#include "reports/PageSetup.h"

#include <QPrinter>
#include <QWidget>
#include <array>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QPrintPreviewWidget;
class QSpinBox;
class QToolButton;

// "Drucken": the print preview of the calculation sheets. It shows the
// standard mask of CurrentMaskGroup filled from the group's report
// variables, lets the user pick another mask of the group, enter order
// data, set up margins, header and footer lines, print and export a PDF.
class TFormDrucken : public QWidget
{
    Q_OBJECT
public:
    // FormCreate: reads the stored page setup.
    explicit TFormDrucken(QWidget *parent = nullptr);

    // What a print button does: the window shows a fresh sheet of
    // CurrentMaskGroup, the first mask whose name holds preferredMask (else
    // the standard mask), and comes to the front.
    void open(const QString &preferredMask = QString());

    void FormShow(const QString &preferredMask = QString());
    void CBMaskChange();
    void CBZoomChange(int index);
    void RVPrintPreview1ZoomChanged();
    void BtnPgFirstClick();
    void BtnPgDownClick();
    void BtnPgUpClick();
    void BtnPgLastClick();
    void BtnPgSetupClick();
    void MarginChange();
    void FHChange();
    void BtnBoldClick(QAbstractButton *sender);
    void BtnSaveClick();
    void BtnSubmitMechClick();
    void BtnPrintClick();
    void BtnPdfClick();

    int pageCount() const { return m_sheet.renderer().pageCount(); }
    int currentPage() const { return m_page; }
    const CalculationSheet &sheet() const { return m_sheet; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildToolRow();
    QWidget *buildOrderPanel();
    QWidget *buildPageSetupPanel();
    void showStoredSetup(const PageSetup &setup);
    PageSetup setupOfControls() const;
    void rebuild(const std::optional<MaskEntry> &mask);
    void repaginate();
    void showPage(int page);
    void setZoomPercent(int percent);
    void paintPreview(QPrinter *printer);

    CalculationSheet m_sheet;
    const ReportList *m_variables = nullptr; // the list the sheet was filled from
    int m_page = 1;

    QComboBox *m_mask = nullptr;
    QLineEdit *m_pageLabel = nullptr;
    QComboBox *m_zoom = nullptr;
    QPrinter m_previewPrinter;
    QPrinter m_printer{QPrinter::HighResolution};
    QPrintPreviewWidget *m_preview = nullptr;
    QWidget *m_orderPanel = nullptr;
    QWidget *m_pageSetupPanel = nullptr;
    QWidget *m_sidePanel = nullptr;
    std::array<QSpinBox *, 4> m_margins{}; // top, bottom, left, right
    std::array<QLineEdit *, PageLineCount> m_lineEdits{};
    std::array<QToolButton *, PageLineCount> m_boldButtons{};
    QList<QPair<QLineEdit *, QString>> m_orderData; // edit and its placeholder
};
