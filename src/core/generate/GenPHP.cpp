/*
 * Builds the self-posting PHP page from template_php.htm. After the shared placeholders are
 * filled, each field adds an HTML row, a PHP form variable, an error variable and, if it is
 * required or always checked, a server-side check. The captcha markup and its session check, the
 * form action, the mail-result texts and the scramble key follow. Captcha image and form
 * submission both point back at the page itself and carry the session id, so the session value set
 * for the captcha is the one checked on send.
 */
#include "GenPHP.h"

#include "TemplateText.h"
#include "fields/FieldText.h"

namespace valdrin {

namespace {

// A field's fragment with the line break the generator adds, without a copy.
std::string WithCrLf(std::string fragment) {
    fragment += CRLF;
    return fragment;
}

}  // namespace

std::string TGenPHP::GenCode() { return FillTemplate("template_php.htm"); }

// htmlspecialchars with ENT_QUOTES keeps quotes or angle brackets in the script path from ending
// the attribute the link is written into.
std::string TGenPHP::SelfLink() { return "<?php echo htmlspecialchars($_SERVER['PHP_SELF'], ENT_QUOTES);?>"; }

std::string TGenPHP::FillTemplate(const std::string& templateName) {
    TPageText text = FillSharedPlaceholders(templateName);
    const bool bCSS = FieldCSS();
    // The rows are large and stay pieces; the short statements are joined.
    std::vector<std::string> rows;
    std::string vars;
    std::string errors;
    std::string checks;
    for (const auto& f : doc_.ListField) {
        rows.push_back(WithCrLf(f->GenCodePHP(bCSS, ctx_)));
        (vars += f->GenFormVarPHP()) += CRLF;
        (errors += f->GenErrorVarPHP(bCSS)) += CRLF;
        // Checks come only from required (Pflicht) or always-checked fields; others only refill
        // and show errors.
        if (f->Pflicht || f->AlwaysChecked()) (checks += f->GenFormCheckPHP(ctx_)) += CRLF;
    }
    (errors += "$errCaptcha = \"\";") += CRLF;
    text.Replace("<!-- FIELDS -->", std::move(rows));
    text.Replace("<!-- FORMVAR -->", std::move(vars));
    text.Replace("<!-- ERRORVAR -->", std::move(errors));
    text.Replace("<!-- FORMCHECK -->", std::move(checks));
    if (settings_.chkCaptcha) {
        text.Replace("<!-- CAPTCHA -->", GenCaptcha());
        text.Replace("<!-- CAPTCHACHECK -->", GenCaptchaCheck());
    } else {
        // Without the captcha, only the check placeholder is cleared; the CAPTCHA placeholder
        // stays as an HTML comment.
        text.Replace("<!-- CAPTCHACHECK -->", "");
    }
    // The form posts to the page itself with action=send and the current session id appended.
    text.Replace("<!-- FORMMAIL -->", SelfLink() + "?action=send&PHPSESSID=" + "<?php echo session_id();?>");
    text.Replace("<!-- MAILSENT -->", env_.lang.Text("txtPhpMailSent"));
    text.Replace("<!-- MAILFAILED -->", env_.lang.Text("txtPhpMailFailed"));
    // The page decodes its own scrambled recipients with the form mailer's key.
    text.Replace("<!-- SCRAMBLEKEY -->", std::to_string(ScrambleKey()));
    return text.Take();
}

std::string TGenPHP::GenCaptchaCheck() const {
    // Compares the posted captcha_input with the session's captcha; on mismatch it sets a coloured
    // error span and clears $bFormOK. Colour and message pass through PhpStringEscape because they
    // sit inside a double-quoted PHP string.
    return std::string("if ($_POST[\"captcha_input\"] != $_SESSION[\"captcha\"])") + CRLF + TAB + "{" + CRLF + TAB +
           TAB + "$errCaptcha = \"<span style=\\\"color:#" + PhpStringEscape(settings_.edtErrorColor) + ";\\\">" +
           PhpStringEscape(doc_.ExtSettings.ErrorMessages.CaptchaError) + "</span>\";" + CRLF + TAB + TAB +
           "$bFormOK = false;" + CRLF + TAB + "}" + CRLF;
}

std::string TGenPHP::GenCaptcha() {
    // The input gets the field class only when the page carries its own field style.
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
