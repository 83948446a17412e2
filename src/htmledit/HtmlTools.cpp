/*
 * Opens the visual HTML editor modally on the text of a line edit or a plain text edit and writes
 * the taken text back. Both overloads go through EditHtml, which runs the dialog and returns
 * TakenSource() only when the dialog ended accepted.
 */
#include "HtmlTools.h"

#include "HtmlEdit.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace valdrin::htmledit {

namespace {

// The edited text when the user takes it, else nothing.
std::optional<QString> EditHtml(const QString& text, qt::TTranslator& translator, QWidget* parent) {
    TfrmHtmlEdit editor(translator, parent);
    editor.SetSource(text);
    // Any result other than accepted gives no value. The dialog is accepted only when the user
    // answered Yes to taking the text.
    if (editor.exec() != QDialog::Accepted) return std::nullopt;
    return editor.TakenSource();
}

}  // namespace

bool OpenHtmlEditor(QLineEdit* edit, qt::TTranslator& translator, QWidget* parent) {
    // Without a given parent, the edit's own window is the parent of the modal editor.
    const auto text = EditHtml(edit->text(), translator, parent ? parent : edit->window());
    // Taken text that equals the current text counts as no change, so the text is not set again
    // and false is returned.
    if (!text || *text == edit->text()) return false;
    edit->setText(*text);
    return true;
}

bool OpenHtmlEditor(QPlainTextEdit* edit, qt::TTranslator& translator, QWidget* parent) {
    const auto text = EditHtml(edit->toPlainText(), translator, parent ? parent : edit->window());
    if (!text || *text == edit->toPlainText()) return false;
    edit->setPlainText(*text);
    return true;
}

}  // namespace valdrin::htmledit
