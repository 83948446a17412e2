#include "GenPHP.h"

#include "TemplateText.h"
#include "fields/FieldText.h"

namespace valdrin {

std::string TGenPHP::GenCode() { return FillTemplate("template_php.htm"); }

std::string TGenPHP::SelfLink() { return "<?php echo htmlspecialchars($_SERVER['PHP_SELF'], ENT_QUOTES);?>"; }

std::string TGenPHP::FillTemplate(const std::string& templateName) {
    std::string text = TCodeExport::FillTemplate(templateName);
    const bool bCSS = FieldCSS();
    std::string rows;
    std::string vars;
    std::string errors;
    std::string checks;
    for (const auto& f : doc_.ListField) {
        rows += f->GenCodePHP(bCSS, ctx_);
        rows += CRLF;
        vars += f->GenFormVarPHP();
        vars += CRLF;
        errors += f->GenErrorVarPHP(bCSS);
        errors += CRLF;
        if (f->Pflicht || f->AlwaysChecked()) {
            checks += f->GenFormCheckPHP(ctx_);
            checks += CRLF;
        }
    }
    errors += std::string("$errCaptcha = \"\";") + CRLF;
    ReplaceAll(text, "<!-- FIELDS -->", rows);
    ReplaceAll(text, "<!-- FORMVAR -->", vars);
    ReplaceAll(text, "<!-- ERRORVAR -->", errors);
    ReplaceAll(text, "<!-- FORMCHECK -->", checks);
    if (settings_.chkCaptcha) {
        ReplaceAll(text, "<!-- CAPTCHA -->", GenCaptcha());
        ReplaceAll(text, "<!-- CAPTCHACHECK -->", GenCaptchaCheck());
    } else {
        ReplaceAll(text, "<!-- CAPTCHACHECK -->", "");
    }
    ReplaceAll(text, "<!-- FORMMAIL -->", SelfLink() + "?action=send&PHPSESSID=" + "<?php echo session_id();?>");
    ReplaceAll(text, "<!-- MAILSENT -->", env_.lang.Text("txtPhpMailSent"));
    ReplaceAll(text, "<!-- MAILFAILED -->", env_.lang.Text("txtPhpMailFailed"));
    // The page decodes its own scrambled recipients with the form mailer's key.
    ReplaceAll(text, "<!-- SCRAMBLEKEY -->", std::to_string(ScrambleKey()));
    return text;
}

std::string TGenPHP::GenCaptchaCheck() const {
    return std::string("if ($_POST[\"captcha_input\"] != $_SESSION[\"captcha\"])") + CRLF + TAB + "{" + CRLF + TAB +
           TAB + "$errCaptcha = \"<span style=\\\"color:#" + PhpStringEscape(settings_.edtErrorColor) + ";\\\">" +
           PhpStringEscape(doc_.ExtSettings.ErrorMessages.CaptchaError) + "</span>\";" + CRLF + TAB + TAB +
           "$bFormOK = false;" + CRLF + TAB + "}" + CRLF;
}

std::string TGenPHP::GenCaptcha() {
    const std::string a = FieldCSS() ? " class=\"field\"" : "";
    return std::string("<tr>") + CRLF + "  <td class=\"my\" align=\"right\" valign=\"middle\"><p class=\"my\">" +
           settings_.edtCaptchaText1 + "</p></td>" + CRLF + "  <td class=\"my\" valign=\"middle\">" + CRLF +
           " <table width=\"100%\"  border=\"0\" cellspacing=\"0\" cellpadding=\"00\">" + CRLF +
           "<tr valign=\"middle\">" + CRLF +
           " <td width=\"20%\"><input type=\"text\" name=\"captcha_input\" size=\"10\" maxlength=\"5\" " + a +
           "></td>" + CRLF + " <td width=\"80%\">&nbsp;<img src=\"" + SelfLink() +
           "?action=captcha&PHPSESSID=" + "<?php echo session_id();?>" + "\" border=\"1\" alt=\"captcha\"></td>" +
           CRLF + "</tr>" + CRLF + "</table>" + CRLF + "<?php echo $errCaptcha;?>" + CRLF + "</td>" + CRLF;
}

}  // namespace valdrin
