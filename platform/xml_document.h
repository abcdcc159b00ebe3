#pragma once
// A parsed XML text as plain data: the elements in document order, each with its name, its inner
// text and its child nodes. The game reads its configuration tables through this, so nothing above
// platform/ needs the XML library.
#include <optional>
#include <string>
#include <vector>

struct XmlNode {
    bool isElement = true;  // false for a text node between elements
    std::string name;       // the element's name; empty for a text node
    std::string text;       // the element's first text content, or the text node's text
    std::vector<XmlNode> children;

    // The first child element of that name; none when there is none.
    const XmlNode* Child(const std::string& childName) const;
};

class XmlDocument {
public:
    // Parses `text`; none for text that is not well-formed XML, with the reason and its byte offset
    // in `error`.
    static std::optional<XmlDocument> Parse(const std::string& text, std::string* error = nullptr);

    // The document's top-level nodes (normally one root element).
    const std::vector<XmlNode>& nodes() const { return nodes_; }
    // The top-level element of that name; none when there is none.
    const XmlNode* Root(const std::string& name) const;

private:
    std::vector<XmlNode> nodes_;
};
