#pragma once

#include "FormField.h"

namespace valdrin {

// A selection element with one entry per option of Felder. Groesse "0" or
// "1" makes it a drop-down whose first entry is a prompt, any other size a
// list box in which every entry counts as a choice.
class TDropDownField : public TFormField {
public:
    std::string Vorgabewert;  // stored only; never part of a page
    std::string Felder;       // options separated by "#" (SplitOptionList)
    std::string Groesse;

    std::string TypeName() const override { return "TDropDownField"; }
    std::unique_ptr<TFormField> Clone() const override { return std::make_unique<TDropDownField>(*this); }

    std::string GenCode(bool bCSS, const TGenContext& ctx) const override;
    std::string GenScript(const TGenContext& ctx) const override;
    std::string GenSetCookieValues() const override;
    std::string GenSetCookie() const override;
    std::string GenCodePHP(bool bCSS, const TGenContext& ctx) const override;
    std::string GenFormVarPHP() const override;
    std::string GenFormCheckPHP(const TGenContext& ctx) const override;
    void SetXMLNode(pugi::xml_node itemNode) const override;
    void GetXMLNode(const pugi::xml_node& itemNode) override;

    bool IsDropDown() const { return Groesse == "0" || Groesse == "1"; }

private:
    std::string SelectTag(bool bCSS) const;
};

}  // namespace valdrin
