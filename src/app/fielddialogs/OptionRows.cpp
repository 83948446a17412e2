/*
 * Adds the option list edit to a field settings form, with a red, word-wrapped note beneath it.
 * Both widgets are parented to the form's owning widget, so the form must already sit in one.
 */
#include "OptionRows.h"

#include "DialogParts.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace valdrin::app {

QLineEdit* AddOptionRows(QFormLayout* form) {
    QWidget* group = form->parentWidget();
    QLineEdit* edit = MakeEdit(group, "edtFelder");
    AddRow(form, 255, edit, "lblMemoHeader");
    QLabel* note = MakeLabel(group, 257, "lblDesMemo");
    note->setWordWrap(true);
    QPalette palette = note->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    note->setPalette(palette);
    form->addRow(note);
    return edit;
}

}  // namespace valdrin::app
