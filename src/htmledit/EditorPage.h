#pragma once

#include <QStringList>
#include <QVariant>
#include <QWebEnginePage>

#include <optional>

namespace valdrin::htmledit {

// The editor's browser page: an empty document in design mode. Its own
// scripts never run; the editor's scripts run in an isolated world, in the
// order they were given, once the page has loaded. The page never leaves
// its document: every navigation after the first load is refused.
class TEditorPage final : public QWebEnginePage {
    Q_OBJECT

public:
    explicit TEditorPage(QObject* parent = nullptr);

    // Runs `script` without waiting for it.
    void Run(const QString& script);
    // Runs `script` and waits for its value. The window keeps painting
    // meanwhile, but takes no input, so no command can come in between.
    // No value when the page cannot answer (renderer gone, no answer in time).
    std::optional<QVariant> Evaluate(const QString& script);
    // Like Evaluate, but asks again after a short pause until two answers
    // agree: keys already typed may still be on their way to the page.
    std::optional<QVariant> EvaluateSettled(const QString& script);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;

private:
    bool WaitUntilReady();

    bool firstLoad_ = true;
    bool ready_ = false;
    bool broken_ = false;
    QStringList pending_;
};

}  // namespace valdrin::htmledit
