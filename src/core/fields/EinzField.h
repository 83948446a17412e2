#pragma once

#include "FormField.h"

namespace valdrin {

// The one-line text input.
class TEinzField : public TFormField {
public:
    std::string Vorgabewert;
    std::string Groesse;
    std::string maxLaenge;
    bool VorgabeLoeschen = false;
    int PflichtFeldTyp = 0;  // 0 not empty, 1 e-mail, 2 number, 3 minimum length; -1 none chosen
    int MinPflichtLaenge = 0;

    std::string TypeName() const override { return "TEinzField"; }
    std::unique_ptr<TFormField> Clone() const override { return std::make_unique<TEinzField>(*this); }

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
    // The kind of check actually applied: -1 and out-of-range kinds fall back
    // to "not empty", so every required field gets a working check.
    int EffectiveCheckKind() const;
    // The rows of both pages with the given size and maxlength attributes
    // (the date field passes empty ones and replaces the row's end).
    std::string StaticRow(bool bCSS, const std::string& size, const std::string& maxLength) const;
    std::string PhpRow(bool bCSS, const std::string& size, const std::string& maxLength) const;
    void WriteChildren(pugi::xml_node itemNode) const;
    void ReadChildren(const pugi::xml_node& itemNode);

private:
    // Everything of the row up to the closing of the input tag's attributes.
    std::string InputTag(const std::string& valueAttribute, bool bCSS, const std::string& size,
                         const std::string& maxLength) const;
};

}  // namespace valdrin
