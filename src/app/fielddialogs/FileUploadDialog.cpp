/*
 * Editor dialog for `TFileField`, laid out without tab pages. It holds the common field settings
 * with an added size edit and a check group with the message rows. Beyond the common part,
 * `ClearAll`, `LoadFromObject` and `SaveToObject` handle only `Groesse`, as text.
 */
#include "FileUploadDialog.h"

#include "Translator.h"
#include "fields/FileField.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace valdrin::app {

using qt::FromQt;
using qt::ToQt;

TfrmFileUpload::TfrmFileUpload(TDialogServices& services, QWidget* parent)
    : TNamedFieldDialog(services, parent, 258) {
    setObjectName("frmFileUpload");
    QVBoxLayout* root = BuildFrame(258, false);
    QFormLayout* fields = BuildFieldSettings(this, root, true);
    edtGroesse = MakeEdit(fields->parentWidget(), "edtGroesse");
    AddRow(fields, 84, edtGroesse);
    QFormLayout* checks = BuildCheckGroup(this, root);
    AddMessageRows(checks);
    root->addStretch();
    Finish(root, false);
    // Resizing to the size hint after `Finish` opens the dialog at its content's size.
    resize(sizeHint());
}

void TfrmFileUpload::ClearAll() {
    ClearCommon();
    // A new field starts with size 15. `edtTextNach` is not cleared here, so it keeps the last
    // field's text.
    edtGroesse->setText("15");
}

void TfrmFileUpload::LoadFromObject(const TFileField& field) {
    LoadCommon(field);
    edtGroesse->setText(ToQt(field.Groesse));
}

void TfrmFileUpload::SaveToObject(TFileField& field) const {
    SaveCommon(field);
    field.Groesse = FromQt(edtGroesse->text());
}

}  // namespace valdrin::app
