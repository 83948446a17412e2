/*
 * A window that edits HTML in a TEditorPage. The constructor builds the tool bar, menu and
 * context-menu actions, and each formatting action runs a script from EditorScripts on the page
 * without waiting. SetSource queues new body content, and GetSource reads it back with
 * EvaluateSettled. Only a confirmed close stores the text in takenSource_. The Exit action, the
 * window's close button and Escape through reject all end in closeEvent, which asks whether to
 * take the edit; closing_ then lets the following close pass.
 */
#include "HtmlEdit.h"

#include "EditorPage.h"
#include "EditorScripts.h"
#include "LinkEdit.h"
#include "PopUpLink.h"
#include "Translator.h"

#include <QAction>
#include <QCloseEvent>
#include <QColorDialog>
#include <QInputDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWebEngineView>

namespace valdrin::htmledit {

TfrmHtmlEdit::TfrmHtmlEdit(qt::TTranslator& translator, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowCloseButtonHint),
      translator_(translator),
      page_(nullptr),
      web_(new QWebEngineView(this)),
      toolBar_(new QToolBar(this)) {
    setObjectName(QStringLiteral("frmHtmlEdit"));
    setWindowTitle(QStringLiteral("HTML-Editor"));
    qt::SetLangTag(this, 2800);
    resize(760, 480);

    // The page is created before any AddCommand, whose connections use page_ as their context, and
    // the view owns it.
    page_ = new TEditorPage(web_);
    web_->setPage(page_);
    web_->setObjectName(QStringLiteral("Web"));
    // The browser's own menu would offer reloading and leaving the page.
    web_->setContextMenuPolicy(Qt::ActionsContextMenu);
    toolBar_->setObjectName(QStringLiteral("ToolBar"));
    toolBar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // The icons are drawn at 32 pixels and scaled to this size.
    toolBar_->setIconSize(QSize(24, 24));

    // AddAction also appends each action to the tool bar, so the call order here is the order of
    // its buttons.
    auto* actNew = AddAction("actNew", QStringLiteral("Neu"), 2803, TEditorIcon::New, QKeySequence::New);
    connect(actNew, &QAction::triggered, this, &TfrmHtmlEdit::NewText);
    toolBar_->addSeparator();
    auto* actCut = AddAction("actCut", QStringLiteral("Ausschneiden"), 2804, TEditorIcon::Cut, QKeySequence::Cut);
    auto* actCopy = AddAction("actCopy", QStringLiteral("Kopieren"), 2805, TEditorIcon::Copy, QKeySequence::Copy);
    auto* actPaste = AddAction("actPaste", QStringLiteral("Einfügen"), 2806, TEditorIcon::Paste, QKeySequence::Paste);
    // The clipboard commands go through the browser's own actions: a page
    // script may not reach the clipboard.
    connect(actCut, &QAction::triggered, page_, [this] { page_->triggerAction(QWebEnginePage::Cut); });
    connect(actCopy, &QAction::triggered, page_, [this] { page_->triggerAction(QWebEnginePage::Copy); });
    connect(actPaste, &QAction::triggered, page_, [this] { page_->triggerAction(QWebEnginePage::Paste); });
    toolBar_->addSeparator();
    AddCommand("actBold", QStringLiteral("Fett"), 2807, TEditorIcon::Bold, "Bold", QKeySequence::Bold);
    AddCommand("actItalic", QStringLiteral("Kursiv"), 2808, TEditorIcon::Italic, "Italic", QKeySequence::Italic);
    AddCommand("actUnderline", QStringLiteral("Unterstrichen"), 2809, TEditorIcon::Underline, "Underline",
               QKeySequence::Underline);
    toolBar_->addSeparator();
    AddCommand("actLeft", QStringLiteral("Linksbündig"), 2810, TEditorIcon::AlignLeft, "JustifyLeft");
    AddCommand("actCenter", QStringLiteral("Zentriert"), 2811, TEditorIcon::AlignCenter, "JustifyCenter");
    AddCommand("actRight", QStringLiteral("Rechtsbündig"), 2812, TEditorIcon::AlignRight, "JustifyRight");
    toolBar_->addSeparator();
    AddCommand("actBullet", QStringLiteral("Aufzählung"), 2813, TEditorIcon::Bullets, "InsertUnorderedList");
    AddCommand("actNumbering", QStringLiteral("Nummerierung"), 2814, TEditorIcon::Numbering, "InsertOrderedList");
    toolBar_->addSeparator();
    connect(AddAction("actHyperlink", QStringLiteral("Hyperlink einfügen"), 2815, TEditorIcon::Hyperlink,
                      QKeySequence(Qt::CTRL | Qt::Key_K)),
            &QAction::triggered, this, &TfrmHtmlEdit::InsertHyperlink);
    connect(AddAction("actPopup", QStringLiteral("PopUp-Link einfügen"), 2840, TEditorIcon::PopUpLink,
                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K)),
            &QAction::triggered, this, &TfrmHtmlEdit::InsertPopUpLink);
    connect(AddAction("actInsertPic", QStringLiteral("Bild einfügen"), 2817, TEditorIcon::Picture),
            &QAction::triggered, this, &TfrmHtmlEdit::InsertPicture);
    toolBar_->addSeparator();
    // Ctrl with plus or minus steps the size by one, and the script keeps it within 1-7.
    connect(AddAction("actFontUp", QStringLiteral("Schrift größer"), 2818, TEditorIcon::FontUp,
                      QKeySequence(Qt::CTRL | Qt::Key_Plus)),
            &QAction::triggered, this, [this] { ChangeFontSize(1); });
    connect(AddAction("actFontMin", QStringLiteral("Schrift kleiner"), 2819, TEditorIcon::FontDown,
                      QKeySequence(Qt::CTRL | Qt::Key_Minus)),
            &QAction::triggered, this, [this] { ChangeFontSize(-1); });
    connect(AddAction("actFontColor", QStringLiteral("Schriftfarbe"), 2820, TEditorIcon::FontColor),
            &QAction::triggered, this, &TfrmHtmlEdit::ChooseFontColor);
    toolBar_->addSeparator();
    auto* actExit = AddAction("actExit", QStringLiteral("Beenden"), 2821, TEditorIcon::Exit);
    // Exit goes through close(), so it asks the same question as the window's close button.
    connect(actExit, &QAction::triggered, this, &QWidget::close);

    // A QDialog has no menu bar of its own, so the layout places this one above the tool bar.
    auto* menuBar = new QMenuBar(this);
    auto* fileMenu = menuBar->addMenu(QStringLiteral("D&atei"));
    fileMenu->setObjectName(QStringLiteral("mnuDatei"));
    qt::SetLangTag(fileMenu->menuAction(), 2801);
    fileMenu->addAction(actNew);
    fileMenu->addSeparator();
    fileMenu->addAction(actExit);
    auto* editMenu = menuBar->addMenu(QStringLiteral("&Bearbeiten"));
    editMenu->setObjectName(QStringLiteral("mnuBearbeiten"));
    qt::SetLangTag(editMenu->menuAction(), 2802);
    editMenu->addActions({actCut, actCopy, actPaste});

    // Under the ActionsContextMenu policy, these actions, in this order, form the view's
    // right-click menu.
    web_->addActions({actCut, actCopy, actPaste, Separator()});
    // These lookups depend on the object names given in AddAction; an action that is renamed is
    // not found.
    for (const char* name : {"actBold", "actItalic", "actUnderline"})
        web_->addAction(findChild<QAction*>(QLatin1String(name)));
    web_->addActions({Separator(), findChild<QAction*>(QStringLiteral("actHyperlink")),
                      findChild<QAction*>(QStringLiteral("actPopup"))});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar);
    layout->addWidget(toolBar_);
    layout->addWidget(web_, 1);
    translator_.Register(this);
}

QAction* TfrmHtmlEdit::Separator() {
    // Each separator is its own action, owned by the dialog.
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    return separator;
}

QAction* TfrmHtmlEdit::AddAction(const char* name, const QString& caption, int tag, TEditorIcon icon,
                                 const QKeySequence& shortcut) {
    // The action is owned by the dialog and placed on the tool bar; connecting its triggered
    // signal is left to the caller.
    auto* action = new QAction(EditorIcon(icon), caption, this);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    qt::SetLangTag(action, tag);
    toolBar_->addAction(action);
    return action;
}

QAction* TfrmHtmlEdit::AddCommand(const char* name, const QString& caption, int tag, TEditorIcon icon,
                                  const char* command, const QKeySequence& shortcut) {
    auto* action = AddAction(name, caption, tag, icon, shortcut);
    // The script is built once, here. Every trigger runs the same text, and Run queues it if the
    // page has not loaded yet.
    const QString script = ExecCommandScript(QLatin1String(command));
    connect(action, &QAction::triggered, page_, [this, script] { page_->Run(script); });
    return action;
}

// Does not wait: a call made before the page has loaded is queued and runs after design mode is
// switched on.
void TfrmHtmlEdit::SetSource(const QString& text) { page_->Run(SetBodyScript(text)); }

std::optional<QString> TfrmHtmlEdit::GetSource() {
    // No value when the page gives no answer in time or its renderer is gone.
    const auto value = page_->EvaluateSettled(BodyScript());
    if (!value) return std::nullopt;
    return value->toString();
}

std::optional<QVariant> TfrmHtmlEdit::Evaluate(const QString& script) { return page_->Evaluate(script); }

void TfrmHtmlEdit::NewText() {
    // After the user confirms, an empty text clears the body.
    if (Ask("txtHTMLEdit1")) SetSource(QString());
}

void TfrmHtmlEdit::InsertHyperlink() {
    TfrmLinkEdit dialog(translator_, this);
    // Only an accepted dialog pastes its snippet. Focus returns to the view either way, so typing
    // can go on.
    if (dialog.exec() == QDialog::Accepted) PasteHtml(dialog.Snippet());
    web_->setFocus();
}

void TfrmHtmlEdit::InsertPopUpLink() {
    TfrmPopUpLink dialog(translator_, this);
    if (dialog.exec() == QDialog::Accepted) PasteHtml(dialog.Snippet());
    web_->setFocus();
}

void TfrmHtmlEdit::InsertPicture() {
    // The browser has no image dialog of its own here, so the editor asks
    // for the address.
    bool ok = false;
    // The dialog title is the action's text without its "&" mnemonic markers.
    const QString title = findChild<QAction*>(QStringLiteral("actInsertPic"))->text().remove(QLatin1Char('&'));
    const QString address = QInputDialog::getText(this, title, translator_.Q("txtHTMLEdit3"), QLineEdit::Normal,
                                                  QStringLiteral("http://"), &ok)
                                .trimmed();
    if (ok && !address.isEmpty() && address != QLatin1String("http://"))
        page_->Run(ExecCommandScript(QStringLiteral("InsertImage"), address));
    web_->setFocus();
}

void TfrmHtmlEdit::ChangeFontSize(int delta) { page_->Run(FontSizeStepScript(delta)); }

void TfrmHtmlEdit::ChooseFontColor() {
    // The dialog opens on the last colour chosen. A cancelled dialog returns an invalid colour,
    // which changes nothing.
    const QColor color = QColorDialog::getColor(fontColor_, this);
    // Example: red 255, 0, 0 gives the digits FF0000 and the value #FF0000.
    if (color.isValid()) {
        fontColor_ = color;
        // The browser takes a CSS colour: the digits with a number sign.
        page_->Run(ExecCommandScript(QStringLiteral("ForeColor"), QLatin1Char('#') + ColorDigits(color)));
    }
    web_->setFocus();
}

void TfrmHtmlEdit::PasteHtml(const QString& html) { page_->Run(InsertHtmlScript(html)); }

bool TfrmHtmlEdit::Ask(const char* key) {
    QMessageBox box(QMessageBox::Question, translator_.Q("MsgConfirmation"), translator_.Q(key),
                    QMessageBox::Yes | QMessageBox::No, this);
    // No is the default button, so pressing Enter leaves things as they are.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void TfrmHtmlEdit::ShowReadError() {
    QMessageBox::critical(this, translator_.Q("MsgError"), translator_.Q("txtHTMLEdit4"));
}

void TfrmHtmlEdit::closeEvent(QCloseEvent* event) {
    // Once the user has answered, closing_ lets any later close event through without asking
    // again.
    if (closing_) {
        event->accept();
        return;
    }
    // Ignoring the event first keeps the window open unless a branch below ends the dialog.
    event->ignore();
    if (Ask("txtHTMLEdit2")) {
        const auto source = GetSource();
        if (!source) {
            // Keep the window open: the caller's text stays, and the user
            // can still decide to leave without taking the edit.
            ShowReadError();
            return;
        }
        // The text is stored before accept() ends the dialog.
        takenSource_ = *source;
        closing_ = true;
        accept();
    } else {
        closing_ = true;
        // QDialog::reject() is called directly, because this class's reject() would call close()
        // and come back here.
        QDialog::reject();
    }
}

// Escape calls reject(), so sending it through close() makes it ask the same question as the close
// button.
void TfrmHtmlEdit::reject() { close(); }

void TfrmHtmlEdit::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Keys typed right after the window opens go to the page.
    web_->setFocus();
}

}  // namespace valdrin::htmledit
