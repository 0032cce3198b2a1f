#pragma once

#include "app/UpdatePage.h"
#include "reports/MaskTable.h"

#include <QStyle>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

// "Einstellungen": the settings page of the main window. A tree chooses
// one of four panels: the header picture, the mask list of the print
// preview, the program update and the version information.
class TFrameEinstellungen : public QWidget
{
    Q_OBJECT
public:
    enum Page { PageGeneral, PageMasks, PageUpdate, PageAbout };

    explicit TFrameEinstellungen(QWidget *parent = nullptr);

    // Each time the settings are opened from the menu; the backup button is
    // there for the role "dev" only.
    void Fix(const QString &userRights);
    // The pages "Allgemein" and "Druckmasken" wait for the start sequence.
    void enablePages();
    void showPage(Page page);
    UpdatePage *updatePage() const { return m_updatePage; }

    void LoadMasks();

signals:
    // 1 or 2: the header picture the main window shows
    void headerPictureChosen(int which);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildGeneralPanel();
    QWidget *buildMasksPanel();
    QWidget *buildAboutPanel();
    QToolButton *addImageButton(QWidget *panel, const char *name, const QString &hint, QStyle::StandardPixmap icon,
                                int x, int y);

    void TreeView1Change(QTreeWidgetItem *item);
    void RBHeadClick();
    void BtnMaskAddClick();
    void BtnMaskDelClick();
    void BtnMaskMoveClick(MaskMove step);
    void BtnMaskRelClick();
    void BtnCreateMaskBackupClick();
    void JvImgBtn1Click();
    void JvImgBtn2Click();
    void MaskNameEnter();
    void MaskNameExit();

    int selectedRow() const;
    void showRows(int selected);

    MaskTable m_masks;
    bool m_masksLoaded = false;

    QTreeWidget *m_tree = nullptr;
    QWidget *m_panels[4] = {};
    UpdatePage *m_updatePage = nullptr;
    QRadioButton *m_head1 = nullptr;
    QRadioButton *m_head2 = nullptr;
    QLabel *m_image1 = nullptr;
    QLabel *m_image2 = nullptr;
    QTableWidget *m_grid = nullptr;
    QComboBox *m_maskGroup = nullptr;
    QLineEdit *m_maskName = nullptr;
    QLineEdit *m_maskLocation = nullptr;
    QPushButton *m_createBackup = nullptr;
};
