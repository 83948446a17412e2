/*
 * Editor dialog for `TDropDownField`, laid out like the single-line field's dialog. The first page
 * holds the field settings with the option rows, a size edit, a help note and the check group; the
 * second page holds the cookie settings. Beyond the common part, `LoadFromObject` and
 * `SaveToObject` copy `Felder` and `Groesse` as text.
 */
#include "ListBoxDialog.h"

#include "OptionRows.h"
#include "Translator.h"
#include "fields/DropDownField.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace valdrin::app {

using qt::FromQt;
using qt::ToQt;

TfrmListBox::TfrmListBox(TDialogServices& services, QWidget* parent) : TNamedFieldDialog(services, parent, 254) {
    setObjectName("frmListBox");
    QVBoxLayout* root = BuildFrame(254, true);

    QWidget* page1 = MakePage(PageControl1, "TabSheet1", 16);
    auto* page1Layout = new QVBoxLayout(page1);
    QFormLayout* fields = BuildFieldSettings(page1, page1Layout, true);
    // `AddOptionRows` adds its rows to the settings form and returns the edit that loading and
    // saving use for `Felder`.
    edtFelder = AddOptionRows(fields);
    QWidget* group = fields->parentWidget();
    edtGroesse = MakeEdit(group, "edtGroesse");
    AddRow(fields, 84, edtGroesse);
    fields->addRow(MakeHelpLabel(group, 256));
    QFormLayout* checks = BuildCheckGroup(page1, page1Layout);
    AddMessageRows(checks);
    page1Layout->addStretch();

    QWidget* page2 = MakePage(PageControl1, "TabSheet2", 229);
    auto* page2Layout = new QVBoxLayout(page2);
    BuildCookie(page2, page2Layout);
    page2Layout->addStretch();

    Finish(root, true);
}

void TfrmListBox::ClearAll() {
    ClearCommon();
    edtTextNach->clear();
    edtFelder->clear();
    // A new field starts with size 5, held as text.
    edtGroesse->setText("5");
}

void TfrmListBox::LoadFromObject(const TDropDownField& field) {
    LoadCommon(field);
    edtFelder->setText(ToQt(field.Felder));
    edtGroesse->setText(ToQt(field.Groesse));
}

void TfrmListBox::SaveToObject(TDropDownField& field) const {
    SaveCommon(field);
    field.Felder = FromQt(edtFelder->text());
    field.Groesse = FromQt(edtGroesse->text());
}

}  // namespace valdrin::app
