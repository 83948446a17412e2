#pragma once

#include "PageExport.h"
#include "TemplateText.h"
#include "fields/GenContext.h"

#include <string>

namespace valdrin {

// The base of the page generators: fills a page template from the
// application folder with everything the HTML and the PHP page share. A
// generator is made for one generation and released afterwards.
class TCodeExport {
public:
    TCodeExport(const TFormDocument& doc, const TGenEnvironment& env);
    virtual ~TCodeExport() = default;
    TCodeExport(const TCodeExport&) = delete;
    TCodeExport& operator=(const TCodeExport&) = delete;

    // The whole page. Throws TGenerateError when a template file is missing.
    virtual std::string GenCode() = 0;
    // The captcha block of the page.
    virtual std::string GenCaptcha() = 0;
    // The template with every shared placeholder handled; each generator
    // calls this first and then replaces its own placeholders.
    virtual std::string FillTemplate(const std::string& templateName);

    std::string GenerateCalendarCSS(const TCalendarDesign& calDesign) const;

    // The form id drawn by the last FillTemplate.
    const std::string& FormID() const { return strFormID; }

protected:
    // The shared steps of FillTemplate, leaving the page in pieces for the
    // generator's own placeholders (an override calls this, then fills them).
    TPageText FillSharedPlaceholders(const std::string& templateName);
    std::string LoadAppFile(const std::string& relativeName) const;
    // Base64 of the scrambled text, as the form-mailer script reads it.
    std::string ScrambleText(const std::string& text) const;
    static std::string NewFormID();
    std::string GenLengthScripts() const;
    std::string GenCookieValueScripts() const;
    std::string GenCookieScripts() const;
    std::string GenCSS() const;
    void InsertCaptchaRefreshScript(TPageText& text) const;
    std::string GenCaptchaLink() const;
    void InsertCalendarScript(TPageText& text) const;
    bool ContainsCalendarField() const;
    // bCSS of the field calls: the page carries its own field style.
    bool FieldCSS() const { return !doc_.FormSettings.cboStandardFeld; }
    unsigned char ScrambleKey() const { return scrambleKey_; }

    const TFormDocument& doc_;
    const TFormSettings& settings_;
    const TGenEnvironment& env_;
    TGenContext ctx_;
    std::string strFormID;

private:
    unsigned char scrambleKey_;
};

}  // namespace valdrin
