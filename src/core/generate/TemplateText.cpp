/*
 * Fills page templates. ReplaceAll and the free RemoveBlock edit a flat string. TPageText keeps
 * owned buffers plus pieces (buffer index, begin, end) and replaces placeholders by splicing piece
 * lists, so inserted values are not copied into the page until Take joins everything once. A
 * placeholder can only be found inside a single piece, so Replace and RemoveBlock first check
 * whether the pattern crosses a piece border and, if it does, Flatten the page into one buffer.
 * LoadAppFile reads template files with every line ending made CR LF.
 */
#include "TemplateText.h"

#include "PageExport.h"
#include "support/FileUtil.h"

namespace valdrin {

namespace {

// Writes `text` with every placeholder replaced into `out`; false (and `out`
// untouched) when the placeholder does not occur.
bool ReplaceInto(const std::string& text, const std::string& placeholder, const std::string& value, std::string& out) {
    // An empty placeholder matches at every position without advancing, so the loop below would
    // never end.
    if (placeholder.empty()) return false;
    std::size_t hit = text.find(placeholder);
    if (hit == std::string::npos) return false;
    out.clear();
    out.reserve(text.size() + value.size());
    std::size_t from = 0;
    while (hit != std::string::npos) {
        out.append(text, from, hit - from);
        out += value;
        from = hit + placeholder.size();
        hit = text.find(placeholder, from);
    }
    out.append(text, from, std::string::npos);
    return true;
}

}  // namespace

void ReplaceAll(std::string& text, const std::string& placeholder, const std::string& value) {
    std::string out;
    // The text is only replaced when there was a hit, sparing a copy otherwise.
    if (ReplaceInto(text, placeholder, value, out)) text = std::move(out);
}

TPageText::TPageText(std::string text) {
    const std::size_t size = text.size();
    buffers_.push_back(std::move(text));
    pieces_.push_back({0, 0, size});
}

bool TPageText::SpansABorder(const std::string& pattern) const {
    // A pattern of one character cannot lie across two pieces.
    if (pattern.size() < 2) return false;
    // A piece ending in a character that no proper prefix of the pattern ends
    // with cannot start a spanning occurrence (pages end their lines in CR LF).
    const std::string_view heads = std::string_view(pattern).substr(0, pattern.size() - 1);
    for (std::size_t border = 1; border < pieces_.size(); ++border) {
        const std::string_view left = View(pieces_[border - 1]);
        // A spanning match puts a proper prefix of the pattern before the border, so the left
        // piece's last character must occur in heads; a piece ending in '\n' is skipped for "<!--
        // FIELDS -->".
        if (!left.empty() && heads.find(left.back()) == std::string_view::npos) continue;
        if (SpansBorder(pattern, border)) return true;
    }
    return false;
}

bool TPageText::SpansBorder(const std::string& pattern, std::size_t border) const {
    const std::size_t reach = pattern.size() - 1;
    std::string before;
    // Walks back from piece border-1, because pieces can be shorter than pattern.size()-1
    // characters.
    for (std::size_t i = border; i-- > 0 && before.size() < reach;) {
        const std::string_view v = View(pieces_[i]);
        const std::size_t take = std::min(v.size(), reach - before.size());
        before.insert(0, v.substr(v.size() - take));
    }
    std::string after;
    for (std::size_t i = border; i < pieces_.size() && after.size() < reach; ++i)
        after += View(pieces_[i]).substr(0, reach - after.size());
    const std::string window = before + after;
    // With pattern "<!--X" (reach 4), before "xx<!" and after "--Xy", the window "xx<!--Xy"
    // matches at 2, which starts before 4 and ends after it, so it spans.
    for (std::size_t at = window.find(pattern); at != std::string::npos; at = window.find(pattern, at + 1))
        if (at < before.size() && at + pattern.size() > before.size()) return true;
    return false;
}

void TPageText::Flatten() {
    // Take copies out of the buffers before the assignment replaces them, which also drops buffers
    // no piece uses.
    if (pieces_.size() > 1) *this = TPageText(Take());
}

bool TPageText::Find(const std::string& pattern, std::size_t& piece, std::size_t& offset) const {
    // Returns the first piece holding the whole pattern; callers Flatten first so that no match
    // lies across a border.
    for (piece = 0; piece < pieces_.size(); ++piece) {
        offset = View(pieces_[piece]).find(pattern);
        if (offset != std::string_view::npos) return true;
    }
    return false;
}

void TPageText::Replace(const std::string& placeholder, std::string value) {
    std::vector<std::string> parts;
    parts.push_back(std::move(value));
    Replace(placeholder, std::move(parts));
}

void TPageText::Replace(const std::string& placeholder, std::vector<std::string> parts) {
    if (placeholder.empty()) return;
    // After this, every occurrence lies inside a single piece.
    if (SpansABorder(placeholder)) Flatten();
    std::vector<Piece> inserted;
    std::vector<Piece> result;
    bool found = false;
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        const Piece piece = pieces_[i];
        const std::string_view view = View(piece);
        std::size_t hit = view.find(placeholder);
        if (hit == std::string_view::npos) {
            if (found) result.push_back(piece);
            continue;
        }
        if (!found) {
            found = true;
            result.reserve(pieces_.size() + parts.size() + 2);
            // Pieces before the first hit are copied only once, when the first hit is found;
            // without any hit pieces_ stays as it was and the parts are dropped.
            result.insert(result.end(), pieces_.begin(), pieces_.begin() + static_cast<std::ptrdiff_t>(i));
            for (std::string& part : parts) {
                // Empty parts are skipped so that no zero-length piece is created.
                if (part.empty()) continue;
                inserted.push_back({buffers_.size(), 0, part.size()});
                buffers_.push_back(std::move(part));
            }
        }
        std::size_t from = 0;
        while (hit != std::string_view::npos) {
            if (hit > from) result.push_back({piece.buffer, piece.begin + from, piece.begin + hit});
            // Every occurrence refers to the same inserted pieces, so a placeholder found twice
            // does not copy its value. For "A#B#" with parts {"p","q"} the pieces become A p q B p
            // q. Inserted values are never searched, so a value containing the placeholder stays
            // as it is.
            result.insert(result.end(), inserted.begin(), inserted.end());
            from = hit + placeholder.size();
            hit = view.find(placeholder, from);
        }
        if (from < view.size()) result.push_back({piece.buffer, piece.begin + from, piece.end});
    }
    if (found) pieces_ = std::move(result);
}

void TPageText::RemoveBlock(const std::string& blockName) {
    const std::string begin = "<!-- " + blockName + "_BEGIN -->";
    const std::string end = "<!-- " + blockName + "_END -->";
    if (SpansABorder(begin) || SpansABorder(end)) Flatten();
    std::size_t bPiece = 0, bOffset = 0, ePiece = 0, eOffset = 0;
    // Only the first begin marker and the first end marker count; if either is missing nothing
    // changes.
    if (!Find(begin, bPiece, bOffset) || !Find(end, ePiece, eOffset)) return;
    // An end marker before the begin marker leaves the page unchanged.
    if (ePiece < bPiece || (ePiece == bPiece && eOffset < bOffset)) return;
    const Piece first = pieces_[bPiece];
    const Piece last = pieces_[ePiece];
    std::vector<Piece> kept(pieces_.begin(), pieces_.begin() + static_cast<std::ptrdiff_t>(bPiece));
    if (bOffset > 0) kept.push_back({first.buffer, first.begin, first.begin + bOffset});
    // Both markers go along with the block; text before the begin marker and after the end marker
    // in those pieces is kept.
    const std::size_t tail = last.begin + eOffset + end.size();
    if (tail < last.end) kept.push_back({last.buffer, tail, last.end});
    kept.insert(kept.end(), pieces_.begin() + static_cast<std::ptrdiff_t>(ePiece) + 1, pieces_.end());

    pieces_ = std::move(kept);
}

std::string TPageText::Take() const {
    std::size_t size = 0;
    // Sizes are summed first so the result is allocated once.
    for (const Piece& p : pieces_) size += p.end - p.begin;
    std::string out;
    out.reserve(size);
    for (const Piece& p : pieces_) out += View(p);
    return out;
}

std::string RemoveBlock(const std::string& blockName, const std::string& text) {
    const std::string begin = "<!-- " + blockName + "_BEGIN -->";
    const std::string end = "<!-- " + blockName + "_END -->";
    const std::size_t b = text.find(begin);
    if (b == std::string::npos) return text;
    const std::size_t e = text.find(end);
    if (e == std::string::npos || e < b) return text;
    std::string out = text;
    // Same rule as the member version on a flat string: the first begin marker through the end of
    // the first end marker is removed, provided the end marker does not come earlier.
    out.erase(b, e + end.size() - b);
    return out;
}

std::string LoadAppFile(const std::string& applicationFolder, const std::string& relativeName) {
    const std::string path = JoinPath(applicationFolder, relativeName);
    const auto content = ReadWholeFile(path);
    // A missing or unreadable file stops generation with the full path in the message.
    if (!content) throw TGenerateError("Cannot open file \"" + path + "\".");
    const std::string raw = StripUtf8Bom(*content);
    std::string out;
    // Reserves about one extra CR per 16 bytes plus the final CR LF.
    out.reserve(raw.size() + raw.size() / 16 + 2);
    std::size_t i = 0;
    while (i < raw.size()) {
        const std::size_t stop = raw.find_first_of("\r\n", i);
        if (stop == std::string::npos) {
            out.append(raw, i, std::string::npos);
            out += "\r\n";
            break;
        }
        out.append(raw, i, stop - i);
        out += "\r\n";
        // CR LF, a lone CR and a lone LF each count as one break: "a\rb\n\nc" becomes
        // "a\r\nb\r\n\r\nc\r\n". A file ending in a break gets no extra one, and an empty file
        // stays empty.
        i = stop + ((raw[stop] == '\r' && stop + 1 < raw.size() && raw[stop + 1] == '\n') ? 2 : 1);
    }
    return out;
}

}  // namespace valdrin
