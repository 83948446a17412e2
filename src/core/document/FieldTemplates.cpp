/*
 * Reads and changes the field templates library, loading the whole file for every call and saving
 * it right after each change. Templates are addressed by their position among the element children
 * of the document element. LoadTemplateNames lists the names in that same order, so an index from
 * its list picks the matching template in the other calls.
 */
#include "FieldTemplates.h"

#include "../fields/FieldRegistry.h"
#include "../fields/FieldXml.h"
#include "StoredXml.h"

namespace valdrin {

namespace {

// Element name of the document element when the library has to be started
// from nothing.
constexpr const char* kRootName = "vorlagen";

// Text and comment nodes are skipped, so they never shift the numbering.
std::vector<pugi::xml_node> Templates(const pugi::xml_document& doc) {
    std::vector<pugi::xml_node> templates;
    for (auto node : doc.document_element().children())
        if (node.type() == pugi::node_element) templates.push_back(node);
    return templates;
}

std::string OutOfRange(const std::string& fileName, std::size_t index) {
    // Messages count from one: index 3 is reported as template number 4.
    return ListError(fileName, "there is no template number " + std::to_string(index + 1));
}

}  // namespace

TFieldTemplates::TNames TFieldTemplates::LoadTemplateNames() const {
    TNames result;
    const TStoredXml xml = LoadStoredXml(fileName_);
    if (!xml) {
        result.error = xml.error;
        return result;
    }
    for (const auto& node : Templates(xml.doc)) {
        const auto label = node.child("beschriftung");
        if (!label) {
            // Every earlier template had a label, so names.size() + 1 is this template's position.
            result.error = ListError(fileName_, "template number " + std::to_string(result.names.size() + 1) +
                                                    " has no \"beschriftung\"");
            break;
        }
        result.names.emplace_back(label.text().get());
    }
    return result;
}

TFieldTemplates::TResult TFieldTemplates::InsertTemplate(std::size_t index, TFieldList& fields) const {
    const TStoredXml xml = LoadStoredXml(fileName_);
    if (!xml) return {xml.error};
    const auto templates = Templates(xml.doc);
    if (index >= templates.size()) return {OutOfRange(fileName_, index)};
    try {
        fields.push_back(CreateFieldFromNode(templates[index]));
    } catch (const TFieldReadError& e) {
        return {ListError(fileName_, "template number " + std::to_string(index + 1) + ": " + e.what())};
    }
    return {};
}

TFieldTemplates::TResult TFieldTemplates::AddTemplate(const TFormField& field) const {
    TStoredXml xml = LoadStoredXml(fileName_);
    // Only a missing file starts a new library; any other read failure is returned without
    // writing.
    if (xml.missing) {
        xml.doc.reset();
        xml.doc.append_child(kRootName);
    } else if (!xml) {
        return {xml.error};
    }
    field.SetXMLNode(xml.doc.document_element().append_child("feld"));
    // The new template lands after all others, so its index equals the old template count.
    return {SaveStoredXml(fileName_, xml.doc)};
}

TFieldTemplates::TResult TFieldTemplates::DeleteTemplate(std::size_t index) const {
    TStoredXml xml = LoadStoredXml(fileName_);
    if (!xml) return {xml.error};
    const auto templates = Templates(xml.doc);
    if (index >= templates.size()) return {OutOfRange(fileName_, index)};
    xml.doc.document_element().remove_child(templates[index]);
    return {SaveStoredXml(fileName_, xml.doc)};
}

}  // namespace valdrin
