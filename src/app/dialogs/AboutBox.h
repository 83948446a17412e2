#pragma once

#include <QDialog>
#include <QString>

class QLabel;

namespace valdrin {
namespace qt {
class TTranslator;
}

namespace app {

// The version compiled into the program, without its last dot-separated part
// (1.0.0.0 shows as 1.0.0).
QString ShownVersion();
QString Copyright();

// A picture for the splash window and the about box.
QPixmap ProductPicture(int size);

// "Info": product, version, copyright and the maker's addresses.
class TfrmAbout final : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(qt::TTranslator& translator, QWidget* parent = nullptr);

    // Shows the dialog with the comment text of the current language.
    void Execute();

private:
    qt::TTranslator& translator_;
    QLabel* comment_;
};

// The borderless start-up window; closes itself after two seconds.
class TfrmSplash final : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget* parent = nullptr);
    static constexpr int kShowTime = 2000;
};

}  // namespace app
}  // namespace valdrin
