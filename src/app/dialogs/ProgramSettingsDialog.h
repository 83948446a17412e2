#pragma once

#include <QDialog>

class QComboBox;
class QSpinBox;

namespace valdrin {
class TProgramSettings;
namespace qt {
class TTranslator;
}

namespace app {

// "Programmeinstellungen": the language and the length of the recent-files list.
class TfrmProgramSettings final : public QDialog {
    Q_OBJECT
public:
    TfrmProgramSettings(TProgramSettings& settings, qt::TTranslator& translator, QWidget* parent = nullptr);

    // Fills the controls from the settings file.
    void LoadSettings();
    // OK: stores both values (nothing without a selected language) and
    // re-translates every window.
    void ApplySettings();
    // Shows the dialog modally; true after OK.
    bool Execute();

    QComboBox* LanguageBox() const { return cboLanguage_; }
    QSpinBox* NumberBox() const { return edtNumber_; }

private:
    TProgramSettings& settings_;
    qt::TTranslator& translator_;
    QComboBox* cboLanguage_;
    QSpinBox* edtNumber_;
};

}  // namespace app
}  // namespace valdrin
