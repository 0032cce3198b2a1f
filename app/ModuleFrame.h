#pragma once

#include "core/FieldModel.h"
#include "core/ModuleCalculation.h"
#include "core/ModuleCatalog.h"

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class QPushButton;

// The screen of a calculation module, written once: the designed layout
// bound to the module's field model. Typing, leaving a field, Enter, tab
// clicks and the button row go to the calculation's handlers; whatever the
// calculation changes in the model, the widgets show.
class ModuleFrame : public QWidget, private FieldObserver
{
    Q_OBJECT
public:
    enum class TabStyle { Label, Picture };

    explicit ModuleFrame(std::unique_ptr<ModuleCalculation> calculation, QWidget *parent = nullptr);
    ~ModuleFrame() override;

    ModuleCalculation &calculation() { return *m_calculation; }
    FieldModel &fields();
    const FieldModel &fields() const;

    virtual void Fix() { m_calculation->Fix(); }
    void BtnPrintClick();
    QString maskGroup() const;

    int visiblePage() const;
    void showPage(int page);

    // The widget of a field, and the field's state, by component name.
    QWidget *field(const QString &name) const;
    QString text(const QString &name) const;
    void setText(const QString &name, const QString &text);
    quint32 color(const QString &name) const;

    // Who opens the print preview with a mask of CurrentMaskGroup (see
    // ModuleCalculation::preferredMask); the main window installs it.
    static void setPrintPreviewOpener(std::function<void(const QString &preferredMask)> opener);

protected:
    // Binds the widgets that setupUi created to the fields of the model.
    void finishSetup(TabStyle style = TabStyle::Label);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fieldChanged(int index) override;
    void focusRequested(int index) override;

    void createButtonRow(ButtonRow buttons);
    QPushButton *addButton(const QString &name, const QString &picture, int left, int width);
    void bind(int index, QWidget *widget);
    void showField(int index);
    void markTabHeaders(int activePage);

    std::unique_ptr<ModuleCalculation> m_calculation;
    QList<QWidget *> m_widgets; // by field index
    QHash<const QObject *, int> m_indexOf;
    TabStyle m_tabStyle = TabStyle::Label;
    bool m_showing = false; // the widgets are being set from the model
};
