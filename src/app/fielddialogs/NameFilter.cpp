/*
 * Keeps field names to ASCII letters, the underscore and, once text is present, digits. The
 * validator compares each new text with the last one it saw and filters only the inserted part. It
 * then writes the result back, so typed or pasted text is trimmed instead of refused.
 */
#include "NameFilter.h"

#include <QLineEdit>

namespace valdrin::app {

namespace {

bool IsNameLetter(QChar c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool IsDigit(QChar c) { return c >= '0' && c <= '9'; }

}  // namespace

QString FilterNameInput(const QString& current, const QString& inserted) {
    QString accepted;
    // Held text is checked for each character and includes characters already accepted. Inserting
    // "1a2" into an empty edit therefore yields "a2".
    for (const QChar c : inserted) {
        const bool holdsText = !current.isEmpty() || !accepted.isEmpty();
        if (IsNameLetter(c) || (holdsText && IsDigit(c))) accepted += c;
    }
    return accepted;
}

TNameValidator::TNameValidator(QLineEdit* edit) : QValidator(edit), lastText_(edit->text()) {
    connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { lastText_ = text; });
}

// Example: old "ab" and new "a1b" give a head of 1, a tail of 1 and an inserted "1". Bounding the
// tail by shorter minus head keeps the two ends from overlapping.
QValidator::State TNameValidator::validate(QString& input, int& pos) const {
    // The change is what lies between the common start and the common end of
    // the old and the new text; only inserted characters are filtered.
    const qsizetype shorter = std::min(input.size(), lastText_.size());
    qsizetype head = 0;
    while (head < shorter && input[head] == lastText_[head]) ++head;
    qsizetype tail = 0;
    while (tail < shorter - head && input[input.size() - 1 - tail] == lastText_[lastText_.size() - 1 - tail]) ++tail;
    const QString inserted = input.mid(head, input.size() - head - tail);
    if (inserted.isEmpty()) return Acceptable;
    const QString kept = FilterNameInput(lastText_, inserted);
    if (kept == inserted) return Acceptable;
    input = input.left(head) + kept + input.right(tail);
    pos = static_cast<int>(head + kept.size());
    return Acceptable;
}

void InstallNameFilter(QLineEdit* edit) { edit->setValidator(new TNameValidator(edit)); }

}  // namespace valdrin::app
