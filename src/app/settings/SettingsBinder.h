#pragma once

#include "document/FormDocument.h"

class QWidget;

namespace valdrin::app {

// Moves the settings between the document and the controls below `root`
// that carry a project key as their object name (edits, combo boxes,
// checkboxes, spins, multi-line edits). Keys without a control are left
// alone, so one root may hold any part of the settings.
void ShowSettings(QWidget* root, TFormDocument& doc);
void CollectSettings(QWidget* root, TFormDocument& doc);

}  // namespace valdrin::app
