/*
 * Implements the shared base of the named-field editors. Subclass constructors call BuildFrame,
 * BuildFieldSettings, BuildCheckGroup with AddMessageRows, optionally BuildCookie, and finally
 * Finish. The text-after edit, the cookie box and the page control exist only when asked for, and
 * every later use tests them for null. LoadCommon, SaveCommon and ClearCommon move the shared
 * attributes between a TFormField and the controls. OK routes through done into AcceptClose, which
 * keeps the dialog open until the name is non-empty and, when a document is set, not used by
 * another field.
 */
#include "NamedFieldDialog.h"

#include "NameFilter.h"
#include "Translator.h"
#include "document/FormDocument.h"
#include "fields/FormField.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace valdrin::app {

using qt::FromQt;
using qt::ToQt;

TNamedFieldDialog::TNamedFieldDialog(TDialogServices& services, QWidget* parent, int titleTag)
    : QDialog(parent), services_(services) {
    qt::SetLangTag(this, titleTag);
}

QVBoxLayout* TNamedFieldDialog::BuildFrame(int headerTag, bool withPages) {
    auto* root = new QVBoxLayout(this);
    root->addWidget(MakeHeader(this, headerTag));
    if (withPages) {
        // The page control is created only on request; Finish, AcceptClose and showEvent skip the
        // page switch when it is null.
        PageControl1 = new QTabWidget(this);
        PageControl1->setObjectName("PageControl1");
        root->addWidget(PageControl1);
    }
    return root;
}

QFormLayout* TNamedFieldDialog::BuildFieldSettings(QWidget* page, QVBoxLayout* pageLayout, bool withTextAfter) {
    QGroupBox* group = MakeGroup(page, "Feldeinstellungen", 231);
    auto* form = new QFormLayout(group);
    edtName = MakeEdit(group, "edtName");
    // Typed or pasted names are reduced to letters, the underscore and later digits.
    InstallNameFilter(edtName);
    AddRow(form, 220, edtName);
    edtBeschriftung = MakeEdit(group, "edtBeschriftung");
    AddRow(form, 130, WithHtmlButton(edtBeschriftung, "btOpenBeschriftung", services_.translator));
    if (withTextAfter) {
        edtTextNach = MakeEdit(group, "edtTextNach");
        AddRow(form, 235, WithHtmlButton(edtTextNach, "btHtmlTextNachFeld", services_.translator),
               "lblTextNach");
    }
    pageLayout->addWidget(group);
    return form;
}

QFormLayout* TNamedFieldDialog::BuildCheckGroup(QWidget* page, QVBoxLayout* pageLayout) {
    QGroupBox* group = MakeGroup(page, "GroupBox1", 232);
    auto* form = new QFormLayout(group);
    chkPflicht = MakeCheckBox(group, "chkPflicht", 233);
    form->addRow(chkPflicht);
    pageLayout->addWidget(group);
    return form;
}

void TNamedFieldDialog::AddMessageRows(QFormLayout* checkForm) {
    // The message rows go into the group that owns checkForm, after any checks the subclass has
    // added.
    QWidget* group = checkForm->parentWidget();
    edtMeldung = MakeEdit(group, "edtMeldung");
    AddRow(checkForm, 56, edtMeldung);
    checkForm->addRow(MakeHelpLabel(group, 234));
}

void TNamedFieldDialog::BuildCookie(QWidget* page, QVBoxLayout* pageLayout) {
    chkCookie = MakeCheckBox(page, "chkCookie", 247);
    pageLayout->addWidget(chkCookie);
    pageLayout->addWidget(MakeHelpLabel(page, 248));
}

void TNamedFieldDialog::Finish(QVBoxLayout* root, bool fixedSize) {
    root->addLayout(MakeOkCancel(this, "btOk", "Button1"));
    if (fixedSize) FixDialogSize(this);
    services_.translator.Register(this);
    if (PageControl1) PageControl1->setCurrentIndex(0);
}

void TNamedFieldDialog::LoadCommon(const TFormField& field) {
    // edtName, edtBeschriftung, chkPflicht and edtMeldung are used without null checks, so
    // BuildFieldSettings, BuildCheckGroup and AddMessageRows must have run first.
    edtName->setText(ToQt(field.Name));
    edtBeschriftung->setText(ToQt(field.Beschriftung));
    if (edtTextNach) edtTextNach->setText(ToQt(field.BeschriftungNach));
    chkPflicht->setChecked(field.Pflicht);
    edtMeldung->setText(ToQt(field.Meldung));
    if (chkCookie) chkCookie->setChecked(field.Cookie);
}

void TNamedFieldDialog::SaveCommon(TFormField& field) const {
    field.Name = FromQt(edtName->text());
    field.Beschriftung = FromQt(edtBeschriftung->text());
    if (edtTextNach) field.BeschriftungNach = FromQt(edtTextNach->text());
    field.Pflicht = chkPflicht->isChecked();
    field.Meldung = FromQt(edtMeldung->text());
    if (chkCookie) field.Cookie = chkCookie->isChecked();
}

void TNamedFieldDialog::ClearCommon() {
    edtName->clear();
    edtBeschriftung->clear();
    chkPflicht->setChecked(false);
    edtMeldung->clear();
    if (chkCookie) chkCookie->setChecked(false);
    // A cleared dialog edits a new field, so CheckNameFree treats any existing field with the same
    // name as a clash.
    feldNr = -1;
}

bool TNamedFieldDialog::AcceptClose() {
    // Switches to the first page, where the shown dialogs place the name edit, before a failing
    // check focuses that edit.
    if (PageControl1) PageControl1->setCurrentIndex(0);
    // Both checks run before their results are combined, so each can report its own message.
    const bool given = CheckNameGiven();
    const bool free = CheckNameFree();
    return given && free;
}

bool TNamedFieldDialog::CheckNameGiven() {
    if (!edtName->text().isEmpty()) return true;
    Inform("txtCalender0");
    edtName->setFocus();
    return false;
}

bool TNamedFieldDialog::CheckNameFree() {
    if (!ChecksDocumentNames() || !document_) return true;
    const int found = document_->GetFieldNr(FromQt(edtName->text()));
    // Finding the name at the field's own index means it kept its name, and -1 means the name is
    // unused.
    if (found == -1 || found == feldNr) return true;
    Inform("txtCalender1");
    edtName->setFocus();
    return false;
}

void TNamedFieldDialog::Inform(const char* key) { app::Inform(services_, this, Text(key)); }

QString TNamedFieldDialog::Text(const char* key) const { return services_.translator.Q(key); }

void TNamedFieldDialog::done(int result) {
    // Only OK runs the checks; Cancel and closing always close.
    if (result == Accepted && !AcceptClose()) return;
    QDialog::done(result);
}

void TNamedFieldDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (PageControl1) PageControl1->setCurrentIndex(0);
    // Focusing and selecting the name means typing replaces it at once.
    edtName->setFocus();
    edtName->selectAll();
}

}  // namespace valdrin::app
