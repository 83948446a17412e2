#pragma once

#include "FormField.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace valdrin {

// One registered field type: its "typ" text (the class name), how to make an
// empty object of it, and the language key of its type text in the field list.
struct TFieldType {
    std::string typ;
    std::function<std::unique_ptr<TFormField>()> create;
    std::string listTextKey;
};

// Every field type, in the order of the new-field menu.
const std::vector<TFieldType>& FieldTypes();

// The registered type of `typ` (exact comparison), or nullptr.
const TFieldType* FindFieldType(const std::string& typ);

// Makes the field that the element `itemNode` describes: looks up its "typ"
// child and lets the new object read its children. Throws TFieldReadError.
std::unique_ptr<TFormField> CreateFieldFromNode(const pugi::xml_node& itemNode);

}  // namespace valdrin
