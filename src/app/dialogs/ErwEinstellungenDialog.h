#pragma once

#include "document/FormSettings.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTabWidget;

namespace valdrin {
namespace qt {
class TTranslator;
}

namespace app {

class TUserDialogs;

// "Erweiterte Formulareinstellungen": mail options, page encoding, error
// pages and the captcha message of the PHP page.
class TfrmErwEinstellungen final : public QDialog {
    Q_OBJECT
public:
    TfrmErwEinstellungen(qt::TTranslator& translator, TUserDialogs& dialogs, QWidget* parent = nullptr);

    void LoadFrom(const TExtSettings& ext);
    void SaveTo(TExtSettings& ext) const;
    // Shows the dialog with the values of `ext`; on OK they go back into it.
    bool Execute(TExtSettings& ext);

private:
    QTabWidget* tabs_;
    QComboBox* cboEncoding_;
    QCheckBox* chkEmptyFields_;
    QCheckBox* chkIP_;
    QCheckBox* chkMailFelder_;
    QLineEdit* edtIPSperre_;
    QLineEdit* edtDateiUpload_;
    QLineEdit* edtCaptcha_;
    QLineEdit* edtMeldungCaptcha_;
};

}  // namespace app
}  // namespace valdrin
