#pragma once
// The configuration-table reader: one XML text into a list of records of one class. The root
// element names the table; every element under it is one row (its own name is free); every element
// of a row is one field, matched by name against the record's marked fields.
#include <string>
#include <vector>

#include "economy/xml_attribute.h"
#include "platform/log.h"
#include "platform/xml_document.h"

class XMLSerializationMaster {
public:
    template <class T>
    static std::vector<T> Serialization(const std::string& xml, const std::string& rootNodeName);

    // Converts one element's text and stores it into the instance's field; throws when the text
    // does not convert (the field then keeps its default).
    template <class T>
    static void OrginValueToField(const FieldExcelReflectionHandler<T>& handler, const std::string& text,
                                  T& instance, int rowIndex);

    // The text cut at `c`, empty parts kept ("a,,b" gives three parts).
    static std::vector<std::string> SplitText(const std::string& text, char c);

private:
    static void logRowError(int row, const std::string& text, const std::string& element,
                            const std::string& typeName, const std::string& error);
};

template <class T>
std::vector<T> XMLSerializationMaster::Serialization(const std::string& xml,
                                                     const std::string& rootNodeName) {
    std::vector<T> result;
    std::string parseError;
    auto doc = XmlDocument::Parse(xml, &parseError);
    if (!doc) {
        Log::Error("XML table could not be read: " + parseError);
        return result;
    }
    const XmlNode* root = doc->Root(rootNodeName);
    if (!root) {
        Log::Error("XML table has no root element " + rootNodeName);
        return result;
    }
    const auto handlers = TableFieldsOf<T>();
    int row = 0;
    for (const XmlNode& rowNode : root->children) {
        if (!rowNode.isElement) continue;  // text between rows
        T item{};
        if (SerializationTools::displayDEBUG)
            Log::Info("序列化第" + std::to_string(row) + "数据中--------------------------");
        bool matched = false;
        for (const auto& handler : handlers) {
            for (const XmlNode& element : rowNode.children) {
                if (!element.isElement || element.name != handler.attribute.fieldName) continue;
                try {
                    OrginValueToField(handler, element.text, item, row);
                    matched = true;
                    break;
                } catch (const std::exception& e) {
                    // A later element of the same name may still convert.
                    logRowError(row, element.text, element.name, handler.typeName, e.what());
                }
            }
        }
        if (matched)
            result.push_back(std::move(item));
        else
            Log::Error(std::to_string(row) + "行数据没有对应数据类型!");
        ++row;
    }
    return result;
}

template <class T>
void XMLSerializationMaster::OrginValueToField(const FieldExcelReflectionHandler<T>& handler,
                                               const std::string& text, T& instance, int rowIndex) {
    const XMLAttribute& a = handler.attribute;
    if (SerializationTools::displayDEBUG) {
        Log::Info("源数据值:" + text);
        Log::Info(a.fieldName + "|" + handler.fieldName + "|" + text);
    }
    if (text.empty()) return;
    if (!a.split) {
        handler.setValue(instance, text);
        return;
    }
    std::vector<std::string> parts = SplitText(text, a.splitChar);
    if (a.toList) {
        // A lone "0" stands for no list at all.
        if (parts.empty() || (parts.size() == 1 && parts[0] == "0")) return;
        handler.setList(instance, parts);
        return;
    }
    if (a.useIndex < 0 || size_t(a.useIndex) >= parts.size()) {
        Log::Warn("序列化" + handler.fieldName + "第" + std::to_string(rowIndex) + "行的" + a.fieldName +
                  "属性不满足" + std::to_string(a.useIndex) + "的个数，检测表格或者代码，已跳过使用默认值");
        return;
    }
    handler.setValue(instance, parts[size_t(a.useIndex)]);
}
