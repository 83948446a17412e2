#pragma once

#include <QTimer>
#include <QWidget>

#include <functional>

class QPushButton;
class QWebEngineView;

namespace valdrin {
namespace qt {
class TTranslator;
}

namespace app {

// The separate preview window: while its auto preview is on, it writes the
// current page every two seconds and shows it. Closing hides it.
class TfrmPreview final : public QWidget {
    Q_OBJECT
public:
    // `writePage` regenerates the page, writes it and gives the file's path
    // (empty when nothing could be written).
    TfrmPreview(qt::TTranslator& translator, std::function<QString()> writePage, QWidget* parent = nullptr);

    static constexpr int kInterval = 2000;

    // actPreviewWindows: show the window with auto preview on.
    void ShowWithAutoPreview();
    bool AutoPreview() const { return timer_.isActive(); }
    // sbActive: auto preview on/off.
    void ToggleAutoPreview();
    // One timer tick: regenerate and reload; failures are swallowed.
    void Refresh();

    QPushButton* ActiveButton() const { return sbActive_; }
    QWebEngineView* WebBrowser();
    // The caption of sbActive for the current state, in the current language.
    void UpdateCaption();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    qt::TTranslator& translator_;
    std::function<QString()> writePage_;
    QPushButton* sbActive_;
    QWebEngineView* view_ = nullptr;
    QTimer timer_;
};

}  // namespace app
}  // namespace valdrin
