/*
 * Builds the rows that both link dialogs share, and their OK and Cancel buttons. Each control gets
 * an object name and a language number through SetLangTag, so the translator can caption it again
 * later. TLinkContentRows keeps pointers to its controls and reads them when asked. Its kind box
 * keeps the label of the text row in step with the chosen kind.
 */
#include "LinkDialogParts.h"

#include "Translator.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace valdrin::htmledit {

namespace {

// A label tied to `buddy`, so that its mnemonic focuses that control, and tagged with `tag` for
// translation.
QLabel* NumberedLabel(const char* name, const QString& caption, int tag, QWidget* buddy) {
    auto* label = new QLabel(caption);
    label->setObjectName(QLatin1String(name));
    qt::SetLangTag(label, tag);
    label->setBuddy(buddy);
    return label;
}

}  // namespace

// The widgets are created without a parent. addRow hands them to the widget that the form lays
// out, so this object keeps plain pointers and never deletes them.
TLinkContentRows::TLinkContentRows(QFormLayout* form, qt::TTranslator& translator)
    : translator_(translator),
      edtURL_(new QLineEdit(QStringLiteral("http://"))),
      cboType_(new QComboBox),
      lblText_(nullptr),
      edtLinkText_(new QLineEdit) {
    edtURL_->setObjectName(QStringLiteral("edtURL"));
    edtURL_->setMinimumWidth(280);
    form->addRow(NumberedLabel("lblURL", QStringLiteral("URL:"), 190, edtURL_), edtURL_);

    cboType_->setObjectName(QStringLiteral("cboType"));
    // Index 0 is text and index 1 is an image. Content() and UpdateTextLabel test for index 1, and
    // the translator replaces both item texts under number 193.
    cboType_->addItems({QStringLiteral("Text"), QStringLiteral("Bild")});
    cboType_->setCurrentIndex(0);
    qt::SetLangTag(cboType_, 193);
    form->addRow(NumberedLabel("lblType", QStringLiteral("Typ:"), 2832, cboType_), cboType_);

    edtLinkText_->setObjectName(QStringLiteral("edtLinkText"));
    lblText_ = NumberedLabel("lblText", QStringLiteral("Linktext:"), 192, edtLinkText_);
    form->addRow(lblText_, edtLinkText_);

    // Using lblText_ as the context ties the connection's lifetime to the label that it updates.
    QObject::connect(cboType_, &QComboBox::currentIndexChanged, lblText_, [this] { UpdateTextLabel(); });
}

QString TLinkContentRows::Url() const { return edtURL_->text(); }

// Index 1 of the kind box means an image, and then the text box holds the image's address.
TLinkContent TLinkContentRows::Content() const { return {cboType_->currentIndex() == 1, edtLinkText_->text()}; }

void TLinkContentRows::UpdateTextLabel() {
    // The label's number follows the kind too, so that translating the
    // window again keeps the right text.
    const int tag = cboType_->currentIndex() == 1 ? 206 : 192;
    // For example, choosing "Bild" (index 1) tags the label 206 and shows the current language's
    // text for key "206". Choosing "Text" again brings back 192.
    qt::SetLangTag(lblText_, tag);
    lblText_->setText(translator_.Q(std::to_string(tag)));
}

// The buttons carry numbers 155 and 156 for translation. OK is the default button, so Enter
// accepts, and the button box forwards to the dialog's accept and reject.
void AddDialogButtons(QDialog* dialog, QLayout* layout) {
    auto* buttons = new QDialogButtonBox;
    auto* ok = buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btOK"));
    ok->setDefault(true);
    qt::SetLangTag(ok, 155);
    auto* cancel = buttons->addButton(QStringLiteral("&Abbrechen"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("btCancel"));
    qt::SetLangTag(cancel, 156);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);
}

}  // namespace valdrin::htmledit
