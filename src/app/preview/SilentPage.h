#pragma once

#include <QWebEnginePage>

namespace valdrin::app {

// A web page whose script errors are neither shown nor reported.
class TSilentPage final : public QWebEnginePage {
    Q_OBJECT
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int, const QString&) override {}
};

}  // namespace valdrin::app
