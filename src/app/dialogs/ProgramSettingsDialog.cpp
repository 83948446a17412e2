/*
 * Runs a modal dialog with a language combo and a spin box for the length of the recent-files
 * list, both backed by a shared TProgramSettings. Execute fixes the order of calls: LoadSettings
 * refills the combo from the settings' language list and selects the stored language, exec shows
 * the dialog, and only on OK does ApplySettings write both values back and ask the translator to
 * re-translate the forms. The constructor registers the dialog with the translator.
 */
#include "ProgramSettingsDialog.h"

#include "common/Controls.h"

#include "Translator.h"
#include "support/ProgramSettings.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QVBoxLayout>

namespace valdrin::app {

TfrmProgramSettings::TfrmProgramSettings(TProgramSettings& settings, qt::TTranslator& translator, QWidget* parent)
    : QDialog(parent), settings_(settings), translator_(translator) {
    setObjectName("frmProgramSettings");
    setWindowTitle("Programmeinstellungen");
    qt::SetLangTag(this, 269);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QGridLayout;
    cboLanguage_ = MakeCombo("cboLanguage", false, {});
    cboLanguage_->setMinimumContentsLength(16);
    form->addWidget(MakeLabel(270, "Sprache", cboLanguage_), 0, 0);
    form->addWidget(cboLanguage_, 0, 1);
    edtNumber_ = MakeSpin("edtNumLastUsed", TProgramSettings::kDefaultNumLastUsed);
    form->addWidget(MakeLabel(271, "Anzahl \"Zuletz verwendet\"", edtNumber_), 1, 0);
    form->addWidget(edtNumber_, 1, 1);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox;
    auto* ok = MakeButton(155, "OK");
    ok->setDefault(true);
    buttons->addButton(ok, QDialogButtonBox::AcceptRole);
    buttons->addButton(MakeButton(156, "Abbrechen"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    translator_.Register(this);
}

void TfrmProgramSettings::LoadSettings() {
    cboLanguage_->clear();
    for (const auto& language : settings_.LanguageList()) cboLanguage_->addItem(qt::ToQt(language));
    // The match is exact and case-sensitive, so a stored language not found in the list yields
    // index -1, which leaves nothing selected.
    cboLanguage_->setCurrentIndex(
        cboLanguage_->findText(qt::ToQt(settings_.GetLanguage()), Qt::MatchFixedString | Qt::MatchCaseSensitive));
    edtNumber_->setValue(settings_.GetNumLastUsed());
}

void TfrmProgramSettings::ApplySettings() {
    // With no selected language, for example an empty language list, neither value is stored and
    // nothing is re-translated, so the count typed in the spin box is dropped as well.
    if (cboLanguage_->currentIndex() < 0) return;
    settings_.SetLanguage(qt::FromQt(cboLanguage_->currentText()));
    settings_.SetNumLastUsed(edtNumber_->value());
    // Comes after SetLanguage, so the re-translation is requested only once the new language is
    // stored.
    translator_.TranslateForms();
}

bool TfrmProgramSettings::Execute() {
    LoadSettings();
    if (exec() != QDialog::Accepted) return false;
    ApplySettings();
    return true;
}

}  // namespace valdrin::app
