#include "FieldRegistry.h"

#include "EinzField.h"
#include "FieldXml.h"

namespace valdrin {

namespace {

template <typename T>
TFieldType Entry(const char* typ, const char* listTextKey) {
    return {typ, [] { return std::unique_ptr<TFormField>(std::make_unique<T>()); }, listTextKey};
}

}  // namespace

const std::vector<TFieldType>& FieldTypes() {
    static const std::vector<TFieldType> types = {
        Entry<TEinzField>("TEinzField", "39"),
    };
    return types;
}

const TFieldType* FindFieldType(const std::string& typ) {
    for (const auto& t : FieldTypes())
        if (t.typ == typ) return &t;
    return nullptr;
}

std::unique_ptr<TFormField> CreateFieldFromNode(const pugi::xml_node& itemNode) {
    const std::string typ = itemNode.child("typ").text().get();
    const TFieldType* type = FindFieldType(typ);
    if (!type) throw TFieldReadError("unknown field type \"" + typ + "\"");
    auto field = type->create();
    field->GetXMLNode(itemNode);
    return field;
}

}  // namespace valdrin
