/*
 * Builds the settings page, a fixed 680 by 500 widget: a tree on the left chooses which of four
 * panels shows, and all four sit at the same place to its right. The general panel picks one of
 * two header pictures, keeps the choice in the user settings under misc/head and announces it
 * through headerPictureChosen. The masks panel shows m_masks in a read-only grid. Each button
 * changes m_masks and then redraws the whole grid through showRows. LoadMasks does its work only
 * on its first call, from the constructor, so later calls from Fix keep the list as edited on the
 * page.
 */
#include "app/TFrameEinstellungen.h"

#include "app/ButtonPictures.h"
#include "core/Dialogs.h"
#include "core/Folders.h"
#include "core/Platform.h"
#include "core/Warning.h"
#include "reports/MaskBackups.h"
#include "settings/SettingsFile.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Index i of PageCaptions and PanelNames belongs to Page value i. The constructor and
// TreeView1Change use a tree item's index directly as the index into m_panels, so the order of all
// three lists must match.
const QStringList PageCaptions = {u"Allgemein"_s, u"Druckmasken"_s, u"Update"_s, u"Über"_s};
const QStringList PanelNames = {u"Panel1"_s, u"PanelMasks"_s, u"PanelUpdate"_s, u"PanelAbout"_s};

// the drop-down's order, not the order of the report variable lists
const QStringList GroupChoices = {
    u"Mengenermittlung"_s, u"FE Hohlstahl Rohr"_s, u"FE Blech Ronde"_s, u"FE Stabstahl"_s, u"FE Blech Rohr"_s,
    u"Mechanik"_s, u"Mechanik Allgemein Boden"_s, u"Mechanik Allgemein Hebeösen"_s,
    u"Mechanik Allgemein Klemmring"_s, u"Mechanik Allgemein Knicksicherheit"_s, u"Hydraulik"_s, u"Statik"_s,
    u"Konischer Korb"_s, u"Harzfänger"_s, u"Volumenstrom"_s};

// These values index both the grid columns and the cells array in showRows. ColumnLocation must
// stay last, because showRows walks from ColumnGroup to ColumnLocation.
enum Column { ColumnGroup, ColumnName, ColumnLocation };

// Takes red from the lowest byte, green from the next and blue from the third. For example,
// 0x112233 gives red 0x33, green 0x22 and blue 0x11.
QColor Bgr(quint32 colour)
{
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

// The size is set in pixels, not points, so the text fits the fixed pixel geometry of the labels.
QFont PixelFont(const QString &family, int pixels)
{
    QFont font(family);
    font.setPixelSize(pixels);
    return font;
}

// Only the Text role changes. The mask name field uses this to switch between grey placeholder
// text and black typed text.
void SetTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

// The label becomes a child of parent, which owns and deletes it. The pointer is returned so
// callers can set fonts or pixmaps on it.
QLabel *AddLabel(QWidget *parent, const QString &name, const QString &text, const QRect &geometry)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    return label;
}

}

TFrameEinstellungen::TFrameEinstellungen(QWidget *parent) : QWidget(parent)
{
    setObjectName(u"FrameEinstellungen"_s);
    setFixedSize(680, 500);
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Bgr(15461355));
    setPalette(background);

    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(u"TreeView1"_s);
    m_tree->setGeometry(8, 8, 140, 484);
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(false);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (const QString &caption : PageCaptions)
        m_tree->addTopLevelItem(new QTreeWidgetItem(QStringList{caption}));
    // The General and Masks pages start disabled until enablePages runs. This relies on the Page
    // values being equal to the tree indices.
    for (Page waiting : {PageGeneral, PageMasks}) {
        QTreeWidgetItem *item = m_tree->topLevelItem(waiting);
        item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
    }
    // The lambda ignores the previous item and passes only the new one, which may be null.
    connect(m_tree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *current) { TreeView1Change(current); });

    m_panels[PageGeneral] = buildGeneralPanel();
    m_panels[PageMasks] = buildMasksPanel();
    m_updatePage = new UpdatePage(this);
    m_panels[PageUpdate] = m_updatePage;
    m_panels[PageAbout] = buildAboutPanel();
    // Every panel gets x 156, which is the tree's 8 plus its width 140 plus an 8 gap. All panels
    // start hidden until the tree selects one.
    for (int page = 0; page < 4; ++page) {
        m_panels[page]->setObjectName(PanelNames[page]);
        m_panels[page]->setGeometry(156, 8, 516, 484);
        m_panels[page]->hide();
    }

    // Loaded
    LoadMasks();
}

QWidget *TFrameEinstellungen::buildGeneralPanel()
{
    auto *panel = new QWidget(this);
    auto *group = new QGroupBox(u"Programmkopf"_s, panel);
    group->setGeometry(0, 0, 516, 190);
    // m_head1 is only the starting state. LoadMasks then checks whichever button the stored
    // setting names.
    m_head1 = new QRadioButton(group);
    m_head1->setObjectName(u"RBHead1"_s);
    m_head1->setGeometry(12, 55, 20, 20);
    m_head1->setChecked(true);
    m_head2 = new QRadioButton(group);
    m_head2->setObjectName(u"RBHead2"_s);
    m_head2->setGeometry(12, 135, 20, 20);
    m_image1 = AddLabel(group, u"Image1"_s, QString(), QRect(40, 30, 320, 70));
    m_image2 = AddLabel(group, u"Image2"_s, QString(), QRect(40, 110, 320, 70));
    // The picture is made at the label's size of 320 by 70. setScaledContents keeps it filling the
    // label.
    m_image1->setPixmap(HeaderPicture(u"Brivan"_s, m_image1->size()));
    m_image2->setPixmap(HeaderPicture(u"ostrel"_s, m_image2->size()));
    for (QLabel *image : {m_image1, m_image2}) {
        image->setScaledContents(true);
        image->setCursor(Qt::PointingHandCursor);
        // A mouse release on either picture clicks the radio button beside it, in eventFilter.
        image->installEventFilter(this);
    }
    // clicked fires on user clicks and on click() from eventFilter, but not on setChecked. Because
    // of this, LoadMasks can set the buttons without writing the setting back.
    for (QRadioButton *button : {m_head1, m_head2})
        connect(button, &QRadioButton::clicked, this, &TFrameEinstellungen::RBHeadClick);
    return panel;
}

// Makes a 32 by 32 tool button with one of the style's standard icons. The caller connects its
// clicked signal.
QToolButton *TFrameEinstellungen::addImageButton(QWidget *panel, const char *name, const QString &hint,
                                                 QStyle::StandardPixmap icon, int x, int y)
{
    auto *button = new QToolButton(panel);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(hint);
    button->setIcon(style()->standardIcon(icon));
    button->setGeometry(x, y, 32, 32);
    return button;
}

QWidget *TFrameEinstellungen::buildMasksPanel()
{
    auto *panel = new QWidget(this);

    // The grid starts with no rows, and showRows fills it from m_masks. No edit triggers means the
    // grid changes only through the buttons.
    m_grid = new QTableWidget(0, 3, panel);
    m_grid->setObjectName(u"StringGrid1"_s);
    m_grid->setGeometry(0, 0, 430, 290);
    m_grid->setHorizontalHeaderLabels({u"Menüpunkt"_s, u"Bezeichnung"_s, QString()});
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->verticalHeader()->hide();
    QHeaderView *header = m_grid->horizontalHeader();
    QFont bold = header->font();
    bold.setBold(true);
    header->setFont(bold);
    header->setDefaultAlignment(Qt::AlignCenter);
    m_grid->setColumnWidth(ColumnGroup, 150);
    // the name takes what is left beside the scroll bar; the location stays hidden
    header->setSectionResizeMode(ColumnName, QHeaderView::Stretch);
    m_grid->setColumnHidden(ColumnLocation, true);

    struct Move
    {
        const char *name;
        const char *hint;
        QStyle::StandardPixmap icon;
        MaskMove step;
    };
    // The move buttons stack down from y 0 in steps of 36, giving 0, 36, 72 and 108. Each lambda
    // captures its own step by value.
    const Move moves[] = {
        {"BtnMaskTop", "Eintrag an den Anfang verschieben", QStyle::SP_TitleBarShadeButton, MaskMove::Top},
        {"BtnMaskUp", "Eintrag nach oben verschieben", QStyle::SP_ArrowUp, MaskMove::Up},
        {"BtnMaskDown", "Eintrag nach unten verschieben", QStyle::SP_ArrowDown, MaskMove::Down},
        {"BtnMaskBottom", "Eintrag an das Ende verschieben", QStyle::SP_TitleBarUnshadeButton, MaskMove::Bottom},
    };
    int y = 0;
    for (const Move &move : moves) {
        QToolButton *button = addImageButton(panel, move.name, QString::fromUtf8(move.hint), move.icon, 440, y);
        connect(button, &QToolButton::clicked, this, [this, step = move.step] { BtnMaskMoveClick(step); });
        y += 36;
    }
    connect(addImageButton(panel, "BtnMaskDel", u"Eintrag löschen"_s, QStyle::SP_TrashIcon, 440, 160),
            &QToolButton::clicked, this, &TFrameEinstellungen::BtnMaskDelClick);
    connect(addImageButton(panel, "BtnMaskRel", u"Standardmasken wiederherstellen"_s, QStyle::SP_BrowserReload,
                           440, 212),
            &QToolButton::clicked, this, &TFrameEinstellungen::BtnMaskRelClick);
    connect(addImageButton(panel, "JvImgBtn2", u"Standard Maskenordner öffnen"_s, QStyle::SP_DirOpenIcon, 440, 248),
            &QToolButton::clicked, this, &TFrameEinstellungen::JvImgBtn2Click);

    m_maskGroup = new QComboBox(panel);
    m_maskGroup->setObjectName(u"MaskGroup"_s);
    m_maskGroup->setGeometry(0, 300, 150, 24);
    m_maskGroup->addItems(GroupChoices);

    // The placeholder is real text in grey, not a Qt placeholder. The filter swaps it out on
    // FocusIn and back on FocusOut.
    m_maskName = new QLineEdit(MaskNamePlaceholder, panel);
    m_maskName->setObjectName(u"MaskName"_s);
    m_maskName->setGeometry(155, 300, 275, 24);
    SetTextColour(m_maskName, Qt::gray);
    m_maskName->installEventFilter(this);

    connect(addImageButton(panel, "BtnMaskAdd", u"Hinzufügen"_s, QStyle::SP_DialogApplyButton, 440, 296),
            &QToolButton::clicked, this, &TFrameEinstellungen::BtnMaskAddClick);

    // The location field is read-only. It can be set only through the file dialog in
    // JvImgBtn1Click.
    m_maskLocation = new QLineEdit(panel);
    m_maskLocation->setObjectName(u"MaskLocation"_s);
    m_maskLocation->setGeometry(0, 330, 400, 24);
    m_maskLocation->setReadOnly(true);
    QPalette locationPalette = m_maskLocation->palette();
    locationPalette.setColor(QPalette::Base, Bgr(15724527));
    m_maskLocation->setPalette(locationPalette);

    auto *choose = new QPushButton(u"..."_s, panel);
    choose->setObjectName(u"JvImgBtn1"_s);
    choose->setToolTip(u"Maskendatei auswählen"_s);
    choose->setGeometry(405, 330, 25, 24);
    connect(choose, &QPushButton::clicked, this, &TFrameEinstellungen::JvImgBtn1Click);

    QLabel *note = AddLabel(panel, u"JvHTLabel2"_s,
                            u"Die zu verwendende Maske kann in der Druckvorschau geändert werden.\n"
                            "Sollte für einen Menüpunkt mehr als eine Maske vorhanden sein, "
                            "dann wird die in der Liste\n"
                            "weiter oben stehende als Standard für neue Druckaufträge verwendet."_s,
                            QRect(0, 365, 516, 54));
    note->setFont(PixelFont(u"Arial"_s, 11));
    note->setStyleSheet(u"color: grey;"_s);

    // The backup button stays hidden until Fix is called with the role "dev".
    m_createBackup = new QPushButton(u"Create MaskBackup"_s, panel);
    m_createBackup->setObjectName(u"BtnCreateMaskBackup"_s);
    m_createBackup->setGeometry(0, 440, 140, 26);
    m_createBackup->hide();
    connect(m_createBackup, &QPushButton::clicked, this, &TFrameEinstellungen::BtnCreateMaskBackupClick);
    return panel;
}

QWidget *TFrameEinstellungen::buildAboutPanel()
{
    auto *panel = new QWidget(this);
    const QString version = QStringLiteral(SPALTRIX_VERSION);
    AddLabel(panel, u"Label2"_s, u"Spaltrix!"_s, QRect(0, 0, 300, 50))->setFont(PixelFont(u"Arial Black"_s, 33));
    AddLabel(panel, u"LabelVersion"_s, version, QRect(4, 50, 300, 20));

    auto *build = new QGroupBox(u"Build Information"_s, panel);
    build->setGeometry(0, 90, 516, 80);
    AddLabel(build, u"LabelVersionCaption"_s, u"Version"_s, QRect(12, 25, 100, 20));
    AddLabel(build, u"Label7"_s, version, QRect(120, 25, 380, 20));
    AddLabel(build, u"LabelBuildDateCaption"_s, u"Build date"_s, QRect(12, 50, 100, 20));
    // If the build time is invalid, the label is left empty. Otherwise the local time is shown
    // with German month names.
    const QDateTime built = ProgramBuildTime();
    AddLabel(build, u"Label6"_s,
             built.isValid() ? QLocale(QLocale::German).toString(built.toLocalTime(), u"dd MMM yyyy  hh:mm:ss"_s)
                             : QString(),
             QRect(120, 50, 380, 20));

    auto *user = new QGroupBox(u"User Identification"_s, panel);
    user->setGeometry(0, 180, 516, 55);
    AddLabel(user, u"LabelNameCaption"_s, u"Name"_s, QRect(12, 25, 100, 20));
    AddLabel(user, u"LabelUsername"_s, CurrentUserName(), QRect(120, 25, 380, 20));
    return panel;
}

// Each call returns to the General page. LoadMasks returns at once here after the constructor's
// call, so the list is not read again.
void TFrameEinstellungen::Fix(const QString &userRights)
{
    m_tree->expandAll();
    showPage(PageGeneral);
    m_createBackup->setVisible(userRights == u"dev"_s);
    LoadMasks();
}

void TFrameEinstellungen::enablePages()
{
    // This sets the enabled flag on every item, including those that were never disabled.
    for (int page = 0; page < m_tree->topLevelItemCount(); ++page) {
        QTreeWidgetItem *item = m_tree->topLevelItem(page);
        item->setFlags(item->flags() | Qt::ItemIsEnabled);
    }
}

void TFrameEinstellungen::showPage(Page page)
{
    // The panel switch itself happens in TreeView1Change, which the currentItemChanged connection
    // calls.
    m_tree->setCurrentItem(m_tree->topLevelItem(page));
}

void TFrameEinstellungen::TreeView1Change(QTreeWidgetItem *item)
{
    // Every panel is hidden first. A null item gives index -1, which leaves all panels hidden.
    for (QWidget *panel : m_panels)
        panel->hide();
    const int page = m_tree->indexOfTopLevelItem(item);
    if (page >= 0)
        m_panels[page]->show();
}

void TFrameEinstellungen::LoadMasks()
{
    // the list is read once; afterwards the page's copy is the one that counts
    if (m_masksLoaded)
        return;
    m_masksLoaded = true;
    m_masks.load();
    showRows(0);

    SettingsFile data0 = UserSettings();
    (data0.readBool(u"misc"_s, u"head"_s, true) ? m_head2 : m_head1)->setChecked(true);
    emit headerPictureChosen(m_head2->isChecked() ? 2 : 1);
    // The Masks section of the user settings is erased each time the list is loaded.
    data0.eraseSection(u"Masks"_s);
}

void TFrameEinstellungen::RBHeadClick()
{
    // The stored value is true for the second picture. This is the key that LoadMasks reads at
    // start.
    const bool second = m_head2->isChecked();
    UserSettings().writeBool(u"misc"_s, u"head"_s, second);
    emit headerPictureChosen(second ? 2 : 1);
}

bool TFrameEinstellungen::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease && (watched == m_image1 || watched == m_image2))
        (watched == m_image1 ? m_head1 : m_head2)->click();
    else if (watched == m_maskName && event->type() == QEvent::FocusIn)
        MaskNameEnter();
    else if (watched == m_maskName && event->type() == QEvent::FocusOut)
        MaskNameExit();
    // The event is always passed on, so the pictures and the field still handle their own events.
    return QWidget::eventFilter(watched, event);
}

void TFrameEinstellungen::MaskNameEnter()
{
    // Only the exact placeholder text is cleared, so a typed name stays when the field takes focus
    // again.
    if (m_maskName->text() != MaskNamePlaceholder)
        return;
    m_maskName->clear();
    SetTextColour(m_maskName, Qt::black);
}

void TFrameEinstellungen::MaskNameExit()
{
    // An empty field gets the grey placeholder back when it loses focus.
    if (!m_maskName->text().isEmpty())
        return;
    m_maskName->setText(MaskNamePlaceholder);
    SetTextColour(m_maskName, Qt::gray);
}

int TFrameEinstellungen::selectedRow() const
{
    // This is -1 when no row is current, and every caller checks for that.
    return m_grid->currentRow();
}

void TFrameEinstellungen::showRows(int selected)
{
    const QList<MaskEntry> &rows = m_masks.rows();
    // Every cell is rebuilt from m_masks, and setItem replaces the old item in each cell.
    m_grid->setRowCount(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        const QString cells[] = {rows[row].group, rows[row].name, rows[row].location};
        for (int column = ColumnGroup; column <= ColumnLocation; ++column)
            m_grid->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    // The selection is clamped into range. With 5 rows, 7 selects row 4 and -1 selects row 0. An
    // empty list selects nothing.
    if (!rows.isEmpty())
        m_grid->selectRow(std::clamp(selected, 0, int(rows.size()) - 1));
}

void TFrameEinstellungen::BtnMaskAddClick()
{
    // The braces fill MaskEntry in its field order: name, group, location. The name field still
    // holds the placeholder text when nothing was typed.
    const MaskEntry mask{m_maskName->text(), m_maskGroup->currentText(), m_maskLocation->text()};
    const QStringList refusals = m_masks.refusals(mask);
    // the warning line keeps the last of them
    for (const QString &refusal : refusals)
        ShowWarning(true, refusal);
    // The entry is added only when there are no refusals. Then the warning is cleared, the entry
    // is appended and the new last row is selected.
    if (!refusals.isEmpty())
        return;
    ShowWarning(false);
    m_masks.append(mask);
    showRows(int(m_masks.rows().size()) - 1);
}

void TFrameEinstellungen::BtnMaskDelClick()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    m_masks.remove(row);
    // The same index stays selected. After deleting the last of 5 rows, showRows clamps 4 down to
    // 3.
    showRows(row);
}

void TFrameEinstellungen::BtnMaskMoveClick(MaskMove step)
{
    const int row = selectedRow();
    if (row >= 0)
        showRows(m_masks.move(row, step));
}

void TFrameEinstellungen::BtnMaskRelClick()
{
    if (!Dialogs().confirmOkCancel(RestoreQuestion()))
        return;
    const QString failure = RestoreDefaultMasks(m_masks);
    // The grid is redrawn even on failure, so it shows whatever m_masks now holds. Any failure
    // message is shown after that.
    showRows(int(m_masks.rows().size()) - 1);
    if (!failure.isEmpty())
        Dialogs().message(failure);
}

void TFrameEinstellungen::BtnCreateMaskBackupClick()
{
    // An empty string means success, and only a non-empty one is shown.
    const QString failure = WriteDefaultMaskBackups();
    if (!failure.isEmpty())
        Dialogs().message(failure);
}

void TFrameEinstellungen::JvImgBtn1Click()
{
    // The dialog starts in MaskFolder() and filters for .rtf files. An empty result leaves the
    // location field as it was.
    const QString path = Dialogs().openFileName(u"Rich Text Format (*.rtf)|*.rtf"_s, u"rtf"_s, MaskFolder());
    if (!path.isEmpty())
        m_maskLocation->setText(path);
}

void TFrameEinstellungen::JvImgBtn2Click()
{
    // The mask folder is handed to Platform().openFolder, so the same folder the file dialog
    // starts in is opened.
    Platform().openFolder(MaskFolder());
}
