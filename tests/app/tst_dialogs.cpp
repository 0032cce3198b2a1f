/*
 * Checks the dialog helpers in WidgetDialogs against real Qt dialogs. It verifies that the
 * installed translations give German button and title texts, that a dialog is parented to
 * whichever window is active rather than the one given to the constructor, and that a file dialog
 * starts in the folder of the previous choice. Each test queues its answer with onNextDialog
 * before the call that blocks in a modal dialog, so the answer runs from inside that dialog's
 * event loop.
 */
#include "app/QtTranslations.h"
#include "app/WidgetDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {
// Runs answer on the dialog that the next call opens, once it waits.
void onNextDialog(const std::function<void(QDialog &)> &answer)
{
    // A zero timer fires only once an event loop runs, which here is the modal dialog's own loop.
    // If no modal dialog is active at that moment, the answer is skipped.
    QTimer::singleShot(0, qApp, [answer] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            answer(*dialog);
    });
}
}

// The window's own dialogs: German, owned by the window the user works
// in, and starting where the user last chose a file.
class DialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(InstallQtTranslations(*qApp)); }

    void standardTextsAreGerman()
    {
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), u"Abbrechen"_s);

        QFileDialog save;
        // The non-native dialog is used so that the title and button label are Qt's own translated
        // texts and can be read back through windowTitle and labelText.
        save.setOption(QFileDialog::DontUseNativeDialog);
        save.setAcceptMode(QFileDialog::AcceptSave);
        QCOMPARE(save.windowTitle(), u"Speichern unter"_s);
        QCOMPARE(save.labelText(QFileDialog::Reject), u"Abbrechen"_s);
    }

    void dialogsBelongToTheActiveWindow()
    {
        QWidget main;
        QWidget preview;
        main.show();
        preview.show();
        preview.activateWindow();
        // Waiting here makes preview the active window before the call; otherwise main could still
        // count as active.
        QVERIFY(QTest::qWaitForWindowActive(&preview));

        WidgetDialogs dialogs(&main);
        QWidget *owner = nullptr;
        onNextDialog([&](QDialog &dialog) {
            owner = dialog.parentWidget();
            dialog.reject();
        });
        dialogs.message(u"Hinweis"_s);
        // main was given to the constructor, yet the dialog must be parented to preview, the
        // window that is active at the time of the call.
        QCOMPARE(owner, &preview);
    }

    void fileDialogsStartInTheFolderLastUsed()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        WidgetDialogs dialogs;
        onNextDialog([&](QDialog &dialog) {
            static_cast<QFileDialog &>(dialog).selectFile(dir.filePath(u"Auftrag.sprx"_s));
            dialog.accept();
        });
        // Accepting with a selected file makes saveFileName return that full path, and this choice
        // sets the folder the next file dialog starts in.
        QCOMPARE(dialogs.saveFileName(u"Spaltrix Dateien (*.sprx)|*.sprx"_s, u"sprx"_s, false),
                 dir.filePath(u"Auftrag.sprx"_s));

        QString startFolder;
        onNextDialog([&](QDialog &dialog) {
            startFolder = static_cast<QFileDialog &>(dialog).directory().absolutePath();
            dialog.reject();
        });
        dialogs.openFileName(u"Spaltrix Dateien (*.sprx)|*.sprx"_s, u"sprx"_s, QString());
        // Both sides go through absolutePath so the two folder strings have the same form.
        QCOMPARE(startFolder, QDir(dir.path()).absolutePath());
    }
};

QTEST_MAIN(DialogsTest)
#include "tst_dialogs.moc"
