#pragma once

#include "LinkDialogParts.h"

#include <QDialog>

#include <memory>

class QComboBox;

namespace valdrin::htmledit {

// Asks for an ordinary link: address, target frame and content.
class TfrmLinkEdit final : public QDialog {
    Q_OBJECT

public:
    explicit TfrmLinkEdit(qt::TTranslator& translator, QWidget* parent = nullptr);
    ~TfrmLinkEdit() override;

    TLink Link() const;
    QString Snippet() const { return BuildLinkSnippet(Link()); }

private:
    QComboBox* cboTarget_;
    std::unique_ptr<TLinkContentRows> rows_;
};

}  // namespace valdrin::htmledit
