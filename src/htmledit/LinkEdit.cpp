/*
 * Builds the ordinary link dialog: a group with the shared content rows plus a target box placed
 * after the address row, then OK and Cancel. Link() reads the entered values into a TLink when
 * asked, and Snippet turns that TLink into the markup the editor pastes.
 */
#include "LinkEdit.h"

#include "Translator.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace valdrin::htmledit {

TfrmLinkEdit::TfrmLinkEdit(qt::TTranslator& translator, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      cboTarget_(new QComboBox) {
    setObjectName(QStringLiteral("frmLinkEdit"));
    setWindowTitle(QStringLiteral("Link einfügen"));
    qt::SetLangTag(this, 2830);

    auto* group = new QGroupBox(QStringLiteral("Link einfügen"));
    group->setObjectName(QStringLiteral("gbLink"));
    qt::SetLangTag(group, 2830);
    auto* form = new QFormLayout(group);
    rows_ = std::make_unique<TLinkContentRows>(form, translator);

    cboTarget_->setObjectName(QStringLiteral("cboTarget"));
    // The box is editable, so any frame name can be typed besides the four listed. Link() reads
    // currentText, not the index.
    cboTarget_->setEditable(true);
    cboTarget_->addItems({QStringLiteral("_self"), QStringLiteral("_blank"), QStringLiteral("_top"),
                          QStringLiteral("_parent")});
    cboTarget_->setCurrentIndex(0);
    auto* lblTarget = new QLabel(QStringLiteral("Ziel:"));
    lblTarget->setObjectName(QStringLiteral("lblTarget"));
    lblTarget->setBuddy(cboTarget_);
    qt::SetLangTag(lblTarget, 2831);
    // Row 1 puts the target directly below the address, which TLinkContentRows added as row 0.
    form->insertRow(1, lblTarget, cboTarget_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    AddDialogButtons(this, layout);
    // SetFixedSize keeps the dialog at its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Registration comes last, so the first translation finds every tagged child already in place.
    translator.Register(this);
}

TfrmLinkEdit::~TfrmLinkEdit() = default;

TLink TfrmLinkEdit::Link() const { return {rows_->Url(), cboTarget_->currentText(), rows_->Content()}; }

}  // namespace valdrin::htmledit
