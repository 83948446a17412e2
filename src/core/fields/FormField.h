#pragma once

#include "GenContext.h"

#include <pugixml.hpp>

#include <memory>
#include <string>

namespace valdrin {

// The base of every field type. A field renders itself into the generated
// pages and writes and reads its own element of the project file.
class TFormField {
public:
    virtual ~TFormField() = default;

    std::string Name;
    std::string Beschriftung;
    std::string BeschriftungNach;
    bool Pflicht = false;
    std::string Meldung;
    bool Cookie = false;

    // The "typ" text of the field's element: its class name.
    virtual std::string TypeName() const = 0;
    virtual std::unique_ptr<TFormField> Clone() const = 0;

    virtual std::string GenCode(bool bCSS, const TGenContext& ctx) const = 0;
    virtual std::string GenScript(const TGenContext& ctx) const = 0;
    virtual std::string GenSetCookieValues() const { return {}; }
    virtual std::string GenSetCookie() const { return {}; }
    virtual std::string GenCodePHP(bool bCSS, const TGenContext& ctx) const = 0;
    virtual std::string GenFormVarPHP() const = 0;
    virtual std::string GenFormCheckPHP(const TGenContext& ctx) const = 0;
    // Appends the field's children to `itemNode`, "typ" first.
    virtual void SetXMLNode(pugi::xml_node itemNode) const = 0;
    // Sets the attributes from the children of `itemNode`; throws TFieldReadError.
    virtual void GetXMLNode(const pugi::xml_node& itemNode) = 0;

    // Whether the generators ask for the check script and the server check
    // although the field is not required, and for the cookie statements
    // although it has no cookie (the checkbox list does).
    virtual bool AlwaysChecked() const { return false; }
    // A member of this field (a checkbox of a list) bears `name`.
    virtual bool ContainsName(const std::string&) const { return false; }

    // "$errName = "";" for a required field, else empty. Virtual only so
    // that a checkbox list can also declare its required items' variables.
    virtual std::string GenErrorVarPHP(bool bCSS = false) const;

protected:
    TFormField() = default;
    TFormField(const TFormField&) = default;
    TFormField& operator=(const TFormField&) = default;

    // Shared fragments.
    std::string RowOpening() const;
    static std::string RowClosing();
    static std::string FieldClass(bool bCSS);
    std::string PhpErrorOutput() const;
    std::string ErrorMessage(const TGenContext& ctx) const;
    // The server check's error assignment for this field, with the block's
    // closing lines: "{" CRLF "  $errName = "<span ...>M</span>";" ...
    std::string PhpErrorBlock(const TGenContext& ctx) const;
    // The alert/focus/return block of a client check on control `control`.
    std::string ScriptAlertBlock(const TGenContext& ctx, const std::string& control) const;
    // A PHP print statement of the field's value variable, HTML-escaped.
    std::string PhpEchoValue() const;

    // Fragments of the text inputs (single-line, password, multi-line, date):
    // the value variable with its default, the not-empty checks and the
    // cookie statements that store and restore the control's value.
    std::string TextValueVarPHP(const std::string& defaultValue) const;
    std::string NotEmptyScript(const TGenContext& ctx) const;
    std::string NotEmptyCheckPHP(const TGenContext& ctx) const;
    std::string TextCookieValues() const;
    std::string TextCookie() const;
};

}  // namespace valdrin
