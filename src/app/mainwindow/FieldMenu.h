#pragma once

#include <QIcon>

#include <vector>

namespace valdrin::app {

// An entry of the new-field menu: the field's "typ" and the caption number,
// which is also the number of the type text in the field list.
struct TNewFieldEntry {
    const char* typ;
    int tag;
    const char* german;
};

// The ten field types in menu order.
const std::vector<TNewFieldEntry>& NewFieldEntries();

// The picture of a field type (drawn, so it stays sharp at any scale).
QIcon FieldTypeIcon(const char* typ);

}  // namespace valdrin::app
