#pragma once

#include "FormField.h"

namespace valdrin {

// A row of free text spanning both columns (a sub-heading); not an input.
class TZwField : public TFormField {
public:
    std::string TypeName() const override { return "TZwField"; }
    std::unique_ptr<TFormField> Clone() const override { return std::make_unique<TZwField>(*this); }

    std::string GenCode(bool bCSS, const TGenContext& ctx) const override;
    std::string GenScript(const TGenContext& ctx) const override;
    std::string GenCodePHP(bool bCSS, const TGenContext& ctx) const override;
    std::string GenFormVarPHP() const override;
    std::string GenFormCheckPHP(const TGenContext& ctx) const override;
    void SetXMLNode(pugi::xml_node itemNode) const override;
    void GetXMLNode(const pugi::xml_node& itemNode) override;
};

}  // namespace valdrin
