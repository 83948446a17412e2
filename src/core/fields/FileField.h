#pragma once

#include "FormField.h"

namespace valdrin {

// A file-selection input. No cookie and no PHP value variable; the server
// check also rejects failed uploads, ".htaccess" and files above the page's
// $max_attach_size.
class TFileField : public TFormField {
public:
    std::string Groesse;

    std::string TypeName() const override { return "TFileField"; }
    std::unique_ptr<TFormField> Clone() const override { return std::make_unique<TFileField>(*this); }

    std::string GenCode(bool bCSS, const TGenContext& ctx) const override;
    std::string GenScript(const TGenContext& ctx) const override;
    std::string GenCodePHP(bool bCSS, const TGenContext& ctx) const override;
    std::string GenFormVarPHP() const override;
    std::string GenFormCheckPHP(const TGenContext& ctx) const override;
    void SetXMLNode(pugi::xml_node itemNode) const override;
    void GetXMLNode(const pugi::xml_node& itemNode) override;

private:
    std::string InputTag(bool bCSS) const;
};

}  // namespace valdrin
