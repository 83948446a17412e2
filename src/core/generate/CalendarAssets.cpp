/*
 * Prepares the calendar's script and style sheet by loading the asset files from the application
 * folder and replacing their {#...#} placeholders with language texts, the date format and the
 * design values. ContainsCalendarField decides, by type name alone, whether a form needs them.
 */
#include "CalendarAssets.h"

#include "TemplateText.h"

#include <array>
#include <utility>

namespace valdrin {

bool ContainsCalendarField(const TFieldList& fields) {
    for (const auto& f : fields)
        if (f->TypeName() == "TCalField") return true;
    return false;
}

std::string CalendarDateFormatExpression(unsigned dateFormat) {
    // Any value other than 1 to 4, including 0, gives the dotted form day.month.year.
    switch (dateFormat) {
        case 1: return "day + \"-\" + month + \"-\" + year";
        case 2: return "month + \"/\" + day + \"/\" + year";
        case 3: return "day + \"/\" + month + \"/\" + year";
        case 4: return "year + \"-\" + month + \"-\" + day";
        default: return "day + \".\" + month + \".\" + year";
    }
}

void ReplaceCalendarNames(std::string& text, const TLangTexts& lang) {
    // Each key is both the placeholder name and the language-text key, so {#calMo#} becomes
    // lang.Text("calMo").
    static constexpr std::array<const char*, 19> keys = {
        "calJan", "calFeb", "calMar", "calApr", "calMay", "calJun", "calJul", "calAug", "calSep", "calOkt",
        "calNov", "calDez", "calMo",  "calTu",  "calWe",  "calTh",  "calFr",  "calSa",  "calSu",
    };
    for (const char* key : keys) ReplaceAll(text, std::string("{#") + key + "#}", lang.Text(key));
}

std::string CalendarScript(const std::string& applicationFolder, const TLangTexts& lang, unsigned dateFormat) {
    std::string script = LoadAppFile(applicationFolder, "cal/cal.js");
    ReplaceCalendarNames(script, lang);
    ReplaceAll(script, "{#calDateFormat#}", CalendarDateFormatExpression(dateFormat));
    return script;
}

std::string GenerateCalendarCSS(const TCalendarDesign& d, const std::string& applicationFolder) {
    std::string css = LoadAppFile(applicationFolder, "cal/cal.css");
    // The table holds pointers into d instead of copies; it is used only within this call, while d
    // is alive.
    const std::pair<const char*, const std::string*> values[] = {
        {"{#cboFont#}", &d.cboFont},
        {"{#edtFontSize#}", &d.edtFontSize},
        {"{#edtTextColorHeader#}", &d.edtTextColorHeader},
        {"{#edtBGColorHeader#}", &d.edtBGColorHeader},
        {"{#edtTextColor#}", &d.edtTextColor},
        {"{#edtBGColorDay#}", &d.edtBGColorDay},
        {"{#edtBGColorCal#}", &d.edtBGColorCal},
        {"{#edtBorderSize#}", &d.edtBorderSize},
        {"{#edtBorderType#}", &d.edtBorderType},
        {"{#edtBorderColor#}", &d.edtBorderColor},
    };
    // The design values are inserted as written, without any check.
    for (const auto& [placeholder, value] : values) ReplaceAll(css, placeholder, *value);
    return css;
}

}  // namespace valdrin
