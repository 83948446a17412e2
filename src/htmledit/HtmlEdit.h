#pragma once

#include "EditorIcons.h"

#include <QColor>
#include <QDialog>
#include <QKeySequence>

#include <optional>

class QAction;
class QToolBar;
class QWebEngineView;

namespace valdrin::qt {
class TTranslator;
}

namespace valdrin::htmledit {

class TEditorPage;

// Edits an HTML fragment visually: the fragment is the body of a page in
// design mode. Closing always asks whether the edited text is taken; Yes
// ends the dialog accepted with the text in TakenSource(), No rejects it.
class TfrmHtmlEdit final : public QDialog {
    Q_OBJECT

public:
    explicit TfrmHtmlEdit(qt::TTranslator& translator, QWidget* parent = nullptr);

    // Makes `text` the body of the document.
    void SetSource(const QString& text);
    // The inner HTML of the body as the browser serialises it; waits for the
    // browser without blocking the window. No value when the browser fails
    // to answer.
    std::optional<QString> GetSource();
    // The text read when the user chose to take it.
    const QString& TakenSource() const { return takenSource_; }

    // Runs a script in the page's isolated world and waits for its value.
    std::optional<QVariant> Evaluate(const QString& script);

    // Commands of the menus and the tool bar.
    void NewText();
    void InsertHyperlink();
    void InsertPopUpLink();
    void InsertPicture();
    void ChangeFontSize(int delta);
    void ChooseFontColor();
    // Pastes an HTML snippet at the selection, replacing selected content.
    void PasteHtml(const QString& html);

    // Escape and every other way out go through the closing question.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QAction* AddAction(const char* name, const QString& caption, int tag, TEditorIcon icon,
                       const QKeySequence& shortcut = {});
    QAction* AddCommand(const char* name, const QString& caption, int tag, TEditorIcon icon, const char* command,
                        const QKeySequence& shortcut = {});
    QAction* Separator();
    bool Ask(const char* key);
    void ShowReadError();

    qt::TTranslator& translator_;
    TEditorPage* page_;
    QWebEngineView* web_;
    QToolBar* toolBar_;
    QColor fontColor_ = Qt::black;
    QString takenSource_;
    bool closing_ = false;
};

}  // namespace valdrin::htmledit
