#pragma once

#include "document/FormDocument.h"

#include <string>

class QWidget;

namespace valdrin::app {

// How the main window adds and edits fields: the field editor dialogs sit
// behind this interface.
class TFieldEditing {
public:
    virtual ~TFieldEditing() = default;

    // Shows the editor of a new field of type `typ` (the "typ" text of a
    // field type, e.g. "TEinzField"). On OK the new field is appended to
    // doc.ListField and true is returned; on Cancel nothing changes.
    virtual bool AddField(const std::string& typ, TFormDocument& doc, QWidget* parent) = 0;

    // Shows the editor of doc.ListField[index]. On OK the dialog's values go
    // into that same field object and true is returned.
    virtual bool EditField(int index, TFormDocument& doc, QWidget* parent) = 0;
};

}  // namespace valdrin::app
