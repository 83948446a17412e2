/*
 * Builds and fills the multi-line field's editor on top of TNamedFieldDialog. The constructor lays
 * out two pages. The first holds the shared name and label group with the default value, height,
 * width and clear-default box, followed by the required and message group. The second holds the
 * character limit with its remaining-characters counter, then the cookie box. ClearAll,
 * LoadFromObject and SaveToObject each handle the shared controls through the base class first and
 * the dialog's own controls after, so loading and saving mirror each other field for field.
 */
#include "MehrzFieldDialog.h"

#include "Translator.h"
#include "fields/MehrzField.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace valdrin::app {

using qt::FromQt;
using qt::ToQt;

// The base helpers must run in this order. BuildFrame creates the PageControl1 that the pages go
// into, BuildCheckGroup supplies the form that AddMessageRows appends to, and Finish comes last so
// the translator registers the finished widget tree.
TfrmMehrzField::TfrmMehrzField(TDialogServices& services, QWidget* parent)
    : TNamedFieldDialog(services, parent, 41) {
    setObjectName("frmMehrzField");
    QVBoxLayout* root = BuildFrame(41, true);

    QWidget* page1 = MakePage(PageControl1, "TabSheet1", 16);
    auto* page1Layout = new QVBoxLayout(page1);
    QFormLayout* fields = BuildFieldSettings(page1, page1Layout, true);
    // The field settings form lives in a group box, so the extra edits are parented to that group
    // and sit with the name and label rows.
    QWidget* group = fields->parentWidget();
    edtVorgabewert = MakeEdit(group, "edtVorgabewert");
    AddRow(fields, 236, edtVorgabewert);
    edtHoehe = MakeEdit(group, "edtHoehe");
    AddRow(fields, 195, edtHoehe);
    edtBreite = MakeEdit(group, "edtBreite");
    AddRow(fields, 196, edtBreite);
    chkVorgabeLoeschen = MakeCheckBox(group, "chkVorgabeLoeschen", 237);
    fields->addRow(chkVorgabeLoeschen);
    QFormLayout* checks = BuildCheckGroup(page1, page1Layout);
    AddMessageRows(checks);
    page1Layout->addStretch();

    QWidget* page2 = MakePage(PageControl1, "TabSheet2", 229);
    auto* page2Layout = new QVBoxLayout(page2);
    QGroupBox* limit = MakeGroup(page2, "GroupBox2", 259);
    auto* limitForm = new QFormLayout(limit);
    edtMaxZeichen = MakeEdit(limit, "edtMaxZeichen");
    AddRow(limitForm, 260, edtMaxZeichen);
    limitForm->addRow(MakeHelpLabel(limit, 262));
    chkZeichenUebrig = MakeCheckBox(limit, "chkZeichenUebrig", 261);
    limitForm->addRow(chkZeichenUebrig);
    edtZeichenUebrig = MakeEdit(limit, "edtZeichenUebrig");
    AddRow(limitForm, 130, edtZeichenUebrig);
    page2Layout->addWidget(limit);
    BuildCookie(page2, page2Layout);
    page2Layout->addStretch();

    // The dialog is fixed in size, and the base class opens it on the first page.
    Finish(root, true);
}

void TfrmMehrzField::ClearAll() {
    // ClearCommon also sets feldNr to -1, which marks the dialog as editing a new field. It leaves
    // edtTextNach alone, so the next line clears it here.
    ClearCommon();
    edtTextNach->clear();
    edtVorgabewert->clear();
    edtMaxZeichen->clear();
    // A new field defaults to a height of 5 and a width of 40, and its counter text comes from the
    // translator key txtMultiline0.
    edtHoehe->setText("5");
    edtBreite->setText("40");
    chkZeichenUebrig->setChecked(false);
    chkVorgabeLoeschen->setChecked(false);
    edtZeichenUebrig->setText(Text("txtMultiline0"));
}

void TfrmMehrzField::LoadFromObject(const TMehrzField& field) {
    LoadCommon(field);
    edtVorgabewert->setText(ToQt(field.Vorgabewert));
    chkVorgabeLoeschen->setChecked(field.VorgabeLoeschen);
    edtHoehe->setText(ToQt(field.Hoehe));
    edtBreite->setText(ToQt(field.Breite));
    edtMaxZeichen->setText(ToQt(field.maxLaenge));
    chkZeichenUebrig->setChecked(field.zeichenAnzeige);
    edtZeichenUebrig->setText(ToQt(field.zeichenAnzeigeText));
}

void TfrmMehrzField::SaveToObject(TMehrzField& field) const {
    SaveCommon(field);
    field.Vorgabewert = FromQt(edtVorgabewert->text());
    field.VorgabeLoeschen = chkVorgabeLoeschen->isChecked();
    // Height, width and limit are stored as typed; nothing here checks that they are numbers.
    field.Hoehe = FromQt(edtHoehe->text());
    field.Breite = FromQt(edtBreite->text());
    field.maxLaenge = FromQt(edtMaxZeichen->text());
    field.zeichenAnzeige = chkZeichenUebrig->isChecked();
    field.zeichenAnzeigeText = FromQt(edtZeichenUebrig->text());
}

}  // namespace valdrin::app
