/*
 * Checks the field registry table: its types and list text keys in menu order, and that each
 * creator makes a field reporting its own typ. It also checks that only the checkbox list is
 * always checked, that typ lookup matches the exact text only, and that Clone makes a separate
 * copy of the same dynamic type.
 */
#include "FieldTestUtil.h"

#include "fields/FormField.h"

#include <algorithm>
#include <cctype>

using namespace valdrin;
using namespace valdrin::test;

TEST(FieldRegistryTable, EveryTypeInMenuOrderWithItsListText) {
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"TEinzField", "39"},     {"TPassField", "40"}, {"TMehrzField", "41"}, {"TDropDownField", "42"},
        {"TCheckBoxField", "43"}, {"TZwField", "44"},   {"TRadioField", "45"}, {"TFileField", "46"},
        {"TCheckBoxList", "47"},  {"TCalField", "48"}};
    std::vector<std::pair<std::string, std::string>> registered;
    for (const auto& type : FieldTypes()) {
        registered.emplace_back(type.typ, type.listTextKey);
        const auto field = type.create();
        EXPECT_EQ(type.typ, field->TypeName()) << "a new " << type.typ << " must write its own typ";
        EXPECT_EQ(type.typ == "TCheckBoxList", field->AlwaysChecked()) << type.typ;
    }
    EXPECT_EQ(expected, registered);
}

TEST(FieldRegistryTable, TypTextIsComparedExactly) {
    for (const auto& type : FieldTypes()) {
        std::string lower = type.typ;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        EXPECT_EQ(nullptr, FindFieldType(lower)) << lower;
        EXPECT_EQ(nullptr, FindFieldType(type.typ + " ")) << type.typ;
        // A lowercased typ makes reading a whole element throw TFieldReadError rather than fall
        // back to some other type.
        EXPECT_THROW(ReadElement("<forms><typ>" + lower + "</typ><beschriftung>x</beschriftung></forms>"),
                     TFieldReadError);
    }
    EXPECT_EQ(nullptr, FindFieldType("TCheckBoxFieldSimple"));
    EXPECT_EQ(nullptr, FindFieldType(""));
}

TEST(FieldRegistryTable, ClonesAreIndependentCopiesOfTheSameType) {
    for (const auto& type : FieldTypes()) {
        auto field = type.create();
        field->Beschriftung = "vorher";
        const auto copy = field->Clone();
        // Changing the original after cloning must leave the copy's label as it was.
        field->Beschriftung = "nachher";
        EXPECT_EQ(type.typ, copy->TypeName());
        EXPECT_EQ(typeid(*field), typeid(*copy)) << type.typ;
        EXPECT_EQ("vorher", copy->Beschriftung) << type.typ;
    }
}
