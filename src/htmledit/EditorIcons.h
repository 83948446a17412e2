#pragma once

#include <QIcon>

namespace valdrin::htmledit {

enum class TEditorIcon {
    New, Cut, Copy, Paste, Bold, Italic, Underline, AlignLeft, AlignCenter, AlignRight,
    Bullets, Numbering, Hyperlink, PopUpLink, Picture, FontUp, FontDown, FontColor, Exit,
};

// The tool bar's icons, drawn so that they need no theme or resource file.
QIcon EditorIcon(TEditorIcon icon);

}  // namespace valdrin::htmledit
