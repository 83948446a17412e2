/*
 * The tab starts as an empty, margin-free layout and makes its web view on the first call to
 * WebBrowser. Navigate hides the view and loads a local file. The loadFinished handler shows the
 * view again and passes the result on as the tab's own signal.
 */
#include "PreviewTab.h"

#include "SilentPage.h"

#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineProfile>
#include <QWebEngineView>

namespace valdrin::app {

TPreviewTab::TPreviewTab(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

QWebEngineView* TPreviewTab::WebBrowser() {
    if (!view_) {
        view_ = new QWebEngineView(this);
        view_->setObjectName("WebBrowser");
        view_->setPage(new TSilentPage(view_));
        // With no HTTP cache, loading the same path again reads the file anew rather than an
        // earlier copy.
        view_->page()->profile()->setHttpCacheType(QWebEngineProfile::NoCache);
        layout()->addWidget(view_);
        connect(view_, &QWebEngineView::loadFinished, this, [this](bool ok) {
            // Shown again on every finish, also when `ok` is false, so a failed load does not
            // leave the view hidden.
            view_->show();
            emit loadFinished(ok);
        });
    }
    return view_;
}

void TPreviewTab::Navigate(const QString& path) {
    QWebEngineView* view = WebBrowser();
    // Hidden before the load starts, so only the finished page becomes visible.
    view->hide();
    view->load(QUrl::fromLocalFile(path));
}

}  // namespace valdrin::app
