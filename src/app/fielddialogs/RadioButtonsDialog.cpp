/*
 * Builds and fills the radio-button group's editor. Page one holds the shared field settings with
 * the option list from AddOptionRows, plus the required and message group. Page two holds the
 * single-line box and the cookie box. ClearAll, loading and saving each handle the shared controls
 * through the base class, then the options text and the single-line flag.
 */
#include "RadioButtonsDialog.h"

#include "OptionRows.h"
#include "Translator.h"
#include "fields/RadioField.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace valdrin::app {

using qt::FromQt;
using qt::ToQt;

TfrmRadioButtons::TfrmRadioButtons(TDialogServices& services, QWidget* parent)
    : TNamedFieldDialog(services, parent, 45) {
    setObjectName("frmRadioButtons");
    QVBoxLayout* root = BuildFrame(45, true);

    QWidget* page1 = MakePage(PageControl1, "TabSheet1", 16);
    auto* page1Layout = new QVBoxLayout(page1);
    QFormLayout* fields = BuildFieldSettings(page1, page1Layout, true);
    edtFelder = AddOptionRows(fields);
    QFormLayout* checks = BuildCheckGroup(page1, page1Layout);
    AddMessageRows(checks);
    page1Layout->addStretch();

    QWidget* page2 = MakePage(PageControl1, "TabSheet2", 229);
    auto* page2Layout = new QVBoxLayout(page2);
    chkSingleLine = MakeCheckBox(page2, "chkSingleLine", 264);
    page2Layout->addWidget(chkSingleLine);
    BuildCookie(page2, page2Layout);
    page2Layout->addStretch();

    Finish(root, true);
}

void TfrmRadioButtons::ClearAll() {
    ClearCommon();
    edtTextNach->clear();
    // A new group starts with no options and the single-line box unchecked.
    edtFelder->clear();
    chkSingleLine->setChecked(false);
}

void TfrmRadioButtons::LoadFromObject(const TRadioField& field) {
    LoadCommon(field);
    edtFelder->setText(ToQt(field.Felder));
    chkSingleLine->setChecked(field.singleline);
}

void TfrmRadioButtons::SaveToObject(TRadioField& field) const {
    SaveCommon(field);
    field.Felder = FromQt(edtFelder->text());
    field.singleline = chkSingleLine->isChecked();
}

}  // namespace valdrin::app
