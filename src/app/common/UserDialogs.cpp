/*
 * Qt implementation of the designer's dialogs: each call opens a modal box or file dialog and
 * returns the user's answer, and URLs go to the desktop's default handler.
 */
#include "UserDialogs.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QUrl>

namespace valdrin::app {

QMessageBox::StandardButton TQtUserDialogs::Ask(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                                                const QString& text, QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton) {
    QMessageBox box(icon, caption, text, buttons, parent);
    box.setDefaultButton(defaultButton);
    // exec returns the clicked standard button as an int.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QString TQtUserDialogs::OpenFileName(QWidget* parent, const QString& filter) {
    return QFileDialog::getOpenFileName(parent, QString(), QString(), filter);
}

QString TQtUserDialogs::SaveFileName(QWidget* parent, const QString& proposedPath, const QString& filter,
                                     const QString& defaultSuffix, bool confirmOverwrite) {
    // The dialog opens in the folder of the proposed path with its file name preselected; the
    // default suffix is added when the user types a name without one.
    QFileDialog dialog(parent, QString(), QFileInfo(proposedPath).path(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectFile(QFileInfo(proposedPath).fileName());
    dialog.setDefaultSuffix(defaultSuffix);
    if (!confirmOverwrite) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // Cancel, or no selected file, gives empty text, as the interface promises.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

void TQtUserDialogs::OpenUrl(const QString& target) {
    // Plain file paths open in their default program too.
    const QUrl url = QUrl::fromUserInput(target, QDir::currentPath(), QUrl::AssumeLocalFile);
    QDesktopServices::openUrl(url);
}

}  // namespace valdrin::app
