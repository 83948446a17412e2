/*
 * Editor dialog for `TEinzField`. The constructor builds two tab pages from the
 * `TNamedFieldDialog` helpers: field settings plus a check group on the first, cookie settings on
 * the second. It also ties the check-kind combo to the visibility of the minimum-length edit.
 * `LoadFromObject` and `SaveToObject` run the common part first, then copy this field's values
 * between controls and field. `ClearAll` resets only the field settings, so the check kind and
 * minimum length carry over to the next new field. `AcceptClose` adds one refusal, for an empty
 * minimum length, on top of the base class's checks.
 */
#include "EinzFieldDialog.h"

#include "Translator.h"
#include "fields/EinzField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

namespace valdrin::app {

using qt::FromQt;
using qt::ToQt;

namespace {

// This is the index of "Mindestlänge" in the combo's items and must stay in step with the order
// passed to `addItems`.
constexpr int kMinimumLengthKind = 3;

}  // namespace

TfrmEinzField::TfrmEinzField(TDialogServices& services, QWidget* parent) : TNamedFieldDialog(services, parent, 39) {
    setObjectName("frmEinzField");
    QVBoxLayout* root = BuildFrame(39, true);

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
    QWidget* checkGroup = checks->parentWidget();
    cboCheckType = new QComboBox(checkGroup);
    cboCheckType->setObjectName("cboCheckType");
    qt::SetLangTag(cboCheckType, 267);
    // The item order is the stored value: `SaveToObject` writes the current index into
    // `PflichtFeldTyp`, so reordering these changes the meaning of saved fields.
    cboCheckType->addItems({"Eingabe", "E-Mail", "Zahl", "Mindestlänge"});
    // Index -1 shows no kind; saved as such, it stores -1.
    cboCheckType->setCurrentIndex(-1);
    AddRow(checks, 266, cboCheckType);
    edtMindestLaenge = MakeEdit(checkGroup, "edtMindestLaenge");
    // Length 3 and the digit-only pattern confine the value to 0 through 999. The pattern also
    // accepts an empty text, which is why `AcceptClose` checks for it.
    edtMindestLaenge->setMaxLength(3);
    edtMindestLaenge->setValidator(
        new QRegularExpressionValidator(QRegularExpression("[0-9]{0,3}"), edtMindestLaenge));
    edtMindestLaenge->setText("0");
    AddRow(checks, 265, edtMindestLaenge, "lblMindestLaenge");
    // `AddRow` gives the label the name "lblMindestLaenge" under the check group but does not
    // return it, so it is looked up by that name.
    lblMindestLaenge = checkGroup->findChild<QLabel*>("lblMindestLaenge");
    AddMessageRows(checks);
    page1Layout->addStretch();

    QWidget* page2 = MakePage(PageControl1, "TabSheet2", 229);
    auto* page2Layout = new QVBoxLayout(page2);
    BuildCookie(page2, page2Layout);
    page2Layout->addStretch();

    connect(cboCheckType, &QComboBox::currentIndexChanged, this, [this] { cboCheckTypeSelect(); });
    // Calling it once here sets the starting visibility: with index -1 the minimum-length edit and
    // label start hidden.
    cboCheckTypeSelect();
    Finish(root, true);
}

void TfrmEinzField::cboCheckTypeSelect() {
    const bool visible = cboCheckType->currentIndex() == kMinimumLengthKind;
    // A hidden minimum length cannot be corrected by the user, so it never stays empty.
    if (!visible && edtMindestLaenge->text().isEmpty()) edtMindestLaenge->setText("0");
    edtMindestLaenge->setVisible(visible);
    lblMindestLaenge->setVisible(visible);
}

void TfrmEinzField::ClearAll() {
    ClearCommon();
    // `edtTextNach` is cleared here explicitly. The file-upload dialog does not clear it and so
    // keeps the last text.
    edtTextNach->clear();
    edtVorgabewert->clear();
    // A new field starts with size 15 and length 100, both held as text.
    edtGroesse->setText("15");
    edtLaenge->setText("100");
    chkVorgabeLoeschen->setChecked(false);
}

void TfrmEinzField::LoadFromObject(const TEinzField& field) {
    LoadCommon(field);
    edtVorgabewert->setText(ToQt(field.Vorgabewert));
    edtGroesse->setText(ToQt(field.Groesse));
    edtLaenge->setText(ToQt(field.maxLaenge));
    chkVorgabeLoeschen->setChecked(field.VorgabeLoeschen);
    // A stored kind outside the items, e.g. 7 against four items, shows no selection. Saving then
    // writes -1 in its place.
    const bool known = field.PflichtFeldTyp >= 0 && field.PflichtFeldTyp < cboCheckType->count();
    cboCheckType->setCurrentIndex(known ? field.PflichtFeldTyp : -1);
    // The stored minimum length is loaded whatever the kind; the call below then decides whether
    // it is shown.
    edtMindestLaenge->setText(QString::number(field.MinPflichtLaenge));
    cboCheckTypeSelect();
}

void TfrmEinzField::SaveToObject(TEinzField& field) const {
    SaveCommon(field);
    field.Vorgabewert = FromQt(edtVorgabewert->text());
    field.Groesse = FromQt(edtGroesse->text());
    field.maxLaenge = FromQt(edtLaenge->text());
    field.VorgabeLoeschen = chkVorgabeLoeschen->isChecked();
    field.PflichtFeldTyp = cboCheckType->currentIndex();
    // The text holds at most three digits, so `toInt` gives 0 through 999. `AcceptClose` blocks
    // the empty case before saving.
    field.MinPflichtLaenge = edtMindestLaenge->text().toInt();
}

bool TfrmEinzField::AcceptClose() {
    // The base checks run first either way, and their result is returned when the minimum length
    // is filled in. Because `cboCheckTypeSelect` refills a hidden empty edit with "0", an empty
    // edit can only occur while it is shown, so the focus call below can reach it.
    const bool accepted = TNamedFieldDialog::AcceptClose();
    // An empty minimum length has no value to store: say so rather than
    // dropping it or the other values.
    if (!edtMindestLaenge->text().isEmpty()) return accepted;
    Inform("txtEinzField0");
    edtMindestLaenge->setFocus();
    return false;
}

}  // namespace valdrin::app
