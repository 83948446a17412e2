/*
 * Wraps a QWebEnginePage so that the editor can send scripts before the page is ready and read
 * values back while it waits. The constructor turns off page scripting and outside access, then
 * loads an empty document. The first loadFinished sets ready_, switches on design mode and runs,
 * in order, the scripts that Run queued in pending_. Evaluate blocks in a local event loop, and
 * EvaluateSettled repeats it. broken_ is set by a failed load or by renderer death and makes every
 * later wait fail at once.
 */
#include "EditorPage.h"

#include "EditorScripts.h"

#include <QEventLoop>
#include <QTimer>
#include <QWebEngineScript>
#include <QWebEngineSettings>

#include <memory>

namespace valdrin::htmledit {

namespace {

// Each wait lasts at most 20 s. A settle check pauses 60 ms between evaluations, at most 20 times,
// so it makes up to 21 evaluations.
constexpr int kWaitMilliseconds = 20000;
constexpr int kSettleMilliseconds = 60;
constexpr int kMaxSettleRounds = 20;

// No base address: the editor must not depend on anything outside the page.
constexpr const char* kEmptyDocument =
    "<html><head><meta charset=\"utf-8\"></head><body></body></html>";

// Waits in a local event loop until `finished` is set or the time is up.
// User input stays queued meanwhile.
bool WaitFor(QWebEnginePage* page, const std::shared_ptr<bool>& finished, const std::shared_ptr<QEventLoop>& loop) {
    if (*finished) return true;
    // Both ways of quitting are tied to the loop object, so neither can reach a loop that no
    // longer exists.
    QTimer::singleShot(kWaitMilliseconds, loop.get(), &QEventLoop::quit);
    QObject::connect(page, &QWebEnginePage::renderProcessTerminated, loop.get(), &QEventLoop::quit);
    loop->exec(QEventLoop::ExcludeUserInputEvents);
    return *finished;
}

}  // namespace

TEditorPage::TEditorPage(QObject* parent) : QWebEnginePage(parent) {
    settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    settings()->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    connect(this, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        // Only the first load counts. The design-mode script is sent ahead of the queued scripts
        // so that they act on an editable document.
        if (ready_) return;
        ready_ = true;
        broken_ = !ok;
        runJavaScript(DesignModeScript(), QWebEngineScript::ApplicationWorld);
        for (const QString& script : std::as_const(pending_))
            runJavaScript(script, QWebEngineScript::ApplicationWorld);
        pending_.clear();
    });
    connect(this, &QWebEnginePage::renderProcessTerminated, this, [this] { broken_ = true; });
    setHtml(QString::fromLatin1(kEmptyDocument));
}

void TEditorPage::Run(const QString& script) {
    if (ready_)
        runJavaScript(script, QWebEngineScript::ApplicationWorld);
    else
        pending_ << script;
}

bool TEditorPage::WaitUntilReady() {
    if (!ready_) {
        auto loaded = std::make_shared<bool>(false);
        auto loop = std::make_shared<QEventLoop>();
        // This slot is connected after the constructor's loadFinished handler, so Qt runs that
        // handler first and ready_ is already set when the loop quits.
        const auto connection = connect(this, &QWebEnginePage::loadFinished, loop.get(), [loaded, loop] {
            *loaded = true;
            loop->quit();
        });
        WaitFor(this, loaded, loop);
        disconnect(connection);
    }
    return ready_ && !broken_;
}

std::optional<QVariant> TEditorPage::Evaluate(const QString& script) {
    if (!WaitUntilReady()) return std::nullopt;
    // The callback may come after a timed-out wait has returned, so it only
    // touches what it shares.
    auto finished = std::make_shared<bool>(false);
    auto value = std::make_shared<QVariant>();
    auto loop = std::make_shared<QEventLoop>();
    runJavaScript(script, QWebEngineScript::ApplicationWorld, [finished, value, loop](const QVariant& result) {
        *value = result;
        *finished = true;
        loop->quit();
    });
    if (!WaitFor(this, finished, loop)) return std::nullopt;
    return *value;
}

std::optional<QVariant> TEditorPage::EvaluateSettled(const QString& script) {
    auto previous = Evaluate(script);
    // A failed evaluation ends the loop and is returned. After 20 rounds without two equal
    // answers, the latest answer is returned.
    for (int round = 0; previous && round < kMaxSettleRounds; ++round) {
        QEventLoop pause;
        QTimer::singleShot(kSettleMilliseconds, &pause, &QEventLoop::quit);
        pause.exec(QEventLoop::ExcludeUserInputEvents);
        auto current = Evaluate(script);
        if (!current || *current == *previous) return current;
        previous = std::move(current);
    }
    return previous;
}

bool TEditorPage::acceptNavigationRequest(const QUrl&, NavigationType, bool isMainFrame) {
    // Only the constructor's setHtml gets through. Frame requests before it are refused, and so is
    // every request after it, a clicked link among them.
    if (firstLoad_ && isMainFrame) {
        firstLoad_ = false;
        return true;
    }
    return false;
}

}  // namespace valdrin::htmledit
