#pragma once

#include "FormField.h"

namespace valdrin {

// A group of radio buttons sharing Name, one per option of Felder; the
// browser posts the chosen option's text.
class TRadioField : public TFormField {
public:
    std::string Vorgabewert;  // stored only; never part of a page
    std::string Felder;       // options separated by "#" (SplitOptionList)
    bool singleline = false;

    std::string TypeName() const override { return "TRadioField"; }
    std::unique_ptr<TFormField> Clone() const override { return std::make_unique<TRadioField>(*this); }

    std::string GenCode(bool bCSS, const TGenContext& ctx) const override;
    std::string GenScript(const TGenContext& ctx) const override;
    std::string GenSetCookieValues() const override;
    std::string GenSetCookie() const override;
    std::string GenCodePHP(bool bCSS, const TGenContext& ctx) const override;
    std::string GenFormVarPHP() const override;
    std::string GenFormCheckPHP(const TGenContext& ctx) const override;
    void SetXMLNode(pugi::xml_node itemNode) const override;
    void GetXMLNode(const pugi::xml_node& itemNode) override;

private:
    std::string ButtonTag(const std::string& option, bool bCSS) const;
    std::string LineEnd() const;
};

}  // namespace valdrin
