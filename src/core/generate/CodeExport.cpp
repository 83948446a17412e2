/*
 * Builds the generated pages from template files. FillSharedPlaceholders loads a template and
 * replaces its comment markers, in a fixed order, with the style sheet, the per-field scripts, the
 * settings and the addresses. The field list is walked several times, each time asking every field
 * for one kind of fragment. Each template fill draws a new form ID, which is kept in strFormID and
 * reused by the captcha link. The TGenContext built in the constructor carries the language texts
 * and the error colour to the fields.
 */
#include "CodeExport.h"

#include "CalendarAssets.h"
#include "HiddenValue.h"
#include "KvRGBToHTML.h"
#include "TemplateText.h"
#include "fields/FieldText.h"
#include "fields/MehrzField.h"

#include <chrono>
#include <random>

namespace valdrin {

namespace {

// The markers COPYFIELDS, IP, HIDEEMPTYFIELDS and RETURNTOSENDER receive "-1" for true and "0" for
// false.
std::string Flag(bool value) { return value ? "-1" : "0"; }

// A page colour as upper-case RRGGBB (through the colour value).
std::string PageColor(const std::string& setting) { return ColorToHTML(HTMLToColor(setting)); }

}  // namespace

// The scramble key is read once here, from the application folder, and is used by every
// ScrambleText call.
TCodeExport::TCodeExport(const TFormDocument& doc, const TGenEnvironment& env)
    : doc_(doc),
      settings_(doc.FormSettings),
      env_(env),
      ctx_{env.lang, doc.FormSettings.edtErrorColor},
      scrambleKey_(ReadScrambleKey(env.ApplicationFolder)) {}

std::string TCodeExport::LoadAppFile(const std::string& relativeName) const {
    return valdrin::LoadAppFile(env_.ApplicationFolder, relativeName);
}

std::string TCodeExport::ScrambleText(const std::string& text) const { return Scrambled(text, scrambleKey_); }

std::string TCodeExport::NewFormID() {
    // The seed mixes the clock with a random_device draw. The ID is a decimal number from 0 to
    // 9999999 with no leading zeros.
    std::mt19937 gen(static_cast<std::mt19937::result_type>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count() ^ std::random_device{}()));
    return std::to_string(std::uniform_int_distribution<int>(0, 9'999'999)(gen));
}

std::string TCodeExport::GenLengthScripts() const {
    std::string out;
    for (const auto& f : doc_.ListField)
        if (const auto* area = dynamic_cast<const TMehrzField*>(f.get())) out += area->GenScriptLength();
    return out;
}

std::string TCodeExport::GenCookieValueScripts() const {
    std::string out;
    for (const auto& f : doc_.ListField)
        if (f->Cookie || f->AlwaysChecked()) out += f->GenSetCookieValues();
    return out;
}

std::string TCodeExport::GenCookieScripts() const {
    std::string out;
    for (const auto& f : doc_.ListField)
        if (f->Cookie || f->AlwaysChecked()) out += f->GenSetCookie();
    return out;
}

std::string TCodeExport::GenCSS() const {
    const TFormSettings& s = settings_;
    std::string css = std::string("<style type=\"text/css\">") + CRLF + "<!--" + CRLF;
    if (!s.edtBGPicture.empty()) {
        css += "body { background-color:#" + PageColor(s.edtHGColor) + "; " + "background-image:url(" +
               s.edtBGPicture + "); }" + CRLF;
    } else {
        css += "body { background-color:#" + PageColor(s.edtHGColor) + "; " + " }" + CRLF;
    }
    css += "h1 { color:#" + PageColor(s.edtHeaderColor) + "; font-family:" + s.cboFontHeader +
           "; font-size:" + s.edtSizeHeader + "pt; }" + CRLF;
    css += "p,li { color:#" + PageColor(s.edtTextColor) + "; font-family:" + s.cboFontForm +
           "; font-size:" + s.edtSizeForm + "pt; }" + CRLF;
    css += "TD   { color:#" + PageColor(s.edtTextColor) + "; font-family:" + s.cboFontForm +
           "; font-size:" + s.edtSizeForm + "pt; }" + CRLF;
    css += "td.my { background-color:#" + PageColor(s.edtTabColor) + "}" + CRLF;
    // Button and field colours are inserted as stored, without the normalising that PageColor
    // applies.
    if (!s.cboStandardButton) {
        css += "input.button {background-color: #" + s.edtHintergrundButton + ";" + "border-color: #" +
               s.edtFarbeButton + ";" + CRLF + "border-style:" + s.cboRahmenButton + ";" + CRLF +
               "border-width:" + s.edtStaerkeButton + s.cboStaerkeRahmen + ";" + CRLF + "color: #" +
               s.edtFarbeButton + ";}" + CRLF;
    }
    if (!s.cboStandardFeld) {
        css += ".field {background-color: #" + s.edtHGFormField + ";" + CRLF + "border-color: #" +
               s.edtColorFormField + ";" + CRLF + "border-style:" + s.edtRahmenFormField + ";" + CRLF +
               "border-width:" + s.edtStaerkeFormField + s.cboRahmenFormField + ";" + CRLF +
               "font-Family:" + s.cboFontFormField + ";" + CRLF + "font-Size:" + s.edtSizeFormField +
               s.cboSchriftFormEinheit + ";" + CRLF + "color: #" + s.edtFontColorFormField + ";" + CRLF + "}" +
               CRLF;
    }
    // The calendar rules go inside the same style element, before its closing comment marker.
    if (ContainsCalendarField()) css += GenerateCalendarCSS(doc_.ExtSettings.CalendarDesign);
    css += std::string("-->") + CRLF + "</style>" + CRLF;
    return css;
}

std::string TCodeExport::GenerateCalendarCSS(const TCalendarDesign& calDesign) const {
    return valdrin::GenerateCalendarCSS(calDesign, env_.ApplicationFolder);
}

std::string TCodeExport::GenCaptchaLink() const {
    // The link uses &amp; for HTML, and InsertCaptchaRefreshScript turns it back into & for the
    // script. It reads strFormID, so it is only meaningful after FillSharedPlaceholders has drawn
    // the ID.
    return settings_.cboFormMailer + "?action=captcha&amp;id=" + strFormID;
}

void TCodeExport::InsertCaptchaRefreshScript(TPageText& text) const {
    std::string script = LoadAppFile("captcha/captcha_refresh.js");
    std::string link = GenCaptchaLink();
    ReplaceAll(link, "&amp;", "&");
    ReplaceAll(script, "{#CAPTCHALINK#}", link);
    text.Replace("<!-- JSCAPTCHAREFRESH -->", script);
}

void TCodeExport::InsertCalendarScript(TPageText& text) const {
    text.Replace("<!-- JSCAL -->", CalendarScript(env_.ApplicationFolder, env_.lang,
                                                  doc_.ExtSettings.CalendarDesign.cboDateFormat));
}

bool TCodeExport::ContainsCalendarField() const { return valdrin::ContainsCalendarField(doc_.ListField); }

std::string TCodeExport::FillTemplate(const std::string& templateName) {
    return FillSharedPlaceholders(templateName).Take();
}

TPageText TCodeExport::FillSharedPlaceholders(const std::string& templateName) {
    const TFormSettings& s = settings_;
    const TExtSettings& ext = doc_.ExtSettings;
    const auto crypt = [&](const std::string& address) { return s.cbCryptAddr ? ScrambleText(address) : address; };

    TPageText text(LoadAppFile(templateName));
    text.Replace("<!-- CSS -->", GenCSS());
    text.Replace("<!-- JSCRIPT2 -->", GenLengthScripts());
    text.Replace("<!-- SETCOOKIEVALUES -->", GenCookieValueScripts());
    text.Replace("<!-- SETCOOKIES -->", GenCookieScripts());
    // The ID is drawn anew for each template fill, so every page filled during an export gets its
    // own ID.
    strFormID = NewFormID();
    text.Replace("<!-- FORMID -->", strFormID);
    // The captcha flag is passed as the scrambled text "true" or "false".
    text.Replace("<!-- SETTINGS -->", ScrambleText(s.chkCaptcha ? "true" : "false"));
    text.Replace("<!-- TITLE -->", s.edtTitel);
    if (s.edtTitel.empty()) text.RemoveBlock("FORMTITLE");
    text.Replace("<!--TARGET-->", s.cboTarget);
    text.Replace("<!-- DANKE -->", s.edtDanke);
    text.Replace("<!-- SUBJECT -->", s.edtBetreff);
    text.Replace("<!-- COPYFIELDS -->", Flag(ext.kopie_absender));
    text.Replace("<!-- IP -->", Flag(ext.ip_informationen));
    text.Replace("<!-- HIDEEMPTYFIELDS -->", Flag(ext.hide_empty_fields));
    text.Replace("<!-- ENCODING -->", ext.encoding);
    text.Replace("<!-- CRYPTMAIL -->", s.cbCryptAddr ? "1" : "0");
    text.Replace("<!-- ADMIN -->", crypt(s.edtEMail));
    text.Replace("<!-- ADMIN1 -->", crypt(s.edtEMail1));
    text.Replace("<!-- ADMIN2 -->", crypt(s.edtEMail2));
    std::string mailText = s.memoMailtext;
    // Line breaks in the mail text become #br#, so the text is a single line before it is
    // scrambled.
    ReplaceAll(mailText, CRLF, "#br#");
    text.Replace("<!-- EINLEITTEXT -->", ScrambleText(mailText));
    text.Replace("<!-- TYPEMAIL -->", s.cboMailFormat);
    text.Replace("<!-- RETURNTOSENDER -->",
               "<input type=\"hidden\" name=\"ReturnToSender\" value=\"" + Flag(s.chkAbsender) + "\">" + CRLF);
    text.Replace("<!-- BEITE -->", s.edtTabWidth);
    static const char* const alignments[] = {"center", "right", "left"};
    // 0 gives center, 1 right and 2 left; any other index leaves the marker in the page.
    if (s.cboTabAusrichtung >= 0 && s.cboTabAusrichtung <= 2)
        text.Replace("<!-- AUSRICHTUNG -->", alignments[s.cboTabAusrichtung]);
    text.Replace("<!-- FORMTITLE -->", s.edtFormTitel);
    text.Replace("<!-- EINLEITUNGTEXT -->", s.memoEinleitung);
    if (s.memoEinleitung.empty()) text.RemoveBlock("EINLEITUNGTEXT");
    text.Replace("<!-- TEXTENDE -->", s.memoTextEnde);
    text.Replace("<!-- SENDBUTTON -->", s.edtSendenButton);
    if (s.chkResetButton)
        text.Replace("<!-- RESETBUTTON -->",
                   "<input type=\"reset\" name=\"next\" value=\"" + s.edtCancelButton + "\" <!-- CLASS -->>" + CRLF);
    if (s.chkPrintButton)
        text.Replace("<!-- PRINTBUTTON -->",
                   "<input type=\"button\" name=\"print\" value=\"" + s.edtPrint +
                       "\" onClick=\"javascript:window.print()\" class=\"button\">" + CRLF);
    text.Replace("<!-- CLASS -->", s.cboStandardButton ? "" : "class=\"button\"");
    // These inserts come last because the captcha script needs the strFormID drawn above.
    if (ContainsCalendarField()) InsertCalendarScript(text);
    if (s.chkCaptcha) InsertCaptchaRefreshScript(text);
    return text;
}

}  // namespace valdrin
