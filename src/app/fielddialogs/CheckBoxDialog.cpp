/*
 * Builds the checkbox field's editor on the shared named-field frame: a field page with a default
 * value, a help label and the check rows, plus a cookie page. The same dialog also edits items of
 * a checkbox list. The list dialog switches it into list mode with callFromCheckBoxList and
 * ShowTextAfter and restores it afterwards, and ClearAll resets it to standalone use.
 */
#include "CheckBoxDialog.h"

#include "Translator.h"
#include "fields/CheckBoxField.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace valdrin::app {

using qt::FromQt;
using qt::ToQt;

TfrmCheckBox::TfrmCheckBox(TDialogServices& services, QWidget* parent) : TNamedFieldDialog(services, parent, 249) {
    setObjectName("frmCheckBox");
    QVBoxLayout* root = BuildFrame(249, true);

    QWidget* page1 = MakePage(PageControl1, "TabSheet1", 16);
    auto* page1Layout = new QVBoxLayout(page1);
    QFormLayout* fields = BuildFieldSettings(page1, page1Layout, true);
    QWidget* group = fields->parentWidget();
    edtVorgabewert = MakeEdit(group, "edtVorgabewert");
    AddRow(fields, 236, edtVorgabewert);
    fields->addRow(MakeHelpLabel(group, 274, "Label1"));
    QFormLayout* checks = BuildCheckGroup(page1, page1Layout);
    AddMessageRows(checks);
    page1Layout->addStretch();

    QWidget* page2 = MakePage(PageControl1, "TabSheet2", 229);
    auto* page2Layout = new QVBoxLayout(page2);
    BuildCookie(page2, page2Layout);
    page2Layout->addStretch();

    Finish(root, true);
}

// Resets the common controls and the text after the field, and puts the translated default text
// into the default value. It also leaves list mode, so ChecksDocumentNames returns true again.
void TfrmCheckBox::ClearAll() {
    ClearCommon();
    edtTextNach->clear();
    edtVorgabewert->setText(Text("txtCheckbox3"));
    callFromCheckBoxList = false;
}

// The default value is the only setting beyond the common ones.
void TfrmCheckBox::LoadFromObject(const TCheckBoxField& field) {
    LoadCommon(field);
    edtVorgabewert->setText(ToQt(field.Vorgabewert));
}

void TfrmCheckBox::SaveToObject(TCheckBoxField& field) const {
    SaveCommon(field);
    field.Vorgabewert = FromQt(edtVorgabewert->text());
}

// Hiding the parent hides the edit and its button together. The label is found by object name, so
// it must keep the name lblTextNach.
void TfrmCheckBox::ShowTextAfter(bool visible) {
    // The edit sits in one row with its "..." button.
    edtTextNach->parentWidget()->setVisible(visible);
    findChild<QLabel*>("lblTextNach")->setVisible(visible);
}

}  // namespace valdrin::app
