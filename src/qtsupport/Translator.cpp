/*
 * Captions windows from the language file. TranslateWindow opens the current language's section
 * once per window, sets the window title from the window's number, then walks every descendant and
 * sets the text that suits its type. Register adds a window and translates every live window
 * again, skipping deleted ones through QPointer. Text() uses the language file's own lookup
 * instead.
 */
#include "Translator.h"

#include "support/IniFile.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextEdit>
#include <QTreeWidget>

#include <optional>

namespace valdrin::qt {

namespace {

// The texts of one section; a missing file, section or key gives empty text
// (captions have no fall-back to another language).
class TSectionTexts {
public:
    // The file is kept only when it has a section for `language`, so Text treats a missing file
    // and a missing section alike.
    TSectionTexts(const std::string& fileName, const std::string& language) {
        if (auto ini = TIniFile::Load(fileName)) {
            if (ini->FindSection(language)) {
                ini_ = std::move(ini);
                language_ = language;
            }
        }
    }
    QString Text(const std::string& key) const {
        if (!ini_) return {};
        return ToQt(ini_->Value(language_, key).value_or(std::string()));
    }
    QString Number(int number) const { return Text(std::to_string(number)); }

private:
    std::optional<TIniFile> ini_;
    std::string language_;
};

// A missing property converts to 0, and TranslateObject and TranslateWindow treat 0 as "no
// number".
int TagOf(const QObject* o) { return o->property(kLangTag).toInt(); }

void TranslateCombo(QComboBox* combo, int tag, const TSectionTexts& texts) {
    const char* prefix = nullptr;
    int count = 0;
    switch (tag) {
        case 193: prefix = "cboType"; count = 2; break;
        case 267: prefix = "cboCheckType"; count = 4; break;
        case 275: prefix = "cboTabAusrichtung"; count = 3; break;
        // Combo boxes with any other number keep their items.
        default: return;
    }
    const int selected = combo->currentIndex();
    // Item keys are the prefix plus the index, for example cboType0 and cboType1 for number 193.
    // Items beyond `count` keep their text.
    for (int i = 0; i < count && i < combo->count(); ++i)
        combo->setItemText(i, texts.Text(prefix + std::to_string(i)));
    combo->setCurrentIndex(selected);
}

void TranslateObject(QObject* o, const TSectionTexts& texts) {
    const int tag = TagOf(o);
    if (auto* view = qobject_cast<QTreeWidget*>(o)) {
        // Headers are set before the tag test, so a tree with column numbers but no number of its
        // own still gets them. Columns past the list look up number 0.
        const auto tags = view->property(kColumnLangTags).toList();
        if (!tags.isEmpty()) {
            QStringList labels;
            for (int c = 0; c < view->columnCount(); ++c)
                labels << texts.Number(c < tags.size() ? tags[c].toInt() : 0);
            view->setHeaderLabels(labels);
        }
    }
    if (tag == 0) return;
    const QString text = texts.Number(tag);
    // Actions are not widgets, so they get their own branch. The tooltip drops every '&' so that
    // mnemonic markers do not show.
    if (auto* action = qobject_cast<QAction*>(o)) {
        action->setText(text);
        action->setToolTip(QString(text).remove('&'));
    } else if (auto* button = qobject_cast<QAbstractButton*>(o)) {
        button->setText(text);
        // Check boxes and radio buttons keep their tooltips, while every other button gets the
        // caption as its tooltip.
        if (!qobject_cast<QCheckBox*>(o) && !qobject_cast<QRadioButton*>(o)) button->setToolTip(QString(text).remove('&'));
    } else if (auto* label = qobject_cast<QLabel*>(o)) {
        label->setText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(o)) {
        group->setTitle(text);
    } else if (auto* combo = qobject_cast<QComboBox*>(o)) {
        TranslateCombo(combo, tag, texts);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(o)) {
        // A tagged plain text edit has its whole content replaced by the text.
        memo->setPlainText(text);
    } else if (auto* widget = qobject_cast<QWidget*>(o)) {
        // A tab page: its caption lives in the tab widget that holds it.
        if (auto* stack = widget->parentWidget()) {
            if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget())) {
                const int index = tabs->indexOf(widget);
                if (index >= 0) tabs->setTabText(index, text);
            }
        }
    }
}

}  // namespace

void SetLangTag(QObject* object, int number) { object->setProperty(kLangTag, number); }

void SetColumnLangTags(QTreeWidget* view, const std::vector<int>& numbers) {
    QVariantList list;
    for (const int n : numbers) list << n;
    view->setProperty(kColumnLangTags, list);
}

QString ToQt(const std::string& text) { return QString::fromStdString(text); }

std::string FromQt(const QString& text) { return text.toStdString(); }

TTranslator::TTranslator(const TLanguageFile& file, const TProgramSettings& settings)
    : file_(file), settings_(settings) {}

void TTranslator::Register(QWidget* window) {
    windows_.emplace_back(window);
    TranslateForms();
}

void TTranslator::TranslateForms() {
    // Windows deleted since they registered read as null and are skipped, but their entries stay
    // in the list.
    for (const auto& window : windows_)
        if (window) TranslateWindow(window);
}

void TTranslator::TranslateWindow(QWidget* window) {
    // The file is loaded again for each window, so a change of language shows up in the next
    // translation.
    const TSectionTexts texts(file_.FileName(), settings_.GetLanguage());
    if (const int tag = TagOf(window)) window->setWindowTitle(texts.Number(tag));
    // findChildren searches recursively, so nested controls and the actions the window owns are
    // reached too. The window itself only gets its title.
    for (QObject* child : window->findChildren<QObject*>()) TranslateObject(child, texts);
}

std::string TTranslator::Text(const std::string& key) const { return file_.GetLangText(settings_.GetLanguage(), key); }

}  // namespace valdrin::qt
