#pragma once

#include "document/FormDocument.h"
#include "support/Language.h"

#include <string>

namespace valdrin {

// True when at least one field of the list is a date field ("TCalField").
bool ContainsCalendarField(const TFieldList& fields);

// The script expression that formats a picked date for `cboDateFormat`
// (day, month and year are variables of the calendar script).
std::string CalendarDateFormatExpression(unsigned dateFormat);

// cal/cal.js filled with the month and weekday names of `lang` and the date
// format; it replaces "<!-- JSCAL -->" of the page. Throws TGenerateError.
std::string CalendarScript(const std::string& applicationFolder, const TLangTexts& lang, unsigned dateFormat);

// Replaces the month and weekday name placeholders ("{#calJan#}" ...) of a
// calendar asset, January to December, then Monday to Sunday.
void ReplaceCalendarNames(std::string& text, const TLangTexts& lang);

// cal/cal.css filled with the design (no style tags). Throws TGenerateError.
std::string GenerateCalendarCSS(const TCalendarDesign& calDesign, const std::string& applicationFolder);

}  // namespace valdrin
