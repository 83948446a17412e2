#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace valdrin {

// Replaces every occurrence of `placeholder` (case-sensitive) in one pass over
// the text; a placeholder that does not occur is no error.
void ReplaceAll(std::string& text, const std::string& placeholder, const std::string& value);

// A page under construction, held as a sequence of pieces: an inserted
// value becomes a piece of its own instead of being copied into one growing
// text, so filling a template with large field texts stays linear. The
// results are exactly those of replacing in one flat text, one placeholder
// after the other (a placeholder that would span two pieces is found too).
class TPageText {
public:
    explicit TPageText(std::string text);

    void Replace(const std::string& placeholder, std::string value);
    // Replaces by the concatenation of `parts`, each kept as a piece.
    void Replace(const std::string& placeholder, std::vector<std::string> parts);
    void RemoveBlock(const std::string& blockName);
    std::string Take() const;

private:
    // A stretch of one of the buffers.
    struct Piece {
        std::size_t buffer;
        std::size_t begin;
        std::size_t end;
    };
    std::string_view View(const Piece& p) const {
        return std::string_view(buffers_[p.buffer]).substr(p.begin, p.end - p.begin);
    }
    // Whether `pattern` could occur across the border of two pieces.
    bool SpansABorder(const std::string& pattern) const;
    bool SpansBorder(const std::string& pattern, std::size_t border) const;
    void Flatten();
    // Where `pattern` first occurs: piece index and offset in that piece.
    bool Find(const std::string& pattern, std::size_t& piece, std::size_t& offset) const;

    std::deque<std::string> buffers_;  // a deque keeps its elements in place as it grows
    std::vector<Piece> pieces_;
};

// Removes the first block from "<!-- NAME_BEGIN -->" through the end of the
// first "<!-- NAME_END -->". Without the BEGIN marker, or when the END marker
// is missing or stands before it, the text stays unchanged.
std::string RemoveBlock(const std::string& blockName, const std::string& text);

// A text file of the application folder with CR LF after every line (line
// ends CR LF, LF or CR; a leading UTF-8 byte-order mark skipped). Throws
// TGenerateError when the file cannot be read.
std::string LoadAppFile(const std::string& applicationFolder, const std::string& relativeName);

}  // namespace valdrin
