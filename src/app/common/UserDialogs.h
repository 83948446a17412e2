#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace valdrin::app {

// The questions, file choosers and shell calls of the designer's commands.
// Tests replace it to answer them.
class TUserDialogs {
public:
    virtual ~TUserDialogs() = default;

    virtual QMessageBox::StandardButton Ask(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                                            const QString& text, QMessageBox::StandardButtons buttons,
                                            QMessageBox::StandardButton defaultButton) = 0;
    // The chosen file, or empty text when the user cancels. `filter` in Qt's
    // form ("Name (*.ext);;Other (*)").
    virtual QString OpenFileName(QWidget* parent, const QString& filter) = 0;
    virtual QString SaveFileName(QWidget* parent, const QString& proposedPath, const QString& filter,
                                 const QString& defaultSuffix, bool confirmOverwrite) = 0;
    // The shell's open verb: a URL or file in the default program.
    virtual void OpenUrl(const QString& target) = 0;

    void Inform(QWidget* parent, const QString& caption, const QString& text) {
        Ask(parent, QMessageBox::Information, caption, text, QMessageBox::Ok, QMessageBox::Ok);
    }
};

// Native message boxes and file dialogs, the desktop's default programs.
class TQtUserDialogs final : public TUserDialogs {
public:
    QMessageBox::StandardButton Ask(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                                    const QString& text, QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton) override;
    QString OpenFileName(QWidget* parent, const QString& filter) override;
    QString SaveFileName(QWidget* parent, const QString& proposedPath, const QString& filter,
                         const QString& defaultSuffix, bool confirmOverwrite) override;
    void OpenUrl(const QString& target) override;
};

}  // namespace valdrin::app
