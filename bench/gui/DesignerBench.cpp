// Start-up of the designer to its first painted main window, and tab
// switches that regenerate the page of a large form.
#include "DesignerApp.h"
#include "fields/EinzField.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPlainTextEdit>
#include <QTabWidget>

#include <benchmark/benchmark.h>

#include <cstdlib>

using namespace valdrin;

namespace {

// The benchmarks open no field dialog.
class TNoFieldEditing final : public app::TFieldEditing {
public:
    bool AddField(const std::string&, TFormDocument&, QWidget*) override { return false; }
    bool EditField(int, TFormDocument&, QWidget*) override { return false; }
};

std::unique_ptr<app::TFieldEditing> Placeholder(qt::TTranslator&, app::TUserDialogs&) {
    return std::make_unique<TNoFieldEditing>();
}

// Notes the first paint inside a window.
class TPaintWatcher final : public QObject {
public:
    explicit TPaintWatcher(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
    ~TPaintWatcher() override { qApp->removeEventFilter(this); }
    bool painted = false;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == window_)
            painted = true;
        return false;
    }

private:
    QWidget* window_;
};

// From nothing to the main window painted with the default project.
void BM_StartUpToFirstPaint(benchmark::State& state) {
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        app::TDesignerApp designer(Placeholder);
        TPaintWatcher watcher(&designer.MainWindow());
        designer.Show(QString(), false);
        while (!watcher.painted || designer.MainWindow().Document().FormSettings.edtFormTitel.empty())
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
    }
}
BENCHMARK(BM_StartUpToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Showing the HTML-Code and PHP-Code tabs of a form with `range(0)` fields.
void BM_CodeTabSwitch(benchmark::State& state) {
    app::TDesignerApp designer(Placeholder);
    designer.Show(QString(), false);
    QApplication::processEvents();
    auto& doc = designer.MainWindow().Document();
    for (int i = 0; i < state.range(0); ++i) {
        auto field = std::make_unique<TEinzField>();
        field->Name = "field" + std::to_string(i);
        field->Beschriftung = "Label <b>" + std::to_string(i) + "</b>";
        field->Pflicht = i % 2 == 0;
        field->Meldung = "Please fill in field " + std::to_string(i);
        doc.ListField.push_back(std::move(field));
    }
    designer.MainWindow().RefreshFieldList();
    QTabWidget* tabs = designer.MainWindow().Tabs();
    const int tab = tabs->indexOf(state.range(1) == 0 ? designer.MainWindow().MemoHtml()->parentWidget()
                                                      : designer.MainWindow().PhpCode()->parentWidget());
    for (auto _ : state) {
        tabs->setCurrentIndex(tab);
        state.PauseTiming();
        tabs->setCurrentIndex(0);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CodeTabSwitch)->Args({200, 0})->Args({200, 1})->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The application folder of the build tree; the user's settings in a
    // folder of their own.
    setenv("VALDRIN_APPDIR", VALDRIN_BIN_DIR, 0);
    setenv("XDG_CONFIG_HOME", "/tmp/valdrin-bench-config", 0);
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
