#pragma once

#include <QString>

namespace valdrin::htmledit {

// What a link shows: its text (which may hold markup) or an image.
struct TLinkContent {
    bool image = false;
    // The link text, or the address of the image.
    QString text;
};

struct TLink {
    QString url;
    QString target;
    TLinkContent content;
};

// A link that opens its address in the shared pop-up window "POPUP".
struct TPopUpLink {
    QString url;
    TLinkContent content;
    QString width;
    QString height;
    bool hotkeys = false;
    bool menuBar = false;
    bool locationBar = false;
    bool resizable = false;
    bool statusBar = false;
    bool ownPosition = false;
    QString left;
    QString top;
};

// The link content as HTML.
QString LinkContentHtml(const TLinkContent& content);
// The snippets that the editor pastes. Quotes in addresses are
// percent-encoded so that they cannot end an attribute or a script string;
// every other input goes in as typed.
QString BuildLinkSnippet(const TLink& link);
QString BuildPopUpSnippet(const TPopUpLink& link);

}  // namespace valdrin::htmledit
