/*
 * Turns the arguments after the program name into TCliOptions, and holds the usage text.
 */
#include "CliOptions.h"

namespace valdrin {

const char* CliUsage() {
    return "Usage:\n"
           "  valdrin-cli export --format html|php [--lang LANGUAGE] [--appdir DIR] [--out FILE] PROJECT.vdf\n"
           "  valdrin-cli resave [--appdir DIR] [--out FILE] PROJECT.vdf\n"
           "  valdrin-cli --help | --version\n"
           "\n"
           "export   writes the form's HTML or PHP page to FILE or standard output\n"
           "resave   reads a project and writes it back (to FILE, else in place)\n";
}

std::optional<TCliOptions> ParseCliOptions(const std::vector<std::string>& args, std::string& error) {
    TCliOptions o;
    if (args.empty()) {
        error = "no command given";
        return std::nullopt;
    }
    // --help, -h and --version count only as the first argument.
    if (args[0] == "--help" || args[0] == "-h") {
        o.command = "help";
        return o;
    }
    if (args[0] == "--version") {
        o.command = "version";
        return o;
    }
    if (args[0] != "export" && args[0] != "resave") {
        error = "unknown command \"" + args[0] + "\"";
        return std::nullopt;
    }
    o.command = args[0];
    // Options and the project may come in any order; a repeated option keeps its last value.
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& target) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            // The next argument is always taken as the value, even one that begins with "--":
            // "--out --format" sets outFile to "--format".
            target = args[++i];
            return true;
        };
        bool ok = true;
        if (a == "--format" && o.command == "export") {
            ok = value(o.format);
        } else if (a == "--lang" && o.command == "export") {
            ok = value(o.language);
        } else if (a == "--appdir") {
            ok = value(o.appDir);
        } else if (a == "--out") {
            ok = value(o.outFile);
        } else if (a.rfind("--", 0) == 0) {
            error = "unknown option " + a;
            return std::nullopt;
        } else if (o.project.empty()) {
            o.project = a;
        } else {
            error = "more than one project given";
            return std::nullopt;
        }
        if (!ok) return std::nullopt;
    }
    if (o.project.empty()) {
        error = "no project file given";
        return std::nullopt;
    }
    // An export without --format leaves format empty and fails here.
    if (o.command == "export" && o.format != "html" && o.format != "php") {
        error = "--format must be html or php";
        return std::nullopt;
    }
    return o;
}

}  // namespace valdrin
