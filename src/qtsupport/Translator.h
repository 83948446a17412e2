#pragma once

#include "support/Language.h"
#include "support/ProgramSettings.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <vector>

class QTreeWidget;

namespace valdrin::qt {

// Every translatable control carries its number in this dynamic property;
// a window carries the number of its title. A list view carries the numbers
// of its columns in kColumnLangTags (a QVariantList of ints). Actions
// (menu items, tool buttons) carry it too.
inline constexpr const char* kLangTag = "langTag";
inline constexpr const char* kColumnLangTags = "columnLangTags";

void SetLangTag(QObject* object, int number);
void SetColumnLangTags(QTreeWidget* view, const std::vector<int>& numbers);

QString ToQt(const std::string& text);
std::string FromQt(const QString& text);

// Applies the language file to windows: each window registers itself when it
// is created, and TranslateForms re-translates every registered window in
// creation order. Message texts of the current language come from Text().
class TTranslator final : public TLangTexts {
public:
    TTranslator(const TLanguageFile& file, const TProgramSettings& settings);

    // Remembers `window` and translates every window created so far.
    void Register(QWidget* window);
    // Translates every registered window with the current language.
    void TranslateForms();
    // Translates one window (and its children) with the current language.
    void TranslateWindow(QWidget* window);

    // lang(key) in the current language, with the lookup's fall-back rules.
    std::string Text(const std::string& key) const override;
    QString Q(const std::string& key) const { return ToQt(Text(key)); }

    const TProgramSettings& Settings() const { return settings_; }

private:
    const TLanguageFile& file_;
    const TProgramSettings& settings_;
    std::vector<QPointer<QWidget>> windows_;
};

}  // namespace valdrin::qt
