// The generated HTML page in headless Chromium: the check function, the
// pop-up calendar and the cookies that refill the form on the next visit.
#include "LocalPeers.h"
#include "SampleForms.h"
#include "TestUtil.h"

#include "generate/PageExport.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <map>

using namespace valdrin;
using namespace valdrin::test;

namespace {

// Runs in the page that frames the form: each load of the frame is one step.
const char* kHarness = R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>harness</title></head>
<body>
<iframe id="f" src="form.htm" width="900" height="900"></iframe>
<pre id="result"></pre>
<script>
var lines = [];
function put(key, value) { lines.push(key + "=" + value); document.getElementById("result").textContent = lines.join("\n"); }
var frame = document.getElementById("f");
var step = 0;
frame.onload = function () {
  var w = frame.contentWindow, d = w.document, f = d.QARLEN;
  step++;
  try {
    if (step == 1) {
      var alerts = [];
      w.alert = function (m) { alerts.push(m); };
      put("first.country", f.country.selectedIndex);
      put("first.colour", f.colour[0].checked || f.colour[1].checked || f.colour[2].checked);
      put("empty.check", w.chkFormular());
      put("empty.alert", alerts[0]);
      put("empty.focus", d.activeElement ? d.activeElement.name : "");
      put("empty.submit", f.onsubmit());
      f.name.value = "Anna Example";
      put("partial.check", w.chkFormular());
      put("partial.alert", alerts[alerts.length - 1]);
      f.email.value = "anna@example.com";
      f.age.value = "4,5";
      f.secret.value = "pw";
      f.message.value = "Hello";
      f.terms.checked = true;
      f.news.checked = true;
      f.colour[1].checked = true;
      f.country.selectedIndex = 2;
      var popup = d.getElementById("date_Cal_popup");
      put("cal.before", popup.style.display);
      popup.parentNode.querySelector("button.dyncal-button").click();
      put("cal.open", popup.style.display);
      put("cal.focus", d.activeElement ? d.activeElement.textContent : "");
      var key = function (name) {
        d.activeElement.dispatchEvent(new w.KeyboardEvent("keydown", { key: name, bubbles: true }));
      };
      key("ArrowDown");
      put("cal.arrow", d.activeElement.textContent);
      key("Escape");
      put("cal.escape", popup.style.display + " " + d.activeElement.className);
      popup.parentNode.querySelector("button.dyncal-button").click();
      var days = popup.querySelectorAll("button.dyncal-day");
      put("cal.days", days.length >= 28);
      days[14].click();
      put("cal.value", f.date.value);
      put("cal.after", popup.style.display);
      var before = alerts.length;
      put("full.check", w.chkFormular());
      put("full.alerts", alerts.length - before);
      f.requestSubmit();
    } else if (step == 2) {
      put("posted", d.body.textContent.trim());
      frame.src = "form.htm?again";
    } else if (step == 3) {
      put("again.name", f.name.value);
      put("again.email", f.email.value);
      put("again.country", f.country.selectedIndex);
      put("again.colour", f.colour[1].checked);
      put("again.news", f.news.checked);
      put("again.offers", f.offers.checked);
      put("again.date", f.date.value);
      put("done", "yes");
    }
  } catch (e) {
    put("error", e + "");
  }
};
</script>
</body></html>
)";

// Takes the text of the result block from the dumped DOM and splits it into lines. Each line is
// split at its first '=' into key and value; lines without '=' are skipped. A DOM without the
// block gives an empty map.
std::map<std::string, std::string> ParseResult(const std::string& dom) {
    std::map<std::string, std::string> values;
    const auto start = dom.find("<pre id=\"result\">");
    if (start == std::string::npos) return values;
    // 17 is the length of the opening tag searched for above. If "</pre>" is missing, find gives
    // npos and substr takes the rest of the text.
    const std::string text = dom.substr(start + 17, dom.find("</pre>", start) - start - 17);
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t end = text.find('\n', from);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(from, end - from);
        if (const auto eq = line.find('='); eq != std::string::npos) values[line.substr(0, eq)] = line.substr(eq + 1);
        // end + 1 steps past the newline; on the last line it passes the size and ends the loop.
        from = end + 1;
    }
    return values;
}

// Returns the first of the three program names that exists, or an empty string when none does.
std::string Chromium() {
    for (const char* name : {"chromium", "chromium-browser", "google-chrome"})
        if (ProgramExists(name)) return name;
    return {};
}

}  // namespace

TEST(BrowserPageTest, CheckFunctionCalendarAndCookiesInChromium) {
    const std::string chromium = Chromium();
    // The test is skipped, not failed, when a required program is absent.
    if (chromium.empty()) GTEST_SKIP() << "Chromium is not installed";
    if (!ProgramExists("php")) GTEST_SKIP() << "php-cli (the local web server) is not installed";

    TempDir dir;
    dir.Write("site/harness.htm", kHarness);
    // The script answers with "received", the posted name and the posted date, so the harness's
    // second step can read what the form submitted.
    dir.Write("site/mailer.php", "<?php echo 'received ' . htmlspecialchars($_POST['name'] ?? '') . ' ' . "
                                 "htmlspecialchars($_POST['date'] ?? '');");
    const PhpServer server(dir.File("site"));
    ASSERT_TRUE(server.Ready());

    TFormDocument doc = EveryFieldTypeDocument();
    EXPECT_EQ(std::set<std::string>{}, MissingFieldTypes(doc));
    // The form posts to the local server, so the submit in step one loads the mailer's answer into
    // the frame.
    doc.FormSettings.cboFormMailer = "http://127.0.0.1:" + std::to_string(server.Port()) + "/mailer.php";
    // The expected calendar value below is built as day.month.year for this format setting.
    doc.ExtSettings.CalendarDesign.cboDateFormat = 0;
    const TTableLangTexts lang = SampleLanguage();
    const std::string page = dir.File("site/form.htm");
    // An empty string from WritePage means the encoded page was written.
    ASSERT_EQ("", WritePage(page, EncodePage(GeneratePage(doc, TPageKind::Html, {VALDRIN_BIN_DIR, lang}),
                                             doc.ExtSettings.encoding)));
    // The calendar image must sit next to the page for the button to show it.
    CopyAdditionalFiles(doc, VALDRIN_BIN_DIR, page);
    ASSERT_TRUE(std::filesystem::exists(dir.File("site/cal.png")));

    // timeout bounds the whole run at 90 seconds. The user data directory keeps the cookies from
    // step one for step three's reload. The virtual time budget lets the harness's three frame
    // loads finish before --dump-dom prints the DOM.
    const auto run = RunCommand("timeout 90 " + chromium +
                                " --headless --no-sandbox --disable-gpu --no-first-run --disable-background-networking"
                                " --disable-component-update --disable-sync --user-data-dir='" +
                                dir.File("profile") + "' --virtual-time-budget=20000 --dump-dom http://127.0.0.1:" +
                                std::to_string(server.Port()) + "/harness.htm");
    const auto result = ParseResult(run.output);
    // "done" is written only in step three, so its absence means an earlier step stopped; the raw
    // output is printed to help find out where.
    ASSERT_EQ("yes", result.count("done") ? result.at("done") : "") << run.output;

    // days[14] is the fifteenth day button, and the calendar opens on the current month. tm_mon
    // counts from 0 and tm_year from 1900, so month index 2 prints as "03".
    const std::time_t now = std::time(nullptr);
    const std::tm* today = std::localtime(&now);
    char picked[16];
    std::snprintf(picked, sizeof picked, "15.%02d.%d", today->tm_mon + 1, today->tm_year + 1900);

    const std::map<std::string, std::string> expected = {
        // First visit without cookies: the controls keep their defaults.
        {"first.country", "0"},
        {"first.colour", "false"},
        // chkFormular stops at the first required field with its message.
        {"empty.check", "false"},
        {"empty.alert", "Name missing"},
        {"empty.focus", "name"},
        {"empty.submit", "false"},
        {"partial.check", "false"},
        {"partial.alert", "E-Mail missing"},
        // The calendar opens on the button, focuses a day and writes the picked date.
        {"cal.before", "none"},
        {"cal.open", "block"},
        {"cal.focus", "1"},
        // Keyboard: arrows move between days, Escape closes and returns to the button.
        {"cal.arrow", "8"},
        {"cal.escape", "none dyncal-button"},
        {"cal.days", "true"},
        {"cal.value", picked},
        {"cal.after", "none"},
        {"full.check", "true"},
        {"full.alerts", "0"},
        {"posted", std::string("received Anna Example ") + picked},
        // The second visit refills the fields from the cookies.
        {"again.name", "Anna Example"},
        {"again.email", "anna@example.com"},
        {"again.country", "2"},
        {"again.colour", "true"},
        {"again.news", "true"},
        {"again.offers", "false"},
        {"again.date", ""},
        {"done", "yes"},
    };
    // Each expected key is checked separately. A missing key is reported as "(missing)" instead of
    // stopping the loop.
    for (const auto& [key, value] : expected) {
        const auto it = result.find(key);
        EXPECT_TRUE(it != result.end() && it->second == value)
            << key << ": expected \"" << value << "\", got \"" << (it == result.end() ? "(missing)" : it->second) << "\"";
    }
    // The harness writes "error" when any step throws. The streamed message is evaluated only on
    // failure, when the key exists, so at() finds it.
    EXPECT_EQ(0u, result.count("error")) << result.at("error");
}
