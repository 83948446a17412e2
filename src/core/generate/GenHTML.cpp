#include "GenHTML.h"

#include "HiddenValue.h"
#include "TemplateText.h"
#include "fields/FieldText.h"

namespace valdrin {

std::string TGenHTML::GenCode() { return FillTemplate("template.htm"); }

std::string TGenHTML::FillTemplate(const std::string& templateName) {
    std::string text = TCodeExport::FillTemplate(templateName);
    const bool bCSS = FieldCSS();
    std::string rows;
    std::string checks;
    for (const auto& f : doc_.ListField) {
        rows += f->GenCode(bCSS, ctx_);
        rows += CRLF;
        if (f->Pflicht || f->AlwaysChecked()) {
            checks += f->GenScript(ctx_);
            checks += CRLF;
        }
    }
    const std::string script = std::string("<script type=\"text/javascript\">") + CRLF + "<!--" + CRLF +
                               "function chkFormular()" + CRLF + "{" + CRLF + checks + " return(true); }" + CRLF +
                               "//-->" + CRLF + "</script>" + CRLF;
    ReplaceAll(text, "<!-- FIELDS -->", rows);
    ReplaceAll(text, "<!-- JSCRIPT -->", script);
    if (settings_.chkCaptcha) ReplaceAll(text, "<!-- CAPTCHA -->", GenCaptcha());
    ReplaceAll(text, "<!-- FORMMAIL -->", settings_.cboFormMailer);
    ReplaceAll(text, "<!-- ERRORPAGES -->", GenErrorPageInputs());
    return text;
}

std::string TGenHTML::GenCaptcha() {
    std::string block = LoadAppFile("captcha/captcha_html.html");
    ReplaceAll(block, "{#CAPTCHA_TEXT#}", settings_.edtCaptchaText1);
    ReplaceAll(block, "{#CAPTCHALINK#}", GenCaptchaLink());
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
    for (const auto& [name, page] : inputs)
        if (!page->empty())
            out += std::string("  <input type=\"hidden\" name=\"") + name + "\" value=\"" + B64(*page) + "\">" + CRLF;
    return out;
}

}  // namespace valdrin
