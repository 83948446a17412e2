#pragma once

#include "document/FormSettings.h"
#include "support/Language.h"

#include <optional>
#include <string>

namespace valdrin::app {

// The year range the preview shows: when the end year lies before the start
// year, the five years up to the end year.
int PreviewStartYear(int startYear, int endYear);

// The sample page of the calendar designer: cal/cal_preview.html of the
// application folder with the month and day names of `lang`, the calendar
// style sheet of `design` and the year range filled in; nothing when the
// template or the style sheet cannot be read.
std::optional<std::string> BuildCalendarPreview(const std::string& applicationFolder, const TLangTexts& lang,
                                                const TCalendarDesign& design, int startYear, int endYear);

// Writes the sample page to cal_preview.html in `tempFolder`; returns the
// file's path, or nothing when the page could not be built or written.
std::optional<std::string> WriteCalendarPreview(const std::string& applicationFolder, const std::string& tempFolder,
                                                const TLangTexts& lang, const TCalendarDesign& design,
                                                int startYear, int endYear);

}  // namespace valdrin::app
