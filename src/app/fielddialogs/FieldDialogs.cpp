/*
 * Implements `TFieldEditing` for the main window's add and edit commands. `AddField` picks a
 * dialog from a type-name string; `EditField` picks one by `dynamic_cast` on the field at the
 * given index. Eight dialogs are built once without a parent and reused, while the checkbox-list
 * and date dialogs are built on the stack for each call. `AddWith` and `EditWith` share one path:
 * centre on the caller, load when editing, run `exec`, and write back only on OK. A cancelled
 * dialog therefore leaves the document unchanged. Before running, dialogs receive the document
 * through `SetDocument` and, when editing, the field's position through `feldNr`.
 */
#include "FieldDialogs.h"

#include "CalenderDialog.h"
#include "CheckBoxDialog.h"
#include "CheckBoxListDialog.h"
#include "EinzFieldDialog.h"
#include "FileUploadDialog.h"
#include "ListBoxDialog.h"
#include "MehrzFieldDialog.h"
#include "PassFieldDialog.h"
#include "RadioButtonsDialog.h"
#include "ZwTextDialog.h"
#include "fields/CalField.h"
#include "fields/CheckBoxField.h"
#include "fields/CheckBoxList.h"
#include "fields/DropDownField.h"
#include "fields/EinzField.h"
#include "fields/FileField.h"
#include "fields/MehrzField.h"
#include "fields/PassField.h"
#include "fields/RadioField.h"
#include "fields/ZwField.h"

namespace valdrin::app {

namespace {

// Shows a reused dialog for a new field: on OK a field of type F is filled
// from it and appended.
// The reused dialogs outlive any window, so they have no parent: they are
// centred on the calling window each time instead.
void CentreOn(QDialog& dialog, QWidget* parent) {
    // Only parentless dialogs are moved; with no calling window, the dialog keeps its last
    // position.
    if (!parent || dialog.parentWidget()) return;
    // Adjusting the size first makes `rect()` match the size about to be shown, so the centre is
    // not computed from a stale size.
    dialog.adjustSize();
    // For example, if the caller's frame centre is (500,400) and the dialog's rect centre is
    // (150,100), the dialog's top-left goes to (350,300).
    dialog.move(parent->window()->frameGeometry().center() - dialog.rect().center());
}

template <typename F, typename D>
bool AddWith(D& dialog, TFormDocument& doc, QWidget* parent) {
    // Clearing the dialog and handing it the document are left to the callers, which do both
    // before this call.
    CentreOn(dialog, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    // The field is created only after OK, filled from the dialog and appended, so a new field
    // always lands at the end of `ListField`.
    auto field = std::make_unique<F>();
    dialog.SaveToObject(*field);
    doc.ListField.push_back(std::move(field));
    return true;
}

// Shows a dialog loaded with `field`; on OK the dialog's values go back into it.
template <typename F, typename D>
bool EditWith(D& dialog, F& field, QWidget* parent) {
    CentreOn(dialog, parent);
    // Loading happens after centring and before `exec`, so the dialog opens already showing the
    // field's values.
    dialog.LoadFromObject(field);
    if (dialog.exec() != QDialog::Accepted) return false;
    dialog.SaveToObject(field);
    return true;
}

template <typename D>
void Prepare(D& dialog, TFormDocument& doc, int index) {
    dialog.SetDocument(&doc);
    dialog.feldNr = index;
}

}  // namespace

// `services_` is declared before the dialog pointers, so it is initialised before each dialog is
// constructed with it.
TFieldDialogs::TFieldDialogs(qt::TTranslator& translator, TUserDialogs& dialogs)
    : services_{translator, dialogs},
      frmEinzField_(std::make_unique<TfrmEinzField>(services_, nullptr)),
      frmMehrzField_(std::make_unique<TfrmMehrzField>(services_, nullptr)),
      frmListBox_(std::make_unique<TfrmListBox>(services_, nullptr)),
      frmCheckBox_(std::make_unique<TfrmCheckBox>(services_, nullptr)),
      frmZwText_(std::make_unique<TfrmZwText>(services_, nullptr)),
      frmRadioButtons_(std::make_unique<TfrmRadioButtons>(services_, nullptr)),
      frmPassField_(std::make_unique<TfrmPassField>(services_, nullptr)),
      frmFileUpload_(std::make_unique<TfrmFileUpload>(services_, nullptr)) {}

// The destructor is defined here, where the dialog types are complete, because `unique_ptr` needs
// the full type to delete them.
TFieldDialogs::~TFieldDialogs() = default;

// Type names must match exactly. An unknown name returns false and adds nothing.
bool TFieldDialogs::AddField(const std::string& typ, TFormDocument& doc, QWidget* parent) {
    if (typ == "TEinzField") {
        frmEinzField_->ClearAll();
        frmEinzField_->SetDocument(&doc);
        return AddWith<TEinzField>(*frmEinzField_, doc, parent);
    }
    if (typ == "TPassField") {
        frmPassField_->ClearAll();
        frmPassField_->SetDocument(&doc);
        return AddWith<TPassField>(*frmPassField_, doc, parent);
    }
    if (typ == "TMehrzField") {
        frmMehrzField_->ClearAll();
        frmMehrzField_->SetDocument(&doc);
        return AddWith<TMehrzField>(*frmMehrzField_, doc, parent);
    }
    if (typ == "TDropDownField") {
        frmListBox_->ClearAll();
        frmListBox_->SetDocument(&doc);
        return AddWith<TDropDownField>(*frmListBox_, doc, parent);
    }
    if (typ == "TCheckBoxField") {
        frmCheckBox_->ClearAll();
        frmCheckBox_->SetDocument(&doc);
        return AddWith<TCheckBoxField>(*frmCheckBox_, doc, parent);
    }
    if (typ == "TZwField") {
        // The in-between text dialog gets no document, unlike the other reused dialogs.
        frmZwText_->ClearAll();
        return AddWith<TZwField>(*frmZwText_, doc, parent);
    }
    if (typ == "TRadioField") {
        frmRadioButtons_->ClearAll();
        frmRadioButtons_->SetDocument(&doc);
        return AddWith<TRadioField>(*frmRadioButtons_, doc, parent);
    }
    if (typ == "TFileField") {
        frmFileUpload_->ClearAll();
        frmFileUpload_->SetDocument(&doc);
        return AddWith<TFileField>(*frmFileUpload_, doc, parent);
    }
    if (typ == "TCheckBoxList") {
        // The list dialog lives only for this call and uses the reused checkbox dialog to edit its
        // items.
        TfrmCheckBoxList dialog(services_, *frmCheckBox_, parent);
        dialog.SetDocument(&doc);
        return AddWith<TCheckBoxList>(dialog, doc, parent);
    }
    if (typ == "TCalField") {
        // The date dialog takes the document in its constructor rather than through `SetDocument`.
        TfrmCalender dialog(services_, doc, parent);
        return AddWith<TCalField>(dialog, doc, parent);
    }
    return false;
}

bool TFieldDialogs::EditField(int index, TFormDocument& doc, QWidget* parent) {
    // An index outside `ListField` returns false without showing any dialog.
    if (index < 0 || index >= static_cast<int>(doc.ListField.size())) return false;
    TFormField* field = doc.ListField[index].get();
    // A date field is a single-line field too: test for it first.
    if (auto* f = dynamic_cast<TCalField*>(field)) {
        TfrmCalender dialog(services_, doc, parent);
        Prepare(dialog, doc, index);
        return EditWith(dialog, *f, parent);
    }
    if (auto* f = dynamic_cast<TEinzField*>(field)) {
        Prepare(*frmEinzField_, doc, index);
        return EditWith(*frmEinzField_, *f, parent);
    }
    if (auto* f = dynamic_cast<TMehrzField*>(field)) {
        Prepare(*frmMehrzField_, doc, index);
        return EditWith(*frmMehrzField_, *f, parent);
    }
    if (auto* f = dynamic_cast<TDropDownField*>(field)) {
        Prepare(*frmListBox_, doc, index);
        return EditWith(*frmListBox_, *f, parent);
    }
    if (auto* f = dynamic_cast<TCheckBoxField*>(field)) {
        // Only the checkbox dialog is cleared before loading. The other reused dialogs rely on
        // `LoadFromObject` to overwrite their controls.
        frmCheckBox_->ClearAll();
        Prepare(*frmCheckBox_, doc, index);
        return EditWith(*frmCheckBox_, *f, parent);
    }
    // The in-between text field is edited without `Prepare`, so its dialog gets neither the
    // document nor the index.
    if (auto* f = dynamic_cast<TZwField*>(field)) return EditWith(*frmZwText_, *f, parent);
    if (auto* f = dynamic_cast<TRadioField*>(field)) {
        Prepare(*frmRadioButtons_, doc, index);
        return EditWith(*frmRadioButtons_, *f, parent);
    }
    if (auto* f = dynamic_cast<TPassField*>(field)) {
        Prepare(*frmPassField_, doc, index);
        return EditWith(*frmPassField_, *f, parent);
    }
    if (auto* f = dynamic_cast<TFileField*>(field)) {
        Prepare(*frmFileUpload_, doc, index);
        return EditWith(*frmFileUpload_, *f, parent);
    }
    if (auto* f = dynamic_cast<TCheckBoxList*>(field)) {
        TfrmCheckBoxList dialog(services_, *frmCheckBox_, parent);
        Prepare(dialog, doc, index);
        return EditWith(dialog, *f, parent);
    }
    // A field of any type not matched above is left alone and false is returned.
    return false;
}

}  // namespace valdrin::app
