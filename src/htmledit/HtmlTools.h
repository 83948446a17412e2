#pragma once

class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace valdrin::qt {
class TTranslator;
}

namespace valdrin::htmledit {

// Opens the HTML editor on the text of `edit`, modally over `parent`. When
// the user takes the edited text, it replaces the edit's text. Returns
// whether the edit's text changed.
bool OpenHtmlEditor(QLineEdit* edit, qt::TTranslator& translator, QWidget* parent = nullptr);
bool OpenHtmlEditor(QPlainTextEdit* edit, qt::TTranslator& translator, QWidget* parent = nullptr);

}  // namespace valdrin::htmledit
