#pragma once

#include "FieldEditing.h"

namespace valdrin::app {

// Stands in for the field editor dialogs until they are built: says so.
class TPlaceholderFieldEditing final : public TFieldEditing {
public:
    bool AddField(const std::string& typ, TFormDocument& doc, QWidget* parent) override;
    bool EditField(int index, TFormDocument& doc, QWidget* parent) override;
};

}  // namespace valdrin::app
