/*
 * Produces the calendar designer's sample page. It reads cal/cal_preview.html from the application
 * folder, fills in the month and day names, the CSS generated for the design and the year range,
 * and writes the result into the temp folder. Each failure (an unreadable template, CSS generation
 * throwing, or a write error) becomes std::nullopt, so callers only see a path or nothing.
 */
#include "CalendarPreview.h"

#include "generate/CalendarAssets.h"
#include "generate/TemplateText.h"
#include "support/FileUtil.h"

#include <exception>

namespace valdrin::app {

// Example: start 2020 and end 2015 gives 2010, so the range runs 2010–2015. Start 2015 and end
// 2020 keeps 2015.
int PreviewStartYear(int startYear, int endYear) { return endYear < startYear ? endYear - 5 : startYear; }

std::optional<std::string> BuildCalendarPreview(const std::string& applicationFolder, const TLangTexts& lang,
                                                const TCalendarDesign& design, int startYear, int endYear) {
    // The page is written back in the encoding it was read in: its bytes are
    // kept as they are.
    auto page = ReadWholeFile(JoinPath(JoinPath(applicationFolder, "cal"), "cal_preview.html"));
    if (!page) return std::nullopt;
    ReplaceCalendarNames(*page, lang);
    // GenerateCalendarCSS may throw. The exception is turned into "no preview" so it does not
    // escape into the dialog that asked for the page.
    try {
        ReplaceAll(*page, "<!-- CALCSS -->", GenerateCalendarCSS(design, applicationFolder));
    } catch (const std::exception&) {
        return std::nullopt;
    }
    ReplaceAll(*page, "{#StartYear#}", std::to_string(PreviewStartYear(startYear, endYear)));
    ReplaceAll(*page, "{#EndYear#}", std::to_string(endYear));
    return page;
}

std::optional<std::string> WriteCalendarPreview(const std::string& applicationFolder, const std::string& tempFolder,
                                                const TLangTexts& lang, const TCalendarDesign& design,
                                                int startYear, int endYear) {
    const auto page = BuildCalendarPreview(applicationFolder, lang, design, startYear, endYear);
    if (!page) return std::nullopt;
    const std::string path = JoinPath(tempFolder, "cal_preview.html");
    // A non-empty result from WriteFileAtomic is treated as failure, and then no path is returned.
    if (!WriteFileAtomic(path, *page).empty()) return std::nullopt;
    return path;
}

}  // namespace valdrin::app
