#pragma once

#include <string>

namespace valdrin {

// Conversions between the program's UTF-8 texts and the single-byte code page
// of written pages (Windows-1252, which browsers also use for pages labelled
// iso-8859-1).

// The code points of a UTF-8 text; malformed bytes count as U+FFFD.
std::u32string DecodeUtf8(const std::string& text);
std::string EncodeUtf8(const std::u32string& text);

// Each byte of Windows-1252 text as UTF-8.
std::string Windows1252ToUtf8(const std::string& bytes);

// The Windows-1252 bytes of a UTF-8 text. A character the code page cannot
// hold is written as an HTML numeric character reference ("&#8364;" style),
// so it still shows in the browser, and is added once to `unrepresentable`
// (as UTF-8), so the caller can tell the user.
std::string Utf8ToWindows1252(const std::string& text, std::string& unrepresentable);

// The text as UTF-16 code units.
std::u16string Utf8ToUtf16(const std::string& text);

}  // namespace valdrin
