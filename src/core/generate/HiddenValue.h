#pragma once

#include <string>

namespace valdrin {

// The hidden values the HTML page hands to the server-side form-mailer
// script. Both sides share one scramble key: the setting "ScrambleKey" of
// section [FormMailer] in formmailer.ini of the application folder.

// Reads the scramble key (0..255); throws TGenerateError when the file or
// the setting is missing or not a number in range.
unsigned char ReadScrambleKey(const std::string& applicationFolder);

// Each UTF-16 code unit of the text exclusive-or'ed with the key.
std::u16string ScrambleText(const std::u16string& text, unsigned char key);

// Standard Base64 of the text's ISO-8859-1 bytes (one per code unit). A code
// unit above 0xFF has no such byte; it is written as the HTML numeric
// character reference of its character, so nothing is lost.
std::string B64(const std::u16string& text);
std::string B64(const std::string& utf8Text);

// B64(ScrambleText(text)). Characters outside ISO-8859-1 are first written as
// numeric character references, then scrambled, so the script can undo it.
std::string Scrambled(const std::string& utf8Text, unsigned char key);

}  // namespace valdrin
