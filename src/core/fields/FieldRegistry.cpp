/*
 * Keeps one table of every field type, pairing each "typ" text with a factory and a list-text key.
 * CreateFieldFromNode reads an element's "typ", looks it up with FindFieldType and lets the new
 * object read the remaining children.
 */
#include "FieldRegistry.h"

#include "CalField.h"
#include "CheckBoxField.h"
#include "CheckBoxList.h"
#include "DropDownField.h"
#include "EinzField.h"
#include "FieldXml.h"
#include "FileField.h"
#include "MehrzField.h"
#include "PassField.h"
#include "RadioField.h"
#include "ZwField.h"

namespace valdrin {

namespace {

template <typename T>
TFieldType Entry(const char* typ, const char* listTextKey) {
    // The lambda captures nothing and converts the new object to a base-class pointer.
    return {typ, [] { return std::unique_ptr<TFormField>(std::make_unique<T>()); }, listTextKey};
}

}  // namespace

const std::vector<TFieldType>& FieldTypes() {
    // The function-local static is built once, on the first call, and C++ makes that
    // initialization thread-safe.
    static const std::vector<TFieldType> types = {
        Entry<TEinzField>("TEinzField", "39"),
        Entry<TPassField>("TPassField", "40"),
        Entry<TMehrzField>("TMehrzField", "41"),
        Entry<TDropDownField>("TDropDownField", "42"),
        Entry<TCheckBoxField>("TCheckBoxField", "43"),
        Entry<TZwField>("TZwField", "44"),
        Entry<TRadioField>("TRadioField", "45"),
        Entry<TFileField>("TFileField", "46"),
        Entry<TCheckBoxList>("TCheckBoxList", "47"),
        Entry<TCalField>("TCalField", "48"),
    };
    return types;
}

const TFieldType* FindFieldType(const std::string& typ) {
    // Linear search; the first entry with an equal "typ" wins.
    for (const auto& t : FieldTypes())
        if (t.typ == typ) return &t;
    return nullptr;
}

std::unique_ptr<TFormField> CreateFieldFromNode(const pugi::xml_node& itemNode) {
    // A missing "typ" child reads as an empty text, which no entry matches, so the lookup below
    // throws.
    const std::string typ = itemNode.child("typ").text().get();
    const TFieldType* type = FindFieldType(typ);
    if (!type) throw TFieldReadError("unknown field type \"" + typ + "\"");
    auto field = type->create();
    // Errors from reading the children propagate unchanged to the caller.
    field->GetXMLNode(itemNode);
    return field;
}

}  // namespace valdrin
