/*
 * TCssPage builds two side-by-side groups, one for buttons and one for form fields, and each group
 * has a "Standarddesign?" box. Each design panel is shown only while its box is unchecked, through
 * HideWhileStandard. The colour rows come from the inherited MakeColorRow. The print caption edit
 * is tied to its check box through UpdatePrintVisibility, which reads the two members kept for
 * that purpose.
 */
#include "SettingsPages.h"

#include "common/Controls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace valdrin::app {

namespace {

// A spin with its unit combo box beside it.
QWidget* SizeWithUnit(const char* spinName, int initial, const char* unitName) {
    // The spin comes first, then the unit combo, and the stretch keeps both at their natural width
    // on the left.
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(MakeSpin(spinName, initial));
    layout->addWidget(MakeCombo(unitName, true, UnitList()));
    layout->addStretch();
    return row;
}

// The label goes in column 0 and the control in column 1 of `row`. Then `row` is advanced, so
// successive calls stack downward, for example rows 0, 1, 2, 3 for the four button settings.
void AddRow(QGridLayout* grid, int& row, int tag, const QString& german, QWidget* control) {
    grid->addWidget(MakeLabel(tag, german), row, 0);
    grid->addWidget(control, row++, 1);
}

// Shows `panel` exactly while the "Standarddesign?" box is unchecked.
void HideWhileStandard(QCheckBox* standard, QWidget* panel) {
    // Set once for the present state, because toggled fires only on later changes.
    panel->setVisible(!standard->isChecked());
    // The panel is the connection context, so the connection ends when the panel is destroyed.
    QObject::connect(standard, &QCheckBox::toggled, panel, [panel](bool checked) { panel->setVisible(!checked); });
}

}  // namespace

TCssPage::TCssPage(QWidget* parent) : TColorPage(parent) {
    auto* page = new QVBoxLayout(this);
    page->addWidget(MakeHeading(111, "CSS Einstellungen"));
    auto* columns = new QHBoxLayout;

    auto* buttons = MakeGroup(96, "Einstellungen Button");
    auto* buttonsLayout = new QVBoxLayout(buttons);
    auto* standardButton = MakeCheck("cboStandardButton", 97, "Standarddesign?", true);
    buttonsLayout->addWidget(standardButton);
    // The button settings sit on their own panel so that one setVisible call hides or shows the
    // whole grid.
    auto* buttonDesign = new QWidget;
    buttonDesign->setObjectName("pnlButtonDesign");
    auto* buttonGrid = new QGridLayout(buttonDesign);
    buttonGrid->setContentsMargins(0, 0, 0, 0);
    int row = 0;
    // The initial colours are hex strings without '#'. MakeColorRow passes them to the edit, and
    // the pair sets the button from them.
    AddRow(buttonGrid, row, 88, "Hintergrund:", MakeColorRow("edtHintergrundButton", "cboColorHGButton", "a0a0a4"));
    AddRow(buttonGrid, row, 98, "Farbe:", MakeColorRow("edtFarbeButton", "cboButtonColor", "000000"));
    AddRow(buttonGrid, row, 99, "Rahmen:", MakeCombo("cboRahmenButton", true, BorderStyles(), 2));
    AddRow(buttonGrid, row, 100, "Stärke:", SizeWithUnit("edtStaerkeButton", 1, "cboStaerkeRahmen"));
    buttonsLayout->addWidget(buttonDesign);
    HideWhileStandard(standardButton, buttonDesign);

    auto* captions = MakeGroup(101, "Button Beschriftungen");
    auto* captionGrid = new QGridLayout(captions);
    captionGrid->addWidget(MakeLabel(102, "Senden:"), 0, 0);
    captionGrid->addWidget(MakeEdit("edtSendenButton", "Absenden"), 0, 2);
    // The reset row has the layout label, check, edit in columns 0, 1, 2. The "Senden:" row leaves
    // column 1 empty because it has no check box.
    auto* resetCheck = MakeCheck("chkResetButton", 0, QString(), true);
    captionGrid->addWidget(MakeLabel(103, "Zurücksetzen:"), 1, 0);
    captionGrid->addWidget(resetCheck, 1, 1);
    captionGrid->addWidget(MakeEdit("edtCancelButton", "Zurücksetzen"), 1, 2);
    // Kept as a member because UpdatePrintVisibility reads it after construction.
    chkPrintButton_ = MakeCheck("chkPrintButton", 0, QString());
    edtPrint_ = MakeEdit("edtPrint", "Drucken");
    captionGrid->addWidget(MakeLabel(104, "Drucken:"), 2, 0);
    captionGrid->addWidget(chkPrintButton_, 2, 1);
    captionGrid->addWidget(edtPrint_, 2, 2);
    // Column 2 takes the spare width, so the caption edits widen while labels and checks stay
    // narrow.
    captionGrid->setColumnStretch(2, 1);
    buttonsLayout->addWidget(captions);
    buttonsLayout->addStretch();
    // Run once before the connections, so edtPrint_ already matches the initial state of its box.
    UpdatePrintVisibility();
    connect(chkPrintButton_, &QCheckBox::toggled, this, &TCssPage::UpdatePrintVisibility);
    connect(resetCheck, &QCheckBox::toggled, this, &TCssPage::UpdatePrintVisibility);
    // Both groups get stretch 1, so the two columns share the width equally.
    columns->addWidget(buttons, 1);

    auto* fields = MakeGroup(110, "Einstellungen Formularfeld");
    auto* fieldsLayout = new QVBoxLayout(fields);
    auto* standardField = MakeCheck("cboStandardFeld", 97, "Standarddesign?", true);
    fieldsLayout->addWidget(standardField);
    auto* fieldDesign = new QWidget;
    fieldDesign->setObjectName("pnlFieldDesign");
    auto* fieldLayout = new QVBoxLayout(fieldDesign);
    fieldLayout->setContentsMargins(0, 0, 0, 0);
    // This grid has no widget of its own. It is added to fieldDesign's layout below, so it is
    // hidden together with the panel.
    auto* fieldGrid = new QGridLayout;
    // The same counter is reused, and it is reset for each new grid.
    row = 0;
    AddRow(fieldGrid, row, 88, "Hintergrund:", MakeColorRow("edtHGFormField", "cboHGFormField", "a0a0a4"));
    AddRow(fieldGrid, row, 98, "Farbe:", MakeColorRow("edtColorFormField", "cboColorFormField", "000000"));
    AddRow(fieldGrid, row, 99, "Rahmen:", MakeCombo("edtRahmenFormField", true, BorderStyles(), 2));
    AddRow(fieldGrid, row, 100, "Stärke:", SizeWithUnit("edtStaerkeFormField", 1, "cboRahmenFormField"));
    fieldLayout->addLayout(fieldGrid);
    // The font group sits inside fieldDesign, so it is hidden too while the standard design is
    // checked.
    auto* font = MakeGroup(108, "Schrifteinstellungen");
    auto* fontGrid = new QGridLayout(font);
    row = 0;
    AddRow(fontGrid, row, 109, "Schriftart:", MakeCombo("cboFontFormField", true, FontList()));
    AddRow(fontGrid, row, 84, "Grösse:", SizeWithUnit("edtSizeFormField", 12, "cboSchriftFormEinheit"));
    AddRow(fontGrid, row, 188, "Schriftfarbe:",
           MakeColorRow("edtFontColorFormField", "colorButtonFormField", "000000"));
    fontGrid->setColumnStretch(1, 1);
    fieldLayout->addWidget(font);
    fieldsLayout->addWidget(fieldDesign);
    fieldsLayout->addStretch();
    HideWhileStandard(standardField, fieldDesign);
    columns->addWidget(fields, 1);

    page->addLayout(columns, 1);
}

// Only the edit follows chkPrintButton_; the "Drucken:" label and the check box itself stay
// visible.
void TCssPage::UpdatePrintVisibility() { edtPrint_->setVisible(chkPrintButton_->isChecked()); }

}  // namespace valdrin::app
