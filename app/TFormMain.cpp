/*
 * Builds the fixed-size main window: header pictures, a column of module buttons under group
 * headings, a headline with a warning line, an area showing one module frame or the settings frame
 * at a time, a drop-down menu and a start cover. A single application-wide event filter handles
 * the clicks and hovers of the clickable labels and closes the menu. The first show posts
 * StartMessage. runStartSequence then reads the user rights, enables the buttons, loads the
 * reference name lists and emits startSequenceFinished. ShowModule keeps m_currentFrame as the one
 * visible frame and hides it again when its own button is clicked a second time.
 */
#include "app/TFormMain.h"

#include "app/ButtonPictures.h"
#include "app/ModuleFrame.h"
#include "app/ModuleScreens.h"
#include "app/ReferenceTableWindow.h"
#include "app/TFormDrucken.h"
#include "app/TFrameEinstellungen.h"
#include "app/UpdatePage.h"
#include "core/FieldChecks.h"
#include "core/ModuleCatalog.h"
#include "core/Platform.h"
#include "core/Warning.h"
#include "data/TFstuffn.h"
#include "settings/SettingsFile.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>

using namespace Qt::StringLiterals;

namespace {
// Posted once from the first showEvent; the start sequence runs when the event loop delivers it,
// after the window has been shown.
const QEvent::Type StartMessage = QEvent::Type(QEvent::User + 1);

constexpr int HeaderHeight = 87;
const QColor MenuItemHover(179, 209, 240);
const QColor MenuItemNormal(235, 235, 235);

// Menu item n, counted from 1, is named "Menu<n>"; MenuClick reads that digit back.
const QStringList MenuTexts = {u"Profile"_s, u"Werkstoffe"_s, u"Sattelliste"_s, u"Harzfänger"_s,
                               u"Einstellungen"_s, u"Update suchen"_s};

// A vertical gradient from white to lower, used for group headings, the headline and the menu
// items.
QString gradientStyle(const QColor &lower)
{
    return u"background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 %1);"_s.arg(lower.name());
}

QFont pixelFont(const QString &family, int pixels, bool bold = false)
{
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}
}

TFormMain::TFormMain(QWidget *parent) : QWidget(parent)
{
    setObjectName(u"FormMain"_s);
    setWindowTitle(u"Spaltrix!"_s);
    setFixedSize(840, 630);
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    buildHeader();
    buildModuleColumn();
    buildHeadline();
    buildModuleArea();
    buildMenu();
    buildStartCover();
    m_tableWindows = std::make_unique<ReferenceTableWindows>(this);
    // one filter for the whole program: module buttons, menu hover and
    // closing the menu on any click outside it
    qApp->installEventFilter(this);

    // The preview is created once as a child. The opener lambda holds its pointer, which is why
    // the destructor clears the opener.
    auto *printPreview = new TFormDrucken(this);
    ModuleFrame::setPrintPreviewOpener([printPreview](const QString &mask) { printPreview->open(mask); });
}

TFormMain::~TFormMain()
{
    // The destructor body runs before QWidget deletes the children, so no module can reach the
    // preview once it has been destroyed.
    ModuleFrame::setPrintPreviewOpener({});
    qApp->removeEventFilter(this);
}

void TFormMain::buildHeader()
{
    for (const QString &brand : {u"Brivan"_s, u"ostrel"_s}) {
        auto *picture = new QLabel(this);
        // Object names become Header1 and Header2.
        picture->setObjectName(u"Header%1"_s.arg(m_headerPictures.size() + 1));
        picture->setGeometry(0, 0, width(), HeaderHeight);
        picture->setPixmap(HeaderPicture(brand, picture->size()));
        m_headerPictures << picture;
    }
    // The setting misc/head, true by default, selects the second picture; false selects the first.
    showHeaderPicture(UserSettings().readBool(u"misc"_s, u"head"_s, true) ? 2 : 1);
}

void TFormMain::showHeaderPicture(int which)
{
    // which counts from 1; any other value hides both pictures.
    for (int i = 0; i < m_headerPictures.size(); ++i)
        m_headerPictures[i]->setVisible(i + 1 == which);
}

void TFormMain::buildModuleColumn()
{
    // Each heading takes 25 px plus a 4 px gap (29), each button 21 px plus 1 (22), and each group
    // ends with 8 px more. For example, the first heading sits at y 95 and its first button at
    // 124.
    int y = HeaderHeight + 8;
    for (const QString &heading : ModuleGroupHeadings()) {
        auto *panel = new QLabel(u"  "_s + heading, this);
        panel->setObjectName(u"Group"_s + heading);
        panel->setGeometry(8, y, 144, 25);
        panel->setFont(pixelFont(u"Arial"_s, 13, true));
        panel->setStyleSheet(gradientStyle(QColor(0xC8, 0xD4, 0xE3)));
        y += 29;
        for (const ModuleInfo &module : Modules()) {
            if (module.group != heading)
                continue;
            auto *button = new QLabel(module.caption, this);
            button->setObjectName(module.button);
            button->setGeometry(16, y, 136, 21);
            button->setFont(pixelFont(u"Calibri"_s, 15));
            button->setCursor(Qt::PointingHandCursor);
            // Buttons stay disabled until runStartSequence; the event filter ignores clicks on
            // disabled ones.
            button->setEnabled(false);
            // Keyed by the button's object name, which eventFilter matches against module.button.
            m_moduleButtons.insert(module.button, button);
            y += 22;
        }
        y += 8;
    }
}

void TFormMain::buildHeadline()
{
    m_headline = new QLabel(this);
    m_headline->setObjectName(u"Headline"_s);
    m_headline->setGeometry(159, 95, 631, 25);
    m_headline->setFont(pixelFont(u"Arial"_s, 15, true));
    m_headline->setStyleSheet(gradientStyle(QColor(0xC8, 0xD4, 0xE3)) + u"padding-left: 6px;"_s);

    // A right-aligned child of the headline, driven by WarningLine::changed; its text is replaced
    // only when it is shown.
    m_warning = new QLabel(Messages::NotANumber, m_headline);
    m_warning->setObjectName(u"Warning"_s);
    m_warning->setGeometry(0, 0, 625, 25);
    m_warning->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont warningFont = pixelFont(u"Arial"_s, 15, true);
    warningFont.setUnderline(true);
    m_warning->setFont(warningFont);
    m_warning->setStyleSheet(u"color: red; background: transparent;"_s);
    m_warning->hide();
    connect(&WarningLine::instance(), &WarningLine::changed, m_warning, [this](bool shown, const QString &text) {
        if (shown)
            m_warning->setText(text);
        m_warning->setVisible(shown);
    });
}

void TFormMain::buildModuleArea()
{
    m_moduleArea = new QWidget(this);
    m_moduleArea->setObjectName(u"ModuleArea"_s);
    m_moduleArea->setGeometry(160, 130, 680, 500);
    // One frame per module, all stacked at 0,0 and hidden until ShowModule shows one.
    for (const ModuleInfo &module : Modules()) {
        ModuleFrame *frame = CreateModuleFrame(module.frame, m_moduleArea);
        frame->move(0, 0);
        frame->hide();
        m_frames.insert(module.frame, frame);
    }
    m_settingsFrame = new TFrameEinstellungen(m_moduleArea);
    m_settingsFrame->move(0, 0);
    m_settingsFrame->hide();
    connect(m_settingsFrame, &TFrameEinstellungen::headerPictureChosen, this, &TFormMain::showHeaderPicture);
}

void TFormMain::buildMenu()
{
    m_menuButton = new QLabel(this);
    m_menuButton->setObjectName(u"MainMenuButton"_s);
    m_menuButton->setGeometry(794, HeaderHeight + 1, 42, 42);
    m_menuButton->setAlignment(Qt::AlignCenter);
    m_menuButton->setToolTip(u"Menü"_s);
    m_menuButton->setCursor(Qt::PointingHandCursor);
    m_menuButton->setEnabled(false);
    setMenuButtonPicture(u"menu"_s);

    m_menuShadow = new QWidget(this);
    m_menuShadow->setObjectName(u"MainMenuShadow"_s);
    // The shadow lies 2 px right of and 12 px below the menu's top, and 10 px shorter. It
    // therefore shows 2 px past the menu's right edge (827 vs 825) and bottom edge (373 vs 371).
    m_menuShadow->setGeometry(677, 133, 150, 240);
    m_menuShadow->setStyleSheet(u"background: rgba(0, 0, 0, 128);"_s);
    m_menuShadow->hide();

    m_menu = new QFrame(this);
    m_menu->setObjectName(u"MainMenu"_s);
    m_menu->setGeometry(675, 121, 150, 250);
    m_menu->setFrameShape(QFrame::Box);
    m_menu->setStyleSheet(u"QFrame#MainMenu { background: white; border: 1px solid #a0a0a0; }"_s);
    // Items are 35 px high from y 1. The separator before item 5 adds 2 px, so items 1 to 4 end at
    // 141, item 5 starts at 143 and item 6 ends at 213.
    int y = 1;
    for (int n = 1; n <= MenuTexts.size(); ++n) {
        if (n == 5) {
            auto *separator = new QFrame(m_menu);
            separator->setGeometry(1, y, 148, 1);
            separator->setStyleSheet(u"background: #a0a0a0;"_s);
            y += 2;
        }
        auto *item = new QFrame(m_menu);
        item->setObjectName(u"Menu%1"_s.arg(n));
        item->setGeometry(1, y, 148, 35);
        item->setCursor(Qt::PointingHandCursor);
        auto *label = new QLabel(MenuTexts[n - 1], item);
        label->setObjectName(u"Menu%1Label"_s.arg(n));
        label->setGeometry(10, 0, 138, 35);
        label->setFont(pixelFont(u"Calibri"_s, 15));
        label->setStyleSheet(u"background: transparent;"_s);
        setMenuItemHovered(item, false);
        y += 35;
    }
    m_versionLabel = new QLabel(m_menu);
    m_versionLabel->setObjectName(u"Label_Version"_s);
    // Placed 22 px above the menu's bottom edge.
    m_versionLabel->setGeometry(4, 250 - 22, 140, 18);
    m_versionLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_versionLabel->setFont(pixelFont(u"Arial"_s, 10));
    m_menu->hide();
}

void TFormMain::buildStartCover()
{
    // runStartSequence gives the cover its geometry: everything below the header.
    m_startCover = new QLabel(u"Spaltrix! wird gestartet ..."_s, this);
    m_startCover->setObjectName(u"lock"_s);
    m_startCover->setAlignment(Qt::AlignCenter);
    m_startCover->setFont(pixelFont(u"Arial"_s, 22, true));
    m_startCover->setStyleSheet(u"background: #f4f6f9; color: #1e5aa8;"_s);
    m_startCover->hide();
}

void TFormMain::setMenuItemHovered(QWidget *item, bool hovered)
{
    // The #name selector keeps the gradient on the item frame alone; its label sets its own
    // transparent background.
    item->setStyleSheet(u"QFrame#%1 { %2 }"_s.arg(item->objectName(),
                                                   gradientStyle(hovered ? MenuItemHover : MenuItemNormal)));
}

void TFormMain::setMenuButtonPicture(const QString &picture)
{
    m_menuButton->setPixmap(ButtonPicture(picture).pixmap(32, 32));
}

ModuleFrame *TFormMain::moduleFrame(const QString &frame) const
{
    return m_frames.value(frame);
}

QWidget *TFormMain::settingsFrame() const
{
    return m_settingsFrame;
}

QLabel *TFormMain::moduleButton(const QString &button) const
{
    return m_moduleButtons.value(button);
}

QString TFormMain::headline() const
{
    return m_headline->text().trimmed();
}

void TFormMain::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    for (ModuleFrame *frame : std::as_const(m_frames)) {
        // FrameStatik opens on page 2, every other frame on page 1.
        const int first = frame->objectName() == u"FrameStatik"_s ? 2 : 1;
        frame->showPage(first);
    }
    // m_startPending lets the sequence run only once, even if the event arrives again.
    m_startPending = true;
    QCoreApplication::postEvent(this, new QEvent(StartMessage));
}

bool TFormMain::event(QEvent *event)
{
    if (event->type() == StartMessage) {
        runStartSequence();
        return true;
    }
    return QWidget::event(event);
}

void TFormMain::runStartSequence()
{
    if (!m_startPending)
        return;
    m_startPending = false;
    // German becomes the default locale before any later text or number formatting.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    m_versionLabel->setText(u"Version %1  -  %2"_s.arg(QStringLiteral(SPALTRIX_VERSION))
                                .arg(Platform().now().date().year(), 4, 10, QLatin1Char('0')));
    setWindowTitle(windowTitle() + u"  -  "_s + QStringLiteral(SPALTRIX_VERSION));

    m_startCover->setGeometry(0, HeaderHeight, width(), height() - HeaderHeight);
    m_startCover->raise();
    m_startCover->show();
    // Lets the cover paint before the reads that follow.
    QCoreApplication::processEvents();

    Fstuffn().readUserRights();
    for (QLabel *button : std::as_const(m_moduleButtons))
        button->setEnabled(true);
    m_menuButton->setEnabled(true);
    m_settingsFrame->enablePages();
    ReferenceNames().profiles = Fstuffn().SQLgetList(u"profile"_s, u"Profil"_s);
    ReferenceNames().materials = Fstuffn().SQLgetList(u"werkstoffe"_s, u"Werkstoff"_s);

    m_startCover->hide();
    // The update search runs at start only if that option is set on the update page.
    if (m_settingsFrame->updatePage()->searchAtStart())
        m_settingsFrame->updatePage()->searchNow();
    m_startDone = true;
    emit startSequenceFinished();
}

void TFormMain::ShowModule(QLabel *button, QWidget *frame, const QString &headline, bool hideWarning)
{
    // Clicking the button of the frame already shown hides it, clears the headline and removes
    // every highlight.
    if (frame == m_currentFrame) {
        m_currentFrame = nullptr;
        frame->hide();
        m_headline->clear();
        HighlightModuleButton(nullptr);
    } else {
        // The new frame is shown and raised before the old one is hidden. Only module frames get
        // their reference lists filled; the settings frame does not.
        frame->show();
        frame->raise();
        if (m_currentFrame)
            m_currentFrame->hide();
        m_currentFrame = frame;
        if (auto *module = qobject_cast<ModuleFrame *>(frame))
            FillReferenceLists(module->fields());
        m_headline->setText(headline);
        HighlightModuleButton(button);
    }
    if (hideWarning)
        ShowWarning(false);
}

void TFormMain::HighlightModuleButton(QLabel *button)
{
    for (QLabel *each : std::as_const(m_moduleButtons)) {
        QFont f = each->font();
        // Only the given button is bold and underlined; nullptr clears them all.
        f.setBold(each == button);
        f.setUnderline(each == button);
        each->setFont(f);
    }
}

void TFormMain::ModuleButtonClick(const ModuleInfo &module)
{
    ModuleFrame *frame = m_frames.value(module.frame);
    // Modules marked fixFirst run Fix before they are shown.
    if (module.fixFirst)
        frame->Fix();
    ShowModule(m_moduleButtons.value(module.button), frame, module.headline(), true);
}

void TFormMain::MenuClick(QObject *sender)
{
    // Both "Menu3" and "Menu3Label" yield "3". Any other name gives 0 and falls through to
    // default, and the menu is closed in every case.
    const int item = sender->objectName().mid(4, 1).toInt();
    switch (item) {
    case 1:
    case 2:
    case 3:
    case 4:
        m_tableWindows->openFromMenu(item);
        break;
    case 5:
        m_settingsFrame->Fix(Fstuffn().UserRights());
        ShowModule(nullptr, m_settingsFrame, u"Einstellungen"_s, true);
        break;
    case 6:
        m_settingsFrame->Fix(Fstuffn().UserRights());
        // ShowModule toggles, so it is called only when the frame is hidden; calling it on the
        // frame already shown would hide it.
        if (m_settingsFrame->isHidden())
            ShowModule(nullptr, m_settingsFrame, u"Einstellungen"_s, true);
        m_settingsFrame->showPage(TFrameEinstellungen::PageUpdate);
        m_settingsFrame->updatePage()->searchNow();
        break;
    default:
        break;
    }
    closeMenu();
}

void TFormMain::openMenu()
{
    setMenuButtonPicture(u"menuOpen"_s);
    m_menu->show();
    // The shadow is raised before the menu, so the menu ends up above it.
    m_menuShadow->raise();
    m_menu->raise();
    m_menuShadow->show();
    m_menuShadow->update();
}

void TFormMain::closeMenu()
{
    m_menu->hide();
    m_menuShadow->hide();
    setMenuButtonPicture(u"menu"_s);
}

bool TFormMain::isMenuOpen() const
{
    return !m_menu->isHidden();
}

bool TFormMain::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    const bool mouseButton = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease
        || type == QEvent::MouseButtonDblClick;

    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget)
        return QWidget::eventFilter(watched, event);

    if (mouseButton) {
        // a click the target ignored travels on to its parents; act on it once
        const QPoint global = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
        QWidget *window = widget->window();
        QWidget *target = window->childAt(window->mapFromGlobal(global));
        // For example, a click on Menu3Label reaches the label first. If the label ignores it, the
        // same click reaches Menu3, but childAt still returns the label, so that copy is passed on
        // untouched.
        if (widget != (target ? target : window))
            return QWidget::eventFilter(watched, event);

        // a click anywhere outside the open menu closes it and still reaches its target
        if (isMenuOpen() && !m_menu->rect().contains(m_menu->mapFromGlobal(global)))
            closeMenu();
    }
    // Widgets of other windows get only the menu-closing check above.
    if (widget->window() != this)
        return QWidget::eventFilter(watched, event);

    if (watched == m_menuButton) {
        // The menu opens on release. Hover swaps the picture only while the menu is closed, so the
        // open picture stays while it is shown.
        if (type == QEvent::MouseButtonRelease && m_menuButton->isEnabled())
            openMenu();
        else if ((type == QEvent::Enter || type == QEvent::Leave) && !isMenuOpen())
            setMenuButtonPicture(type == QEvent::Enter ? u"menuHover"_s : u"menu"_s);
        return QWidget::eventFilter(watched, event);
    }

    const QString name = watched->objectName();
    // Menu item frames and their labels qualify; events on a label are applied to its parent frame
    // for the hover.
    if (name.startsWith(u"Menu"_s) && m_menu->isAncestorOf(widget)) {
        QWidget *item = name.endsWith(u"Label"_s) ? widget->parentWidget() : widget;
        if (type == QEvent::Enter || type == QEvent::Leave)
            setMenuItemHovered(item, type == QEvent::Enter);
        else if (type == QEvent::MouseButtonRelease)
            MenuClick(watched);
        return QWidget::eventFilter(watched, event);
    }

    if (type == QEvent::MouseButtonRelease && widget->isEnabled()) {
        for (const ModuleInfo &module : Modules()) {
            // Both the name and the widget itself must match, so another widget with the same name
            // is not taken.
            if (module.button == name && m_moduleButtons.value(name) == widget) {
                ModuleButtonClick(module);
                break;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}
