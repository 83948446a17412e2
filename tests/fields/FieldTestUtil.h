#pragma once

#include "TestUtil.h"

#include "fields/FieldRegistry.h"
#include "fields/FieldXml.h"
#include "fields/GenContext.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <memory>
#include <string>
#include <vector>

namespace valdrin::test {

// Language texts with visible markers, so that each expected string shows
// which key a piece came from.
inline const TTableLangTexts& FieldLang() {
    static const TTableLangTexts lang({{"txtCalender3", "Bitte"},
                                       {"txtCalender4", "ausfuellen"},
                                       {"txtCheckbox0", "Bitte bestaetigen"},
                                       {"txtCheckbox1", "Bitte"},
                                       {"txtCheckbox2", "ankreuzen"},
                                       {"txtCheckboxList0", "Im Feld"},
                                       {"txtCheckboxList1", "bitte etwas ankreuzen"},
                                       {"txtRadioButtons0", "Bitte waehlen:"},
                                       {"txtDropDown0", "Bitte auswaehlen:"}});
    return lang;
}

inline std::string RowStart(const std::string& label) {
    return "<tr><td align=\"right\"  valign=\"top\" class=\"my\" nowrap>" + label + "</td>\r\n<td class=\"my\">\r\n";
}

// The names of an element's children, in order.
inline std::vector<std::string> ChildNames(const pugi::xml_node& node) {
    std::vector<std::string> names;
    for (const auto& c : node.children()) names.emplace_back(c.name());
    return names;
}

// Writes `field` into a fresh element and hands it to the registry, as a
// project load does.
template <typename T>
std::unique_ptr<T> ThroughXml(const TFormField& field) {
    pugi::xml_document doc;
    field.SetXMLNode(doc.append_child("forms"));
    auto back = CreateFieldFromNode(doc.first_child());
    auto* typed = dynamic_cast<T*>(back.get());
    if (!typed) return nullptr;
    back.release();
    return std::unique_ptr<T>(typed);
}

// Parses an element given as XML text and reads it through the registry.
inline std::unique_ptr<TFormField> ReadElement(const std::string& xml) {
    pugi::xml_document doc;
    if (!doc.load_string(xml.c_str())) throw std::runtime_error("bad XML in test: " + xml);
    return CreateFieldFromNode(doc.first_child());
}

// An element of type `typ` with the given children, "<name>value</name>".
inline std::string Element(const std::string& typ, const std::vector<std::pair<std::string, std::string>>& children,
                           const std::string& skip = "") {
    std::string xml = "<forms><typ>" + typ + "</typ>";
    for (const auto& [name, value] : children)
        if (name != skip) xml += "<" + name + ">" + value + "</" + name + ">";
    return xml + "</forms>";
}

// Every child of `children` is mandatory: the complete element loads, and
// leaving out any one of them makes the load fail.
inline void ExpectAllMandatory(const std::string& typ,
                               const std::vector<std::pair<std::string, std::string>>& children) {
    EXPECT_NO_THROW(ReadElement(Element(typ, children))) << typ;
    for (const auto& [name, value] : children)
        EXPECT_THROW(ReadElement(Element(typ, children, name)), TFieldReadError) << typ << " without " << name;
}

}  // namespace valdrin::test
