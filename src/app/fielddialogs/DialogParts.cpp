/*
 * Helpers that build the pieces every field editor dialog shares. The message helpers route
 * through the `dialogs` member of `TDialogServices`, so the program around the dialogs decides how
 * boxes are shown. Each control factory sets the object name and, where a number is given, the
 * language tag through `qt::SetLangTag`. The composite builders go further: they wrap an edit with
 * an HTML-editor button, add form rows whose label is buddied to the real edit, and add an
 * OK/Cancel row wired to accept and reject. Controls are given parents, or end up with them
 * through a layout or tab, so Qt's parent ownership frees them with the dialog.
 */
#include "DialogParts.h"

#include "HtmlTools.h"
#include "Translator.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace valdrin::app {

void Inform(TDialogServices& services, QWidget* parent, const QString& text) {
    // The caption is the application name and Ok is both the only and the default button. The
    // result of `Ask` is dropped.
    services.dialogs.Ask(parent, QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok,
                         QMessageBox::Ok);
}

bool Confirm(TDialogServices& services, QWidget* parent, const QString& text, const QString& caption) {
    // Only an explicit Yes gives true; any other answer `Ask` returns counts as No.
    return services.dialogs.Ask(parent, QMessageBox::Information, caption, text, QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::No) == QMessageBox::Yes;
}

QLabel* MakeHeader(QWidget* parent, int tag) {
    auto* header = new QLabel(parent);
    header->setObjectName("panelHeader");
    qt::SetLangTag(header, tag);
    QFont font = header->font();
    font.setBold(true);
    // The header is a quarter larger than the inherited font, e.g. 8 pt becomes 10 pt.
    font.setPointSizeF(font.pointSizeF() * 1.25);
    header->setFont(font);
    header->setFrameShape(QFrame::StyledPanel);
    header->setAutoFillBackground(true);
    // With auto-fill on, the Base role paints the header in the palette's base colour, inside the
    // styled frame.
    header->setBackgroundRole(QPalette::Base);
    header->setMargin(8);
    return header;
}

QLabel* MakeLabel(QWidget* parent, int tag, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    qt::SetLangTag(label, tag);
    return label;
}

QLabel* MakeHelpLabel(QWidget* parent, int tag, const char* name) {
    QLabel* label = MakeLabel(parent, tag, name);
    label->setWordWrap(true);
    // The placeholder-text role gives the same muted colour that empty edits use for their hint.
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMinimumWidth(260);
    return edit;
}

QCheckBox* MakeCheckBox(QWidget* parent, const char* name, int tag) {
    auto* box = new QCheckBox(parent);
    box->setObjectName(name);
    qt::SetLangTag(box, tag);
    return box;
}

QGroupBox* MakeGroup(QWidget* parent, const char* name, int tag) {
    auto* group = new QGroupBox(parent);
    group->setObjectName(name);
    qt::SetLangTag(group, tag);
    return group;
}

QWidget* MakePage(QTabWidget* pages, const char* name, int tag) {
    // The page has no parent because `addTab` reparents it into the tab widget. Its tab title
    // starts empty.
    auto* page = new QWidget;
    page->setObjectName(name);
    pages->addTab(page, QString());
    qt::SetLangTag(page, tag);
    return page;
}

QPushButton* MakeHtmlButton(QWidget* parent, const char* name) {
    auto* button = new QPushButton("...", parent);
    button->setObjectName(name);
    // Without auto-default, focus on this button does not take over Enter, so Enter still reaches
    // the dialog's default OK button.
    button->setAutoDefault(false);
    // The button is as wide as four dots plus 16 pixels, which leaves margin around its three-dot
    // caption.
    button->setFixedWidth(button->fontMetrics().horizontalAdvance("....") + 16);
    return button;
}

QWidget* WithHtmlButton(QLineEdit* edit, const char* buttonName, qt::TTranslator& translator) {
    // The row takes over the edit's old parent and the edit moves into the row. Callers must
    // therefore lay out the returned row, not the edit.
    auto* row = new QWidget(edit->parentWidget());
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    edit->setParent(row);
    layout->addWidget(edit);
    QPushButton* button = MakeHtmlButton(row, buttonName);
    layout->addWidget(button);
    // With the edit as context object, the connection ends when the edit is destroyed. The
    // translator, captured by reference, must live at least as long.
    QObject::connect(button, &QPushButton::clicked, edit,
                     [edit, &translator] { htmledit::OpenHtmlEditor(edit, translator, edit->window()); });
    return row;
}

void AddRow(QFormLayout* form, int labelTag, QWidget* field, const char* labelName) {
    // The label shares the field's parent, so `field` must already be parented when this is
    // called.
    QLabel* label = MakeLabel(field->parentWidget(), labelTag, labelName);
    QWidget* buddy = field;
    // When the field is a container such as the row from `WithHtmlButton`, the label's buddy
    // becomes a `QLineEdit` inside it. That way the mnemonic focuses the edit rather than the
    // container.
    if (auto* edit = field->findChild<QLineEdit*>()) buddy = edit;
    label->setBuddy(buddy);
    form->addRow(label, field);
}

QHBoxLayout* MakeOkCancel(QDialog* dialog, const char* okName, const char* cancelName) {
    // The row has no parent; the caller adds it to the dialog's layout.
    auto* row = new QHBoxLayout;
    row->addStretch();
    auto* ok = new QPushButton(dialog);
    ok->setObjectName(okName);
    qt::SetLangTag(ok, 155);
    // As default button, OK takes Enter. Cancel's auto-default is off so that focusing it does not
    // steal Enter.
    ok->setDefault(true);
    auto* cancel = new QPushButton(dialog);
    cancel->setObjectName(cancelName);
    qt::SetLangTag(cancel, 156);
    cancel->setAutoDefault(false);
    row->addWidget(ok);
    row->addWidget(cancel);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return row;
}

void FixDialogSize(QDialog* dialog) {
    // The fixed-size constraint lets the dialog follow its content's size hint, so the user cannot
    // resize it.
    dialog->layout()->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace valdrin::app
