/*
 * Builds the pop-up link dialog. One group holds the shared content rows, the size boxes and the
 * decoration check boxes. A second group holds an own screen position, whose distance boxes are
 * enabled only while its check box is ticked. Every control gets an object name and a language
 * number, and the window registers with the translator last. Link() copies every field into a
 * TPopUpLink when asked, and Snippet passes that to BuildPopUpSnippet.
 */
#include "PopUpLink.h"

#include "Translator.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace valdrin::htmledit {

namespace {

// A plain line edit that starts with `value`. Link() reads its text unchanged.
QLineEdit* NumberBox(const char* name, const QString& value) {
    auto* edit = new QLineEdit(value);
    edit->setObjectName(QLatin1String(name));
    return edit;
}

// The label and the box share one form row. The buddy lets the label's mnemonic move focus to the
// box.
void AddNumberRow(QFormLayout* form, const char* labelName, const QString& caption, int tag, QLineEdit* edit) {
    auto* label = new QLabel(caption);
    label->setObjectName(QLatin1String(labelName));
    label->setBuddy(edit);
    qt::SetLangTag(label, tag);
    form->addRow(label, edit);
}

// A check box fills a form row of its own, with its caption as its text, so it needs no separate
// label.
QCheckBox* Flag(const char* name, const QString& caption, int tag, QFormLayout* form) {
    auto* check = new QCheckBox(caption);
    check->setObjectName(QLatin1String(name));
    qt::SetLangTag(check, tag);
    form->addRow(check);
    return check;
}

}  // namespace

TfrmPopUpLink::TfrmPopUpLink(qt::TTranslator& translator, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      edtHoehe_(NumberBox("edtHoehe", QStringLiteral("400"))),
      edtBreite_(NumberBox("edtBreite", QStringLiteral("500"))),
      edtTop_(NumberBox("edtTop", QStringLiteral("100"))),
      edtLeft_(NumberBox("edtLeft", QStringLiteral("100"))) {
    setObjectName(QStringLiteral("frmPopUpLink"));
    setWindowTitle(QStringLiteral("PopUp-Link einfügen"));
    qt::SetLangTag(this, 2840);

    auto* group = new QGroupBox(QStringLiteral("PopUP-Link einfügen"));
    group->setObjectName(QStringLiteral("gbPopUp"));
    qt::SetLangTag(group, 2841);
    auto* form = new QFormLayout(group);
    // The shared rows take rows 0 to 2 (address, kind, link text), and the size rows and check
    // boxes follow them.
    rows_ = std::make_unique<TLinkContentRows>(form, translator);
    AddNumberRow(form, "lblHoehe", QStringLiteral("Höhe:"), 2842, edtHoehe_);
    AddNumberRow(form, "lblBreite", QStringLiteral("Breite:"), 2843, edtBreite_);
    chkShowMenuBar_ = Flag("chkShowMenuBar", QStringLiteral("Menüzeile anzeigen"), 2844, form);
    chkTastaturBefehle_ = Flag("chkTastaturBefehle", QStringLiteral("Tastaturbefehle aktivieren"), 2845, form);
    chkAdresszeile_ = Flag("chkAdresszeile", QStringLiteral("Adresszeile anzeigen"), 2846, form);
    chkFenstergroesse_ = Flag("chkFenstergroesse", QStringLiteral("Fenstergröße veränderbar"), 2847, form);
    chkStatusBar_ = Flag("chkStatusBar", QStringLiteral("Statuszeile anzeigen"), 2848, form);

    auto* position = new QGroupBox(QStringLiteral("Position des PopUps"));
    position->setObjectName(QStringLiteral("gbPosition"));
    qt::SetLangTag(position, 2849);
    auto* positionForm = new QFormLayout(position);
    chkSetPosition_ = Flag("chkSetPosition", QStringLiteral("eigene Position setzen"), 2850, positionForm);
    AddNumberRow(positionForm, "lblTop", QStringLiteral("Abstand oberer Bildschirmrand:"), 2851, edtTop_);
    AddNumberRow(positionForm, "lblLeft", QStringLiteral("Abstand linker Bildschirmrand:"), 2852, edtLeft_);
    // The distances only count with an own position.
    for (QLineEdit* edit : {edtTop_, edtLeft_}) {
        // Each distance box starts disabled to match the unchecked box. After that, toggled passes
        // every change on to setEnabled.
        edit->setEnabled(false);
        connect(chkSetPosition_, &QCheckBox::toggled, edit, &QWidget::setEnabled);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(position);
    AddDialogButtons(this, layout);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    translator.Register(this);
}

TfrmPopUpLink::~TfrmPopUpLink() = default;

// Left and top are copied even without an own position. BuildPopUpSnippet leaves them out in that
// case.
TPopUpLink TfrmPopUpLink::Link() const {
    TPopUpLink link;
    link.url = rows_->Url();
    link.content = rows_->Content();
    link.width = edtBreite_->text();
    link.height = edtHoehe_->text();
    link.hotkeys = chkTastaturBefehle_->isChecked();
    link.menuBar = chkShowMenuBar_->isChecked();
    link.locationBar = chkAdresszeile_->isChecked();
    link.resizable = chkFenstergroesse_->isChecked();
    link.statusBar = chkStatusBar_->isChecked();
    link.ownPosition = chkSetPosition_->isChecked();
    link.left = edtLeft_->text();
    link.top = edtTop_->text();
    return link;
}

}  // namespace valdrin::htmledit
