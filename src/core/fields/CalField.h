#pragma once

#include "EinzField.h"

namespace valdrin {

// A single-line input with a pop-up calendar that writes the picked date
// into it. Only ever checked for "not empty"; its size and maximum length
// stay empty on the page (Groesse is carried for the project file only).
class TCalField : public TEinzField {
public:
    int StartYear = 0;
    int EndYear = 0;

    std::string TypeName() const override { return "TCalField"; }
    std::unique_ptr<TFormField> Clone() const override { return std::make_unique<TCalField>(*this); }

    std::string GenCode(bool bCSS, const TGenContext& ctx) const override;
    std::string GenScript(const TGenContext& ctx) const override;
    std::string GenCodePHP(bool bCSS, const TGenContext& ctx) const override;
    std::string GenFormCheckPHP(const TGenContext& ctx) const override;
    void SetXMLNode(pugi::xml_node itemNode) const override;
    void GetXMLNode(const pugi::xml_node& itemNode) override;

    // The script that creates the field's calendar, closing the row.
    std::string GenCalendarScript() const;

private:
    // A single-line row without its closing "</td></tr>" CRLF.
    static std::string WithoutRowEnd(std::string row);
};

}  // namespace valdrin
