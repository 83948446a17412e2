/*
 * Shows messages and errors as modal message boxes titled Valdrin. A deleted parent reads as null
 * through QPointer.
 */
#include "QtMessageSink.h"

#include "Translator.h"

#include <QMessageBox>

namespace valdrin::qt {

void TQtMessageSink::ShowMessage(const std::string& text) {
    QMessageBox::information(parent_, QStringLiteral("Valdrin"), ToQt(text));
}

void TQtMessageSink::ShowError(const std::string& text) {
    QMessageBox::critical(parent_, QStringLiteral("Valdrin"), ToQt(text));
}

}  // namespace valdrin::qt
