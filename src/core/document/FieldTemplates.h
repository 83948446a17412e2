#pragma once

#include "FormDocument.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace valdrin {

// The field templates library, vorlagen.xml in the application-data folder:
// below the document element one element per template, each holding exactly
// what a field element of the project file holds. A template's name is the
// text of its `beschriftung`. The file is read for every call and written
// right after each change; a file that cannot be read is reported and never
// replaced.
class TFieldTemplates {
public:
    static constexpr const char* kFileName = "vorlagen.xml";

    struct TNames {
        std::vector<std::string> names;  // in file order; entry i is template i
        std::string error;               // set when reading stopped early
    };
    struct TResult {
        std::string error;
        explicit operator bool() const { return error.empty(); }
    };

    explicit TFieldTemplates(std::string fileName) : fileName_(std::move(fileName)) {}

    const std::string& FileName() const { return fileName_; }

    // The names read before a failure stay in the result.
    TNames LoadTemplateNames() const;
    // Appends an independent copy of template `index` to `fields`.
    TResult InsertTemplate(std::size_t index, TFieldList& fields) const;
    // Appends `field` as a new template `feld` at the end of the file.
    TResult AddTemplate(const TFormField& field) const;
    TResult DeleteTemplate(std::size_t index) const;

private:
    std::string fileName_;
};

}  // namespace valdrin
