/*
 * Builds the static HTML page from template.htm. FillTemplate first lets the base class handle the
 * shared placeholders, then adds one row per field, a chkFormular script, the captcha block, the
 * form-mailer address and hidden error-page inputs. The replacements go through TPageText, so
 * large fragments are inserted as pieces rather than concatenated.
 */
#include "GenHTML.h"

#include "HiddenValue.h"
#include "TemplateText.h"
#include "fields/FieldText.h"

namespace valdrin {

namespace {

// A field's fragment with the line break the generator adds, without a copy.
std::string WithCrLf(std::string fragment) {
    // Appending to the by-value parameter and returning it lets the caller's temporary move in and
    // out.
    fragment += CRLF;
    return fragment;
}

}  // namespace

std::string TGenHTML::GenCode() { return FillTemplate("template.htm"); }

std::string TGenHTML::FillTemplate(const std::string& templateName) {
    TPageText text = FillSharedPlaceholders(templateName);
    const bool bCSS = FieldCSS();
    std::vector<std::string> rows;
    std::vector<std::string> script;
    // The script opens chkFormular here; each field check is appended below it, and the last push
    // closes the function with return(true).
    script.push_back(std::string("<script type=\"text/javascript\">") + CRLF + "<!--" + CRLF +
                     "function chkFormular()" + CRLF + "{" + CRLF);
    for (const auto& f : doc_.ListField) {
        rows.push_back(WithCrLf(f->GenCode(bCSS, ctx_)));
        // Only required (Pflicht) or always-checked fields add a check, so a form without either
        // gets a function that just returns true.
        if (f->Pflicht || f->AlwaysChecked()) script.push_back(WithCrLf(f->GenScript(ctx_)));
    }
    script.push_back(std::string(" return(true); }") + CRLF + "//-->" + CRLF + "</script>" + CRLF);
    // Moving the vectors hands each fragment to TPageText as its own piece, so the rows are never
    // joined into one string here.
    text.Replace("<!-- FIELDS -->", std::move(rows));
    text.Replace("<!-- JSCRIPT -->", std::move(script));
    // With the captcha off, the placeholder is left in the page as an HTML comment.
    if (settings_.chkCaptcha) text.Replace("<!-- CAPTCHA -->", GenCaptcha());
    text.Replace("<!-- FORMMAIL -->", settings_.cboFormMailer);
    text.Replace("<!-- ERRORPAGES -->", GenErrorPageInputs());
    return text.Take();
}

std::string TGenHTML::GenCaptcha() {
    std::string block = LoadAppFile("captcha/captcha_html.html");
    ReplaceAll(block, "{#CAPTCHA_TEXT#}", settings_.edtCaptchaText1);
    ReplaceAll(block, "{#CAPTCHALINK#}", GenCaptchaLink());
    // The captcha scripts' folder comes from the mailer address: "cgi/formmail.php" becomes
    // "cgi/".
    std::string folder = settings_.cboFormMailer;
    ReplaceAll(folder, "formmail.php", "");
    ReplaceAll(block, "{#FORMMAILERPATH}", folder);
    return block;
}

std::string TGenHTML::GenErrorPageInputs() const {
    const TErrorPages& pages = doc_.ExtSettings.ErrorPages;
    const std::pair<const char*, const std::string*> inputs[] = {
        {"settings_error_iplock", &pages.IPErrorPage},
        {"settings_error_fileerror", &pages.FileErrorPage},
        {"settings_error_captcha", &pages.CaptchaErrorPage},
    };
    std::string out;
    // Only pages that are set get an input; each value is Base64 of the UTF-8 text after
    // characters above U+00FF become references.
    for (const auto& [name, page] : inputs)
        if (!page->empty())
            out += std::string("  <input type=\"hidden\" name=\"") + name + "\" value=\"" + B64(*page) + "\">" + CRLF;
    return out;
}

}  // namespace valdrin
