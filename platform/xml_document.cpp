/*
 * Parses XML with pugixml and copies the result into plain XmlNode trees that outlive the parser's
 * document. Elements and text are kept; attributes, comments and processing instructions are
 * dropped.
 */
#include "platform/xml_document.h"

#include <pugixml.hpp>

namespace {

XmlNode copyNode(const pugi::xml_node& node) {
    XmlNode out;
    out.isElement = node.type() == pugi::node_element;
    if (out.isElement) {
        out.name = node.name();
        // The first text also stays in children as a node of its own: <a>hi<b/></a> gives text
        // "hi" and two children, "hi" and b.
        out.text = node.text().get();
        for (pugi::xml_node child : node.children()) {
            auto type = child.type();
            if (type == pugi::node_element || type == pugi::node_pcdata || type == pugi::node_cdata)
                out.children.push_back(copyNode(child));
        }
    } else {
        out.text = node.value();
    }
    return out;
}

}  // namespace

const XmlNode* XmlNode::Child(const std::string& childName) const {
    for (const auto& c : children)
        if (c.isElement && c.name == childName) return &c;
    // A found node is returned as a pointer into children, so it is valid only while that vector
    // is unchanged.
    return nullptr;
}

std::optional<XmlDocument> XmlDocument::Parse(const std::string& text, std::string* error) {
    pugi::xml_document doc;
    pugi::xml_parse_result result = doc.load_buffer(text.data(), text.size());
    if (!result) {
        // The error string is written only on failure; after a success it keeps its old content.
        if (error) *error = std::string(result.description()) + " at offset " + std::to_string(result.offset);
        return std::nullopt;
    }
    XmlDocument out;
    for (pugi::xml_node node : doc.children())
        if (node.type() == pugi::node_element) out.nodes_.push_back(copyNode(node));
    return out;
}

const XmlNode* XmlDocument::Root(const std::string& name) const {
    for (const auto& n : nodes_)
        if (n.isElement && n.name == name) return &n;
    return nullptr;
}
