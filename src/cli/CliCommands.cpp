/*
 * Runs the export and resave commands on one project read through a TCliEnvironment. Each failure
 * is reported as one line on the error stream and gives 1; success gives 0.
 */
#include "CliCommands.h"

#include "CliEnvironment.h"
#include "generate/PageExport.h"

namespace valdrin {

namespace {

int Resave(const TCliOptions& o, TCliEnvironment& env, std::ostream& err) {
    TFormDocument doc;
    if (!env.Load(doc, o.project, err)) return 1;
    // Without --out, the project is written back over the file it was read from.
    const std::string target = o.outFile.empty() ? o.project : o.outFile;
    if (const auto saved = doc.SaveProject(target, env.Project()); !saved) {
        err << "valdrin-cli: cannot write " << target << ": " << saved.error << "\n";
        return 1;
    }
    return 0;
}

// Generates the page and writes it as the designer's export does: to the
// output file (plus cal.png beside it) or to standard output.
int Export(const TCliOptions& o, TCliEnvironment& env, std::ostream& out, std::ostream& err) {
    TFormDocument doc;
    if (!env.Load(doc, o.project, err)) return 1;
    // Any format other than "php" means HTML; ParseCliOptions has already limited the format to
    // html or php.
    const TPageKind kind = o.format == "php" ? TPageKind::Php : TPageKind::Html;
    std::string text;
    try {
        text = GeneratePage(doc, kind, TGenEnvironment{env.ApplicationFolder(), env.Lang()});
    } catch (const TGenerateError& e) {
        err << "valdrin-cli: " << e.what() << "\n";
        return 1;
    }
    const TEncodedPage page = EncodePage(text, doc.ExtSettings.encoding);
    // Characters the project's encoding cannot hold only cause a warning, and the export goes on.
    if (!page.unrepresentable.empty()) {
        err << "valdrin-cli: warning: the encoding " << doc.ExtSettings.encoding << " cannot hold "
            << page.unrepresentable << "; they are written as character references (use utf-8 to keep them)\n";
    }
    if (o.outFile.empty()) {
        out.write(page.bytes.data(), static_cast<std::streamsize>(page.bytes.size()));
        out.flush();
        // A failed write to standard output, seen in the stream state, fails the command.
        return out ? 0 : 1;
    }
    if (const std::string failed = WritePage(o.outFile, page); !failed.empty()) {
        err << "valdrin-cli: cannot write " << o.outFile << ": " << failed << "\n";
        return 1;
    }
    // The additional files are copied beside the output file only after the page itself was
    // written.
    CopyAdditionalFiles(doc, env.ApplicationFolder(), o.outFile);
    return 0;
}

}  // namespace

int RunCliCommand(const TCliOptions& o, std::ostream& out, std::ostream& err) {
    // The environment, with its language and secrets, is set up before the command name is
    // checked.
    TCliEnvironment env(o);
    if (o.command == "resave") return Resave(o, env, err);
    if (o.command == "export") return Export(o, env, out, err);
    err << "valdrin-cli: " << o.command << " is not available\n";
    return 1;
}

}  // namespace valdrin
