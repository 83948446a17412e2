/*
 * Both field editor entries ignore the field type, index and document they get, show one
 * information box over `parent` and return false.
 */
#include "PlaceholderFieldEditing.h"

#include <QMessageBox>

namespace valdrin::app {

namespace {

bool NotYetAvailable(QWidget* parent) {
    QMessageBox::information(parent, "Valdrin", "The field editor dialogs are not yet available.");
    // False is returned after the box closes, whatever the user clicks.
    return false;
}

}  // namespace

bool TPlaceholderFieldEditing::AddField(const std::string&, TFormDocument&, QWidget* parent) {
    return NotYetAvailable(parent);
}

bool TPlaceholderFieldEditing::EditField(int, TFormDocument&, QWidget* parent) { return NotYetAvailable(parent); }

}  // namespace valdrin::app
