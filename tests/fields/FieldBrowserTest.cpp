/*
 * Runs the fields' generated client-side code in headless Chromium. One test builds a page from
 * every field's HTML and check functions and drives each check with scenario scripts. It compares
 * the collected results, plus the multi-line counter and the calendar callback, against expected
 * text. The other test serves a page through a local Python HTTP server so that document.cookie
 * works. It stores each control's state with the generated cookie statements, scrambles the form,
 * restores it and compares the final values; both tests read their result from the #out element of
 * the DOM that Chromium dumps.
 */
#include "FieldTestUtil.h"

#include "EveryFieldForm.h"
#include "fields/FieldText.h"

#include <array>
#include <csignal>
#include <cstdio>
#include <sys/wait.h>

using namespace valdrin;
using namespace valdrin::test;

namespace {

// What the page template provides around the fields, reduced to what their
// scripts call; the calendar library is replaced by a recorder.
const char* kPageHead = R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>fields</title>
<script>
var alerts = [];
window.alert = function (m) { alerts.push(String(m)); };
function str_replace(search, replace, subject) { return String(subject).split(search).join(replace); }
function formatDate(date, month, year) { return date + "." + month + "." + year; }
function DynCal(name, callback, startYear, endYear) {
  this.made = name + "," + callback + "," + startYear + "," + endYear;
  this.toggled = 0;
  this.toggleCal = function () { this.toggled++; };
}
</script></head><body>
<form name="QARLEN"><table>
)";

// One call of a check function: setup runs first, and expected holds the result and the alert
// texts as run() records them, "result|alert/alert".
struct Scenario {
    std::string name;
    std::string field;  // the Name of the field whose check runs
    std::string setup;  // script run before the check
    std::string expected;
};

// Builds the page from each field's row with CSS, a check_<Name> function for every required or
// always-checked field, and one run() line per scenario in the given order. The extra script runs
// after the scenarios and before the results are written to #out.
std::string Page(const TFormDocument& doc, const std::vector<Scenario>& scenarios, const std::string& extra) {
    const TGenContext ctx{FieldLang()};
    std::string page = kPageHead;
    std::string checks;
    for (const auto& field : doc.ListField) {
        page += field->GenCode(true, ctx);
        // GenScript returns false when a check fails, so the trailing "return true;" is reached
        // only when every check in it passed.
        if (field->Pflicht || field->AlwaysChecked())
            checks += "function check_" + field->Name + "() {" + CRLF + field->GenScript(ctx) + "return true;" + CRLF +
                      "}" + CRLF;
        // The multi-line field also appends its GenScriptLength output, the length-limit script
        // that the extra script's counter calls depend on.
        if (const auto* area = dynamic_cast<const TMehrzField*>(field.get())) page += area->GenScriptLength();
    }
    // run() clears the alerts before each scenario and turns a thrown error into "error ...", so
    // one failing scenario cannot stop the ones after it.
    page += "</table></form>\n<pre id=\"out\"></pre>\n<script>\n" + checks + R"(
var results = [];
function run(name, setup, check) {
  alerts = [];
  var result;
  try { setup(); result = check(); } catch (e) { result = "error " + e; }
  results.push(name + "=" + result + "|" + alerts.join("/"));
}
var f = document.QARLEN;
)";
    for (const auto& s : scenarios)
        page += "run(\"" + s.name + "\", function () { " + s.setup + " }, check_" + s.field + ");\n";
    page += extra + "document.getElementById(\"out\").textContent = results.join(\"\\n\");\n</script></body></html>\n";
    return page;
}

std::string Unescaped(std::string text) {
    for (const auto& [entity, c] : std::vector<std::pair<std::string, std::string>>{
             {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}}) {
        // &amp; is decoded last, so text such as "&amp;lt;" ends up as the literal "&lt;" rather
        // than "<". Each search restarts one character past the replacement.
        for (auto pos = text.find(entity); pos != std::string::npos; pos = text.find(entity, pos + 1))
            text.replace(pos, entity.size(), c);
    }
    return text;
}

// Loads `url` in headless Chromium and returns the text of #out.
std::string RunInBrowser(const TempDir& dir, const std::string& url) {
    // timeout stops a hung browser after 90 seconds. The user data folder inside dir gives each
    // run its own profile, and stderr is dropped so that only the dumped DOM is read.
    const std::string cmd = "timeout 90 chromium --headless --no-sandbox --disable-gpu --no-first-run "
                            "--disable-background-networking --disable-component-update --disable-sync "
                            "--user-data-dir='" + dir.File("profile") + "' --dump-dom '" + url + "' 2>/dev/null";
    FILE* pipe = ::popen(cmd.c_str(), "r");
    std::string dom;
    std::array<char, 4096> buf{};
    while (const auto n = std::fread(buf.data(), 1, buf.size(), pipe)) dom.append(buf.data(), n);
    ::pclose(pipe);
    const auto start = dom.find("<pre id=\"out\">");
    const auto end = dom.find("</pre>", start);
    // If the element is missing, the whole dump is returned so that the failure message shows what
    // the browser produced.
    if (start == std::string::npos || end == std::string::npos) return "(no result) " + dom;
    // 14 is the length of <pre id="out">, so the slice starts right after the opening tag.
    // Entities in the dump are then turned back into characters for the comparison.
    return Unescaped(dom.substr(start + 14, end - start - 14));
}

}  // namespace

TEST(FieldBrowser, ClientChecksRunInARealBrowser) {
    TFormDocument doc = EveryField();
    // Default messages for two fields, to see the escaped label in the alert.
    for (auto& field : doc.ListField)
        if (field->Name == "drop" || field->Name == "liste") field->Meldung.clear();
    const std::string label = "A & B <i>\"x\"</i> $y 'z' Größe";
    // The scenarios run in this order on one form, so each setup only changes what differs from
    // the previous one. For example, "liste without the required box" relies on gruen still being
    // unchecked from "liste none", and "liste complete" then adds it.
    const std::vector<Scenario> scenarios = {
        {"einz short", "einz", "f.einz.value = 'abc';", "false|Message einz"},
        {"einz long enough", "einz", "f.einz.value = 'abcd';", "true|"},
        {"pass empty", "pass", "f.pass.value = '';", "false|Message pass"},
        {"pass given", "pass", "f.pass.value = 'x';", "true|"},
        {"mehrz empty", "mehrz", "f.mehrz.value = '';", "false|Message mehrz"},
        {"mehrz given", "mehrz", "f.mehrz.value = 'Text';", "true|"},
        {"check off", "check", "f.check.checked = false;", "false|Message check"},
        {"check on", "check", "f.check.checked = true;", "true|"},
        {"drop prompt", "drop", "f.drop.selectedIndex = 0;",
         "false|Bitte wählen Sie etwas im Feld Label drop " + label + " aus!"},
        {"drop chosen", "drop", "f.drop.selectedIndex = 2;", "true|"},
        {"radio none", "radio", "for (var k = 0; k < 3; k++) f.radio[k].checked = false;", "false|Message radio"},
        {"radio chosen", "radio", "f.radio[1].checked = true;", "true|"},
        {"datei none", "datei", "", "false|Message datei"},
        {"liste none", "liste", "f.rot.checked = false; f.gruen.checked = false; f.blau.checked = false;",
         "false|Im Feld \"Label liste " + label + "\" bitte etwas ankreuzen"},
        {"liste without the required box", "liste", "f.rot.checked = true;", "false|Grün fehlt"},
        {"liste complete", "liste", "f.gruen.checked = true;", "true|"},
        {"datum empty", "datum", "f.datum.value = '';", "false|Message datum"},
        {"datum given", "datum", "f.datum.value = '1.1.2027';", "true|"},
    };
    std::string expected;
    // The results are joined with newlines and no trailing one, matching results.join in the page.
    for (const auto& s : scenarios) expected += (expected.empty() ? "" : "\n") + s.name + "=" + s.expected;

    // The length limit of the multi-line field and the calendar wiring.
    const std::string extra = R"(
f.mehrz.value = "abc"; zaehle_mehrz();
var counterAfterTyping = f.anzeige_mehrz.value;
f.mehrz.value = new Array(502).join("x"); zaehle_mehrz();
results.push("limit=" + f.mehrz.value + "|" + counterAfterTyping);
datum_Callback(24, 12, 2026);
results.push("calendar=" + datum_Cal.made + "|" + f.datum.value + "|" + datum_Cal.toggled);
)";
    // Typing 3 characters leaves the counter at 497. A 501-character value (new Array(502).join
    // gives 501 x's) is replaced by the earlier "abc". The callback date goes through formatDate
    // as 24.12.2026, and the calendar is toggled once.
    expected += "\nlimit=abc|497\ncalendar=datum_Cal,datum_Callback,1990,2040|24.12.2026|1";

    TempDir dir;
    const std::string file = dir.Write("page.html", Page(doc, scenarios, extra));
    EXPECT_EQ(expected, RunInBrowser(dir, "file://" + file));
}

namespace {

// A static HTTP server on 127.0.0.1 for `folder` (cookies need a real origin).
class THttpServer {
public:
    // echo $$ prints the shell's process id, and exec hands that process over to Python, so pid_
    // is the server's own id. -u unbuffers the output so the "Serving HTTP" line arrives at once,
    // and port 0 lets the system pick a free port, which is read from that line.
    explicit THttpServer(const std::string& folder) {
        const std::string cmd = "sh -c 'echo $$; exec /usr/bin/python3 -u -m http.server 0 --bind 127.0.0.1 "
                                "--directory \"" + folder + "\"' 2>/dev/null";
        pipe_ = ::popen(cmd.c_str(), "r");
        std::array<char, 256> line{};
        if (std::fgets(line.data(), line.size(), pipe_)) pid_ = std::atoi(line.data());
        // "Serving HTTP on 127.0.0.1 port 41234 (http://127.0.0.1:41234/) ..."
        if (std::fgets(line.data(), line.size(), pipe_)) {
            const std::string text = line.data();
            const auto at = text.find(" port ");
            // 6 is the length of " port ", so the example line above gives 41234.
            if (at != std::string::npos) port_ = std::atoi(text.c_str() + at + 6);
        }
    }
    // The server runs until it is killed. It is signalled before pclose, which waits for the
    // process to end.
    ~THttpServer() {
        if (pid_ > 0) ::kill(pid_, SIGTERM);
        if (pipe_) ::pclose(pipe_);
    }
    // Not copyable, since a copy would kill the same process and close the same pipe a second
    // time.
    THttpServer(const THttpServer&) = delete;
    THttpServer& operator=(const THttpServer&) = delete;

    int Port() const { return port_; }

private:
    FILE* pipe_ = nullptr;
    int pid_ = 0;
    int port_ = 0;
};

}  // namespace

TEST(FieldBrowser, CookieStatementsStoreAndRestoreEveryControl) {
    const TFormDocument doc = EveryField();
    const TGenContext ctx{FieldLang()};
    std::string page = kPageHead;
    std::string store, restore;
    for (const auto& field : doc.ListField) {
        page += field->GenCode(false, ctx);
        // Only fields with Cookie set, or the always-checked list, contribute store and restore
        // statements.
        if (field->Cookie || field->AlwaysChecked()) {
            store += field->GenSetCookie();
            restore += field->GenSetCookieValues();
        }
    }
    // GetCookie splits document.cookie on ";", drops leading blanks, and unescapes whatever
    // follows the first "=" of the matching name.
    page += "</table></form>\n<pre id=\"out\"></pre>\n<script>\n"
            "function GetCookie(name) {\n"
            "  var parts = document.cookie ? document.cookie.split(\";\") : [];\n"
            "  for (var k = 0; k < parts.length; k++) {\n"
            "    var part = parts[k].replace(/^\\s+/, \"\");\n"
            "    var eq = part.indexOf(\"=\");\n"
            "    if (part.substring(0, eq) == name) return unescape(part.substring(eq + 1));\n"
            "  }\n"
            "  return \"\";\n"
            "}\n"
            "function SetCookies() {\nvar i;\n" + store + "}\n"
            "function SetCookieValues() {\nvar i;\n" + restore + "}\n" + R"(
var f = document.QARLEN;
f.einz.value = "Wert ä;=x"; f.pass.value = "pw"; f.mehrz.value = "zwei\nZeilen"; f.check.checked = true;
f.drop.selectedIndex = 2; f.radio[2].checked = true; f.rot.checked = true; f.gruen.checked = false;
f.blau.checked = true; f.datum.value = "1.2.2027";
SetCookies();
f.einz.value = ""; f.pass.value = ""; f.mehrz.value = ""; f.check.checked = false; f.drop.selectedIndex = 0;
f.radio[2].checked = false; f.rot.checked = false; f.gruen.checked = true; f.blau.checked = false;
f.datum.value = "";
SetCookieValues();
var radio = -1;
for (var k = 0; k < f.radio.length; k++) if (f.radio[k].checked) radio = k;
document.getElementById("out").textContent = JSON.stringify([f.einz.value, f.pass.value, f.mehrz.value,
  f.check.checked, f.drop.selectedIndex, radio, f.rot.checked, f.gruen.checked, f.blau.checked, f.datum.value]);
</script></body></html>
)";
    TempDir dir;
    dir.Write("cookies.html", page);
    const THttpServer server(dir.Path());
    // A zero port means the server's line was not parsed, so the test stops before loading the
    // page.
    ASSERT_NE(0, server.Port());
    // The password is never stored; a "false" cookie never unchecks a box;
    // an item without its cookie flag keeps its state.
    EXPECT_EQ("[\"Wert ä;=x\",\"\",\"zwei\\nZeilen\",true,2,2,true,true,false,\"1.2.2027\"]",
              RunInBrowser(dir, "http://127.0.0.1:" + std::to_string(server.Port()) + "/cookies.html"));
}
