// Loads and saves projects of growing size; the time per field should stay
// flat (linear growth), and 10,000 fields load plus save in well under 50 ms.
#include "KeyFileProtector.h"
#include "document/FormDocument.h"
#include "fields/EinzField.h"
#include "support/FileUtil.h"
#include "support/Folders.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

using namespace valdrin;

namespace {

// The project environment holds references to the three members before it; declaration order makes
// sure they exist first. The process id in the key file name keeps parallel runs apart.
struct Env {
    TTableLangTexts lang{{}};
    TSilentSink sink;
    TKeyFileProtector secrets{JoinPath(GetTempFolder(), "valdrin-bench-" + std::to_string(::getpid()) + ".key")};
    TProjectEnvironment project{lang, sink, secrets};
};

// Even fields are required and PflichtFeldTyp cycles 0 to 3: field 5 is optional with type 1.
TFormDocument Document(int fields) {
    TFormDocument doc;
    doc.FormSettings.memoEinleitung = "Welcome\r\nto the form";
    for (int i = 0; i < fields; ++i) {
        auto f = std::make_unique<TEinzField>();
        f->Name = "field" + std::to_string(i);
        f->Beschriftung = "Label <b>" + std::to_string(i) + "</b>";
        f->Groesse = "15";
        f->maxLaenge = "100";
        f->Pflicht = i % 2 == 0;
        f->PflichtFeldTyp = i % 4;
        doc.ListField.push_back(std::move(f));
    }
    return doc;
}

void BM_LoadAndSave(benchmark::State& state) {
    Env env;
    const int fields = static_cast<int>(state.range(0));
    const std::string path = JoinPath(GetTempFolder(), "valdrin-bench-" + std::to_string(::getpid()) + ".vdf");
    // Written once before timing, so every iteration loads the file the previous save left.
    Document(fields).SaveProject(path, env.project);
    for (auto _ : state) {
        TFormDocument doc;
        // SkipWithError marks the run as failed rather than aborting the process.
        if (!doc.LoadProject(path, env.project)) state.SkipWithError("load failed");
        if (!doc.SaveProject(path, env.project)) state.SkipWithError("save failed");
    }
    // The rate multiplies fields by iterations and divides by time; inverted, it is seconds per
    // field: 1,000 fields at 5 ms per iteration give 5 µs.
    state.counters["per_field"] =
        benchmark::Counter(static_cast<double>(fields), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    ::unlink(path.c_str());
}

}  // namespace

// Tenfold steps: equal per_field values across them show linear growth.
BENCHMARK(BM_LoadAndSave)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
