/*
 * Builds and fills the password field's editor. A single page holds the shared name, label and
 * text-after group with the default value, size, length and clear-default box, followed by the
 * required and message group. Loading and saving pass the shared attributes through the base class
 * and map edtLaenge to maxLaenge.
 */
#include "PassFieldDialog.h"

#include "Translator.h"
#include "fields/PassField.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace valdrin::app {

using qt::FromQt;
using qt::ToQt;

TfrmPassField::TfrmPassField(TDialogServices& services, QWidget* parent) : TNamedFieldDialog(services, parent, 40) {
    setObjectName("frmPassField");
    QVBoxLayout* root = BuildFrame(40, true);

    QWidget* page1 = MakePage(PageControl1, "TabSheet1", 16);
    auto* page1Layout = new QVBoxLayout(page1);
    QFormLayout* fields = BuildFieldSettings(page1, page1Layout, true);
    QWidget* group = fields->parentWidget();
    edtVorgabewert = MakeEdit(group, "edtVorgabewert");
    AddRow(fields, 236, edtVorgabewert);
    edtGroesse = MakeEdit(group, "edtGroesse");
    AddRow(fields, 84, edtGroesse);
    edtLaenge = MakeEdit(group, "edtLaenge");
    AddRow(fields, 263, edtLaenge);
    chkVorgabeLoeschen = MakeCheckBox(group, "chkVorgabeLoeschen", 237);
    fields->addRow(chkVorgabeLoeschen);
    QFormLayout* checks = BuildCheckGroup(page1, page1Layout);
    AddMessageRows(checks);
    page1Layout->addStretch();

    // The dialog is not fixed in size; it starts at its size hint instead.
    Finish(root, false);
    resize(sizeHint());
}

void TfrmPassField::ClearAll() {
    // No cookie box is built, so the base class skips the cookie when clearing, loading and
    // saving.
    ClearCommon();
    edtTextNach->clear();
    edtVorgabewert->clear();
    // A new field defaults to a size of 15 and a length of 100.
    edtGroesse->setText("15");
    edtLaenge->setText("100");
    chkVorgabeLoeschen->setChecked(false);
}

void TfrmPassField::LoadFromObject(const TPassField& field) {
    LoadCommon(field);
    edtVorgabewert->setText(ToQt(field.Vorgabewert));
    edtGroesse->setText(ToQt(field.Groesse));
    edtLaenge->setText(ToQt(field.maxLaenge));
    chkVorgabeLoeschen->setChecked(field.VorgabeLoeschen);
}

void TfrmPassField::SaveToObject(TPassField& field) const {
    SaveCommon(field);
    field.Vorgabewert = FromQt(edtVorgabewert->text());
    field.Groesse = FromQt(edtGroesse->text());
    field.maxLaenge = FromQt(edtLaenge->text());
    field.VorgabeLoeschen = chkVorgabeLoeschen->isChecked();
}

}  // namespace valdrin::app
