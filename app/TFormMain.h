#pragma once

#include <QHash>
#include <QList>
#include <QWidget>
#include <memory>

class ModuleFrame;
class QFrame;
class QLabel;
class ReferenceTableWindows;
class TFrameEinstellungen;
struct ModuleInfo;

// The main window: header picture, module column, headline with the
// warning line, the module area with every frame, and the pop-up menu.
class TFormMain : public QWidget
{
    Q_OBJECT
public:
    explicit TFormMain(QWidget *parent = nullptr);
    ~TFormMain() override;

    // Shows the frame, or closes it when it is the one shown already.
    void ShowModule(QLabel *button, QWidget *frame, const QString &headline, bool hideWarning);
    void HighlightModuleButton(QLabel *button);
    void ModuleButtonClick(const ModuleInfo &module);
    void MenuClick(QObject *sender);

    void openMenu();
    void closeMenu();
    bool isMenuOpen() const;

    // 1 or 2: which of the two header pictures is visible.
    void showHeaderPicture(int which);

    QWidget *CurrentFrame() const { return m_currentFrame; }
    QWidget *settingsFrame() const;
    ModuleFrame *moduleFrame(const QString &frame) const;
    QLabel *moduleButton(const QString &button) const;
    QString headline() const;
    bool startSequenceDone() const { return m_startDone; }

signals:
    void startSequenceFinished();

protected:
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildHeader();
    void buildModuleColumn();
    void buildHeadline();
    void buildModuleArea();
    void buildMenu();
    void buildStartCover();
    void runStartSequence();
    void setMenuItemHovered(QWidget *item, bool hovered);
    void setMenuButtonPicture(const QString &picture);

    QList<QLabel *> m_headerPictures;
    QHash<QString, QLabel *> m_moduleButtons;
    QHash<QString, ModuleFrame *> m_frames;
    QLabel *m_headline = nullptr;
    QLabel *m_warning = nullptr;
    QWidget *m_moduleArea = nullptr;
    TFrameEinstellungen *m_settingsFrame = nullptr;
    QWidget *m_currentFrame = nullptr;
    QLabel *m_menuButton = nullptr;
    QFrame *m_menu = nullptr;
    QWidget *m_menuShadow = nullptr;
    QLabel *m_versionLabel = nullptr;
    QLabel *m_startCover = nullptr;
    std::unique_ptr<ReferenceTableWindows> m_tableWindows;
    bool m_startPending = false;
    bool m_shownOnce = false;
    bool m_startDone = false;
};
