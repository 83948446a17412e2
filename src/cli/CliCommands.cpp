#include "CliCommands.h"

#include "CliEnvironment.h"

namespace valdrin {

namespace {

int Resave(const TCliOptions& o, TCliEnvironment& env, std::ostream& err) {
    TFormDocument doc;
    if (!env.Load(doc, o.project, err)) return 1;
    const std::string target = o.outFile.empty() ? o.project : o.outFile;
    if (const auto saved = doc.SaveProject(target, env.Project()); !saved) {
        err << "valdrin-cli: cannot write " << target << ": " << saved.error << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

int RunCliCommand(const TCliOptions& o, std::ostream&, std::ostream& err) {
    TCliEnvironment env(o);
    if (o.command == "resave") return Resave(o, env, err);
    err << "valdrin-cli: " << o.command << " is not available\n";
    return 1;
}

}  // namespace valdrin
