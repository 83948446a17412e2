#pragma once

#include "CheckBoxField.h"

#include <vector>

namespace valdrin {

// One row holding several checkboxes under a common label. Pflicht means
// "at least one item checked"; Name only names the list's PHP error variable.
// The list is asked for its checks and cookie statements whatever its own
// flags, and passes them on to its items as their flags say.
class TCheckBoxList : public TFormField {
public:
    std::vector<TCheckBoxFieldSimple> ListCheckboxes;

    std::string TypeName() const override { return "TCheckBoxList"; }
    std::unique_ptr<TFormField> Clone() const override { return std::make_unique<TCheckBoxList>(*this); }

    std::string GenCode(bool bCSS, const TGenContext& ctx) const override;
    std::string GenScript(const TGenContext& ctx) const override;
    std::string GenSetCookieValues() const override;
    std::string GenSetCookie() const override;
    std::string GenCodePHP(bool bCSS, const TGenContext& ctx) const override;
    std::string GenFormVarPHP() const override;
    std::string GenFormCheckPHP(const TGenContext& ctx) const override;
    void SetXMLNode(pugi::xml_node itemNode) const override;
    // Throws TFieldReadError also for an item whose "typ" is not
    // "TCheckBoxField": dropping it would lose it on the next save.
    void GetXMLNode(const pugi::xml_node& itemNode) override;

    // Declares the list's own error variable and those of its required items,
    // which their PHP lines echo.
    std::string GenErrorVarPHP(bool bCSS = false) const override;

    bool AlwaysChecked() const override { return true; }
    bool ContainsName(const std::string& name) const override;

private:
    // The list's message, its parts escaped by `escape` for the literal it
    // goes into; the quotes around the label are escaped for both languages.
    std::string Message(const TGenContext& ctx, std::string (*escape)(const std::string&)) const;
};

}  // namespace valdrin
