#pragma once

#include <QWidget>

class QWebEngineView;

namespace valdrin::app {

// The "Vorschau / Test" tab: a browser filling the tab that shows a page
// file, hidden while it loads so that no half-loaded page is seen.
class TPreviewTab final : public QWidget {
    Q_OBJECT
public:
    explicit TPreviewTab(QWidget* parent = nullptr);

    // Loads `path` anew (the same path is loaded again, not taken from a cache).
    void Navigate(const QString& path);
    // The browser, made on first use: the web engine starts only when needed.
    QWebEngineView* WebBrowser();

signals:
    void loadFinished(bool ok);

private:
    QWebEngineView* view_ = nullptr;
};

}  // namespace valdrin::app
