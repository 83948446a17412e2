#pragma once

#include "FormField.h"

namespace valdrin {

// The multi-line text area, with an optional length limit enforced by a
// small script per field and an optional remaining-characters counter.
class TMehrzField : public TFormField {
public:
    std::string Vorgabewert;
    std::string Hoehe;
    std::string Breite;
    std::string maxLaenge;  // empty: no limit
    bool VorgabeLoeschen = false;
    bool zeichenAnzeige = false;
    std::string zeichenAnzeigeText;

    std::string TypeName() const override { return "TMehrzField"; }
    std::unique_ptr<TFormField> Clone() const override { return std::make_unique<TMehrzField>(*this); }

    std::string GenCode(bool bCSS, const TGenContext& ctx) const override;
    std::string GenScript(const TGenContext& ctx) const override;
    std::string GenSetCookieValues() const override;
    std::string GenSetCookie() const override;
    std::string GenCodePHP(bool bCSS, const TGenContext& ctx) const override;
    std::string GenFormVarPHP() const override;
    std::string GenFormCheckPHP(const TGenContext& ctx) const override;
    void SetXMLNode(pugi::xml_node itemNode) const override;
    void GetXMLNode(const pugi::xml_node& itemNode) override;

    // The key-release handler that keeps the area within maxLaenge and
    // updates the counter; empty without a limit.
    std::string GenScriptLength() const;

private:
    std::string AreaOpening(bool bCSS) const;
    std::string Counter(bool bCSS) const;
};

}  // namespace valdrin
