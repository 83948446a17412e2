/*
 * A modal dialog for the extended form settings, in two tabs: general form options, and error
 * pages with the PHP error message. Execute copies a TExtSettings into the controls with LoadFrom,
 * runs the dialog, and writes every control back with SaveTo only when OK is pressed. Every
 * caption carries a language number and the dialog registers with the translator last, so the
 * German texts shown here remain only until translation. The "Link testen" buttons open what is
 * currently typed through the TUserDialogs passed in.
 */
#include "ErwEinstellungenDialog.h"

#include "common/Controls.h"
#include "common/UserDialogs.h"

#include "Translator.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QVBoxLayout>

namespace valdrin::app {

TfrmErwEinstellungen::TfrmErwEinstellungen(qt::TTranslator& translator, TUserDialogs& dialogs, QWidget* parent)
    : QDialog(parent) {
    setObjectName("frmErwEinstellungen");
    setWindowTitle("Erweiterte Formulareinstellungen");
    // Number 140 tags both the dialog title and the form group.
    qt::SetLangTag(this, 140);
    auto* layout = new QVBoxLayout(this);
    tabs_ = new QTabWidget;
    layout->addWidget(tabs_);

    auto* formPage = new QWidget;
    qt::SetLangTag(formPage, 141);
    auto* formLayout = new QVBoxLayout(formPage);
    auto* formGroup = MakeGroup(140, "Erweiterte Formulareinstellungen");
    auto* formGrid = new QGridLayout(formGroup);
    // Not editable, so the selection is always one of the two offered encodings.
    cboEncoding_ = MakeCombo("cboEncoding", false, {"iso-8859-1", "utf-8"});
    formGrid->addWidget(MakeLabel(145, "Formularkodierung:", cboEncoding_), 0, 0);
    formGrid->addWidget(cboEncoding_, 0, 1, Qt::AlignLeft);
    chkEmptyFields_ = MakeCheck("chkEmptyFields", 144, "Leere Formularfelder nicht mit übertragen?");
    chkIP_ = MakeCheck("chkIP", 143, "IP-Adresse und weitere Informationen in E-Mail einfügen");
    chkMailFelder_ = MakeCheck("chkMailFelder", 142, "Vom Benutzer ausgefüllte Felder in der E-Mail-Kopie einfügen");
    formGrid->addWidget(chkEmptyFields_, 1, 0, 1, 2);
    formGrid->addWidget(chkIP_, 2, 0, 1, 2);
    formGrid->addWidget(chkMailFelder_, 3, 0, 1, 2);
    formLayout->addWidget(formGroup);
    formLayout->addStretch();
    tabs_->addTab(formPage, "Formulareinstellungen");

    auto* errorPage = new QWidget;
    qt::SetLangTag(errorPage, 146);
    auto* errorLayout = new QVBoxLayout(errorPage);
    auto* pages = MakeGroup(147, "Fehlerseiten");
    auto* pagesGrid = new QGridLayout(pages);
    // Builds one error-page row: an edit at least 40 "x" characters wide, its label as buddy, and
    // a test button in the third column; returns the edit for the member it fills.
    const auto addPageRow = [&](int row, const char* name, int tag, const QString& german) {
        auto* edit = MakeEdit(name);
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance('x') * 40);
        pagesGrid->addWidget(MakeLabel(tag, german, edit), row, 0);
        pagesGrid->addWidget(edit, row, 1);
        // All three test buttons share kLinkTestTag, so they get one caption.
        auto* test = MakeButton(kLinkTestTag, "Link testen");
        // The text is read at click time, so the test opens what is typed now, not the loaded
        // value; dialogs is captured by reference and must outlive this dialog.
        connect(test, &QPushButton::clicked, this, [edit, &dialogs] { dialogs.OpenUrl(edit->text()); });
        pagesGrid->addWidget(test, row, 2);
        return edit;
    };
    edtIPSperre_ = addPageRow(0, "edtIPSperre", 148, "IP-Sperre:");
    edtDateiUpload_ = addPageRow(1, "edtDateiUpload", 149, "Datei-Upload:");
    edtCaptcha_ = addPageRow(2, "edtCaptcha", 150, "Captcha-Spam-Schutz:");
    // Empty built-in text: this explanation shows only once the translator fills caption 151.
    auto* explanation = MakeLabel(151, QString());
    explanation->setWordWrap(true);
    pagesGrid->addWidget(explanation, 3, 0, 1, 3);
    // Column 1 takes the extra width, so the edits grow with the dialog.
    pagesGrid->setColumnStretch(1, 1);
    errorLayout->addWidget(pages);
    auto* messages = MakeGroup(152, "Fehlermeldungen PHP-Formular");
    auto* messagesGrid = new QGridLayout(messages);
    // This German default stays only until LoadFrom overwrites it.
    edtMeldungCaptcha_ = MakeEdit(
        "edtMeldungCaptcha", "Falsche Eingabe im Spam-Schutz-Feld. Bitte überprüfen Sie Ihre Eingaben.");
    messagesGrid->addWidget(MakeLabel(153, "Meldung Captcha:", edtMeldungCaptcha_), 0, 0);
    messagesGrid->addWidget(edtMeldungCaptcha_, 0, 1);
    messagesGrid->setColumnStretch(1, 1);
    errorLayout->addWidget(messages);
    errorLayout->addStretch();
    tabs_->addTab(errorPage, "Fehlerseiten/Fehlermeldungen");

    auto* buttons = new QDialogButtonBox;
    auto* ok = MakeButton(155, "OK");
    ok->setDefault(true);
    buttons->addButton(ok, QDialogButtonBox::AcceptRole);
    buttons->addButton(MakeButton(156, "Abbrechen"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    translator.Register(this);
}

// Each setting goes straight into its control; only the encoding can be left as it was.
void TfrmErwEinstellungen::LoadFrom(const TExtSettings& ext) {
    chkEmptyFields_->setChecked(ext.hide_empty_fields);
    chkIP_->setChecked(ext.ip_informationen);
    chkMailFelder_->setChecked(ext.kopie_absender);
    edtIPSperre_->setText(qt::ToQt(ext.ErrorPages.IPErrorPage));
    edtDateiUpload_->setText(qt::ToQt(ext.ErrorPages.FileErrorPage));
    edtCaptcha_->setText(qt::ToQt(ext.ErrorPages.CaptchaErrorPage));
    edtMeldungCaptcha_->setText(qt::ToQt(ext.ErrorMessages.CaptchaError));
    // An encoding that is not offered exactly leaves the selection as it was.
    const int index = cboEncoding_->findText(qt::ToQt(ext.encoding), Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (index >= 0) cboEncoding_->setCurrentIndex(index);
}

// Overwrites every field of ext; the encoding is the combo's current text, so it is always
// "iso-8859-1" or "utf-8".
void TfrmErwEinstellungen::SaveTo(TExtSettings& ext) const {
    ext.hide_empty_fields = chkEmptyFields_->isChecked();
    ext.ip_informationen = chkIP_->isChecked();
    ext.kopie_absender = chkMailFelder_->isChecked();
    ext.ErrorPages.IPErrorPage = qt::FromQt(edtIPSperre_->text());
    ext.ErrorPages.FileErrorPage = qt::FromQt(edtDateiUpload_->text());
    ext.ErrorPages.CaptchaErrorPage = qt::FromQt(edtCaptcha_->text());
    ext.ErrorMessages.CaptchaError = qt::FromQt(edtMeldungCaptcha_->text());
    ext.encoding = qt::FromQt(cboEncoding_->currentText());
}

// Loads on every call, so a reused dialog shows the current settings; on cancel it returns false
// and ext is left as it was.
bool TfrmErwEinstellungen::Execute(TExtSettings& ext) {
    LoadFrom(ext);
    if (exec() != QDialog::Accepted) return false;
    SaveTo(ext);
    return true;
}

}  // namespace valdrin::app
