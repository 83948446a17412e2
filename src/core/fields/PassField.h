#pragma once

#include "FormField.h"

namespace valdrin {

// The masked one-line input. Always checked for "not empty"; its value never
// goes into a cookie, whatever Cookie holds.
class TPassField : public TFormField {
public:
    std::string Vorgabewert;
    std::string Groesse;
    std::string maxLaenge;
    bool VorgabeLoeschen = false;

    std::string TypeName() const override { return "TPassField"; }
    std::unique_ptr<TFormField> Clone() const override { return std::make_unique<TPassField>(*this); }

    std::string GenCode(bool bCSS, const TGenContext& ctx) const override;
    std::string GenScript(const TGenContext& ctx) const override;
    std::string GenCodePHP(bool bCSS, const TGenContext& ctx) const override;
    std::string GenFormVarPHP() const override;
    std::string GenFormCheckPHP(const TGenContext& ctx) const override;
    void SetXMLNode(pugi::xml_node itemNode) const override;
    void GetXMLNode(const pugi::xml_node& itemNode) override;

private:
    std::string InputTag(const std::string& valueAttribute, bool bCSS) const;
};

}  // namespace valdrin
