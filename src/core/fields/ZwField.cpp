/*
 * Renders a sub-heading row showing Beschriftung across both table columns, identical on the
 * static and PHP pages, and adds no script, variable or check.
 */
#include "ZwField.h"

#include "FieldText.h"
#include "FieldXml.h"

namespace valdrin {

std::string TZwField::GenCode(bool, const TGenContext&) const {
    return std::string("<tr>") + CRLF + "<td colspan=\"2\" align=\"left\" height=\"40px\" valign=\"bottom\">" +
           Beschriftung + "</td>" + CRLF + "</tr>" + CRLF;
}

std::string TZwField::GenCodePHP(bool bCSS, const TGenContext& ctx) const { return GenCode(bCSS, ctx); }

std::string TZwField::GenScript(const TGenContext&) const { return {}; }

std::string TZwField::GenFormVarPHP() const { return {}; }

std::string TZwField::GenFormCheckPHP(const TGenContext&) const { return {}; }

void TZwField::SetXMLNode(pugi::xml_node itemNode) const {
    // Only typ and beschriftung are stored. Name and the other base members are neither written
    // nor read, so they keep the values they were constructed with.
    TFieldXmlWriter(itemNode).Text("typ", TypeName()).Text("beschriftung", Beschriftung);
}

void TZwField::GetXMLNode(const pugi::xml_node& itemNode) {
    Beschriftung = TFieldXmlReader(itemNode).Text("beschriftung");
}

}  // namespace valdrin
