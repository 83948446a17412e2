#pragma once

#include "LinkDialogParts.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QLineEdit;

namespace valdrin::htmledit {

// Asks for a link that opens its address in a pop-up window of a chosen
// size, position and decoration.
class TfrmPopUpLink final : public QDialog {
    Q_OBJECT

public:
    explicit TfrmPopUpLink(qt::TTranslator& translator, QWidget* parent = nullptr);
    ~TfrmPopUpLink() override;

    TPopUpLink Link() const;
    QString Snippet() const { return BuildPopUpSnippet(Link()); }

private:
    std::unique_ptr<TLinkContentRows> rows_;
    QLineEdit* edtHoehe_;
    QLineEdit* edtBreite_;
    QCheckBox* chkShowMenuBar_;
    QCheckBox* chkTastaturBefehle_;
    QCheckBox* chkAdresszeile_;
    QCheckBox* chkFenstergroesse_;
    QCheckBox* chkStatusBar_;
    QCheckBox* chkSetPosition_;
    QLineEdit* edtTop_;
    QLineEdit* edtLeft_;
};

}  // namespace valdrin::htmledit
