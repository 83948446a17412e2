#pragma once

class QFormLayout;
class QLineEdit;

namespace valdrin::app {

// The option list edit "Auswahl Werte" with its red note on the "#"
// separator, added to the field settings form; returns the edit.
QLineEdit* AddOptionRows(QFormLayout* form);

}  // namespace valdrin::app
