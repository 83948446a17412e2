/*
 * The constructor builds a separate top-level preview window with a flat on/off button above a
 * stretch, and WebBrowser replaces that stretch with the web view on first use. A QTimer drives
 * the auto preview. Each tick calls the writePage callback and loads the file it returns. The
 * button caption follows the timer state through the translator. Closing stops the timer, and
 * ShowWithAutoPreview starts it again.
 */
#include "PreviewWindow.h"

#include "SilentPage.h"

#include "Translator.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <exception>

namespace valdrin::app {

// Qt::Window makes this its own window even when it has a parent.
TfrmPreview::TfrmPreview(qt::TTranslator& translator, std::function<QString()> writePage, QWidget* parent)
    : QWidget(parent, Qt::Window), translator_(translator), writePage_(std::move(writePage)) {
    setObjectName("frmPreview");
    setWindowTitle("Vorschau");
    qt::SetLangTag(this, 26);
    resize(800, 600);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    sbActive_ = new QPushButton("Auto-Vorschau - AKTIV");
    sbActive_->setObjectName("sbActive");
    sbActive_->setFlat(true);
    connect(sbActive_, &QPushButton::clicked, this, &TfrmPreview::ToggleAutoPreview);
    layout->addWidget(sbActive_);
    layout->addStretch(1);
    timer_.setInterval(kInterval);
    connect(&timer_, &QTimer::timeout, this, &TfrmPreview::Refresh);
    translator_.Register(this);
}

QWebEngineView* TfrmPreview::WebBrowser() {
    if (!view_) {
        auto* layout = static_cast<QVBoxLayout*>(this->layout());
        // Item 0 is the button and item 1 is the stretch added in the constructor. Removing the
        // stretch lets the view, added with stretch 1, fill the space below the button.
        delete layout->takeAt(1);
        view_ = new QWebEngineView(this);
        view_->setObjectName("Webbrowser");
        view_->setPage(new TSilentPage(view_));
        view_->page()->profile()->setHttpCacheType(QWebEngineProfile::NoCache);
        view_->setContextMenuPolicy(Qt::NoContextMenu);
        layout->addWidget(view_, 1);
    }
    return view_;
}

void TfrmPreview::ShowWithAutoPreview() {
    WebBrowser();
    show();
    raise();
    activateWindow();
    // Starts the 2000 ms timer, so the first reload comes one interval after the window appears.
    timer_.start();
    UpdateCaption();
}

void TfrmPreview::ToggleAutoPreview() {
    if (timer_.isActive())
        timer_.stop();
    else
        timer_.start();
    // Called after the timer changes, because the caption is read from timer_.isActive().
    UpdateCaption();
}

void TfrmPreview::Refresh() {
    try {
        const QString path = writePage_();
        // An empty path means nothing was written, so the page already shown stays in place.
        if (!path.isEmpty()) WebBrowser()->load(QUrl::fromLocalFile(path));
    } catch (const std::exception&) {
        // The next tick tries again.
    }
}

void TfrmPreview::closeEvent(QCloseEvent* event) {
    // Stopped first so a closed window does not go on writing and loading pages every two seconds.
    timer_.stop();
    UpdateCaption();
    QWidget::closeEvent(event);
}

void TfrmPreview::UpdateCaption() {
    sbActive_->setText(translator_.Q(timer_.isActive() ? "txtPreviewEnabled" : "txtPreviewDisabled"));
}

}  // namespace valdrin::app
