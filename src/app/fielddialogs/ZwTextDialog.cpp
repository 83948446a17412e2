/*
 * Edits the text of an intermediate text row in one plain-text box with an HTML editor button. It
 * derives from QDialog directly, so it has none of the name checks of the field editors, and OK
 * closes without validation.
 */
#include "ZwTextDialog.h"

#include "HtmlTools.h"
#include "Translator.h"
#include "fields/ZwField.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace valdrin::app {

using qt::FromQt;
using qt::ToQt;

TfrmZwText::TfrmZwText(TDialogServices& services, QWidget* parent) : QDialog(parent) {
    setObjectName("frmZwText");
    qt::SetLangTag(this, 44);
    auto* root = new QVBoxLayout(this);
    root->addWidget(MakeHeader(this, 44));

    QGroupBox* group = MakeGroup(this, "GroupBox1", 268);
    auto* row = new QHBoxLayout(group);
    edtZwischentext = new QPlainTextEdit(group);
    edtZwischentext->setObjectName("edtZwischentext");
    // Tab moves the focus out of the box instead of inserting a tab character.
    edtZwischentext->setTabChangesFocus(true);
    edtZwischentext->setMinimumSize(420, 160);
    row->addWidget(edtZwischentext);
    QPushButton* edit = MakeHtmlButton(group, "btHtmlEdit");
    row->addWidget(edit, 0, Qt::AlignTop);
    // services is captured by reference, so it must outlive the dialog.
    connect(edit, &QPushButton::clicked, this, [this, &services] {
        htmledit::OpenHtmlEditor(edtZwischentext, services.translator, this);
    });
    root->addWidget(group);

    root->addLayout(MakeOkCancel(this, "btOk", "Button1"));
    FixDialogSize(this);
    services.translator.Register(this);
}

void TfrmZwText::ClearAll() { edtZwischentext->clear(); }

void TfrmZwText::LoadFromObject(const TZwField& field) { edtZwischentext->setPlainText(ToQt(field.Beschriftung)); }

void TfrmZwText::SaveToObject(TZwField& field) const {
    // Field texts keep their line breaks as CR LF, the way the project reader gives them.
    QString text = edtZwischentext->toPlainText();
    // CR LF becomes LF first so that it is not doubled: "a\r\nb\nc" turns into "a\nb\nc" and then
    // into "a\r\nb\r\nc".
    text.replace("\r\n", "\n").replace("\n", "\r\n");
    field.Beschriftung = FromQt(text);
}

void TfrmZwText::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    edtZwischentext->setFocus();
}

}  // namespace valdrin::app
