// Generates the HTML and the PHP page for forms of 10, 1,000 and 10,000
// fields. The counter "ns/byte" is the time per output byte; it should stay
// flat (linear growth) and under 5 ns: the placeholders are replaced in a
// fixed number of passes, never once per field.
#include "fields/CalField.h"
#include "fields/EinzField.h"
#include "fields/MehrzField.h"
#include "generate/PageExport.h"
#include "support/Folders.h"

#include <benchmark/benchmark.h>

using namespace valdrin;

namespace {

// Field kinds rotate by i % 3: single-line, multi-line, calendar. Field 10 is multi-line (10 % 3 =
// 1), required (even) and stores a cookie (10 % 5 = 0).
TFormDocument Document(int fields) {
    TFormDocument doc;
    doc.FormSettings.edtTitel = "Contact";
    doc.FormSettings.memoEinleitung = "Welcome\r\nto the form";
    doc.FormSettings.chkCaptcha = true;
    doc.FormSettings.cboFormMailer = "http://example.org/formmail.php";
    for (int i = 0; i < fields; ++i) {
        const std::string n = std::to_string(i);
        std::unique_ptr<TFormField> field;
        switch (i % 3) {
            case 0: {
                auto f = std::make_unique<TEinzField>();
                f->Groesse = "30";
                // PflichtFeldTyp cycles 0 to 3 over the single-line fields.
                f->PflichtFeldTyp = i % 4;
                field = std::move(f);
                break;
            }
            case 1: {
                auto f = std::make_unique<TMehrzField>();
                f->maxLaenge = "200";
                f->zeichenAnzeige = true;
                field = std::move(f);
                break;
            }
            default: {
                auto f = std::make_unique<TCalField>();
                // The year range is set so each calendar has a fixed span of 31 years.
                f->StartYear = 2000;
                f->EndYear = 2030;
                field = std::move(f);
            }
        }
        // Properties every field kind shares are set after the switch, through the base pointer.
        field->Name = "field" + n;
        field->Beschriftung = "Label <b>" + n + "</b>";
        field->Pflicht = i % 2 == 0;
        field->Cookie = i % 5 == 0;
        field->Meldung = "Please fill in field " + n;
        doc.ListField.push_back(std::move(field));
    }
    return doc;
}

void GeneratePageBench(benchmark::State& state, TPageKind kind) {
    // The document is built before the timed loop, so only GeneratePage is measured.
    const TFormDocument doc = Document(static_cast<int>(state.range(0)));
    const TTableLangTexts lang({{"txtCalender3", "Please fill in"}, {"txtCalender4", "."}, {"calJan", "January"}});
    const TGenEnvironment env{GetApplicationFolder(), lang};
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string page = GeneratePage(doc, kind, env);
        // Keeps the size of the last page; the counters below use it for every iteration.
        bytes = page.size();
        // Keeps the compiler from discarding the unused page.
        benchmark::DoNotOptimize(page.data());
    }
    // Total output over all iterations, reported as throughput.
    state.SetBytesProcessed(static_cast<int64_t>(bytes) * state.iterations());
    // kIsRate divides by elapsed time and kInvert turns bytes per second into seconds per byte: a
    // 200,000-byte page made in 400 µs gives 2 ns per byte.
    state.counters["ns/byte"] = benchmark::Counter(
        static_cast<double>(bytes) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // Unscaled, so the page size itself shows beside the timings.
    state.counters["page bytes"] = static_cast<double>(bytes);
}

// The two benchmarks share one body and differ only in the page kind passed.
void BM_GenerateHtml(benchmark::State& state) { GeneratePageBench(state, TPageKind::Html); }
void BM_GeneratePhp(benchmark::State& state) { GeneratePageBench(state, TPageKind::Php); }

}  // namespace

// Tenfold and hundredfold steps: a flat ns/byte across them shows linear growth.
BENCHMARK(BM_GenerateHtml)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GeneratePhp)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
