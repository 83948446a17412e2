#pragma once

#include "FormField.h"

namespace valdrin {

// A single checkbox on a row of its own; the browser posts Vorgabewert under
// Name when the box is checked.
class TCheckBoxField : public TFormField {
public:
    std::string Vorgabewert;

    std::string TypeName() const override { return "TCheckBoxField"; }
    std::unique_ptr<TFormField> Clone() const override { return std::make_unique<TCheckBoxField>(*this); }

    std::string GenCode(bool bCSS, const TGenContext& ctx) const override;
    std::string GenScript(const TGenContext& ctx) const override;
    std::string GenSetCookieValues() const override;
    std::string GenSetCookie() const override;
    std::string GenCodePHP(bool bCSS, const TGenContext& ctx) const override;
    std::string GenFormVarPHP() const override;
    std::string GenFormCheckPHP(const TGenContext& ctx) const override;
    void SetXMLNode(pugi::xml_node itemNode) const override;
    void GetXMLNode(const pugi::xml_node& itemNode) override;

protected:
    // "<input type="Checkbox" ..." up to the end of its attributes.
    std::string InputTag(bool bCSS) const;
    // The PHP print that renders the box checked after a post holding it.
    std::string PhpChecked() const;
};

// An item of a checkbox list: a bare checkbox line inside the list's row,
// with Beschriftung as the text right of the box. Stored under the type name
// "TCheckBoxField"; only the list reads such elements back into items.
class TCheckBoxFieldSimple : public TCheckBoxField {
public:
    std::unique_ptr<TFormField> Clone() const override { return std::make_unique<TCheckBoxFieldSimple>(*this); }

    std::string GenCode(bool bCSS, const TGenContext& ctx) const override;
    std::string GenCodePHP(bool bCSS, const TGenContext& ctx) const override;
};

}  // namespace valdrin
