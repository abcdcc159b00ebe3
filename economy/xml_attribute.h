#pragma once
// The field markers of the configuration tables. A record class lists its table fields once, each
// member with the marker that names its XML element:
//
//   static std::vector<FieldExcelReflectionHandler<SlotSettingTableData>> XmlFields() {
//       using R = SlotSettingTableData;
//       return {XmlField("mBaseID", &R::mBaseID, XMLAttribute("id")),
//               XmlField("mShowItemIndex", &R::mShowItemIndex, XMLAttribute("showItemIndex", ','))};
//   }
//
// The reader (XMLSerializationMaster) walks that list in order, as it would walk reflected fields.
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "economy/serialization_tools.h"

class CustomSerializableAttribute {
public:
    // A plain value.
    explicit CustomSerializableAttribute(std::string name) : fieldName(std::move(name)) {}
    // A list: the text is cut at splitChar and every part becomes one element.
    CustomSerializableAttribute(std::string name, char splitChar_)
        : fieldName(std::move(name)), split(true), splitChar(splitChar_), toList(true) {}
    // One part of a cut text: the part at useIndex becomes the value.
    CustomSerializableAttribute(std::string name, char splitChar_, int useIndex_)
        : fieldName(std::move(name)),
          split(true),
          splitChar(splitChar_),
          toList(false),
          useIndex(useIndex_) {}

    std::string fieldName;  // the XML element of the field
    bool split = false;
    char splitChar = 0;
    bool toList = false;
    int useIndex = 0;
};

class XMLAttribute : public CustomSerializableAttribute {
public:
    using CustomSerializableAttribute::CustomSerializableAttribute;
    XMLAttribute(std::string name, bool toLanguage_)
        : CustomSerializableAttribute(std::move(name)), toLanguage(toLanguage_) {}

    bool toLanguage = false;  // no table sets it
};

class ExcelAttribute : public CustomSerializableAttribute {
public:
    using CustomSerializableAttribute::CustomSerializableAttribute;
};

// One marked field of a record class T: its name, its type's name, its marker, its place in the
// list, and how a converted value (or list of parts) is stored into an instance.
template <class T>
struct FieldExcelReflectionHandler {
    std::string fieldName;  // the member's own name ("mBaseID")
    std::string typeName;   // for the reader's error lines
    XMLAttribute attribute;
    int index = 0;
    // Converts one text and stores it; throws std::invalid_argument when it does not convert.
    std::function<void(T&, const std::string&)> setValue;
    // Converts every part and stores the new list; set only for list fields.
    std::function<void(T&, const std::vector<std::string>&)> setList;
};

namespace tablefield {
template <class M>
struct ListOf {
    static constexpr bool value = false;
};
template <class E>
struct ListOf<std::optional<std::vector<E>>> {
    static constexpr bool value = true;
    using Element = E;
};
}  // namespace tablefield

// The handler of member `member`, named `memberName`, read from the element its marker names. A
// list member (std::optional<std::vector<E>>, none when the table gives no list) needs a list
// marker, and a list marker needs a list member.
template <class T, class M>
FieldExcelReflectionHandler<T> XmlField(const char* memberName, M T::*member, XMLAttribute attribute) {
    FieldExcelReflectionHandler<T> h{memberName, {}, std::move(attribute), 0, {}, {}};
    constexpr bool isList = tablefield::ListOf<M>::value;
    if (isList != (h.attribute.split && h.attribute.toList))
        throw std::logic_error(std::string("Table field marker does not fit its member: ") + memberName);
    if constexpr (isList) {
        using E = typename tablefield::ListOf<M>::Element;
        h.typeName = "List`1[" + SerializationTools::TypeNameOf<E>() + "]";
        h.setList = [member](T& rec, const std::vector<std::string>& parts) {
            std::vector<E> list;
            list.reserve(parts.size());
            for (const auto& p : parts) list.push_back(SerializationTools::ChangeValueType<E>(p));
            rec.*member = std::move(list);
        };
    } else {
        h.typeName = SerializationTools::TypeNameOf<M>();
        h.setValue = [member](T& rec, const std::string& text) {
            rec.*member = SerializationTools::ChangeValueType<M>(text);
        };
    }
    return h;
}

// The numbered field list of T (T::XmlFields in order).
template <class T>
std::vector<FieldExcelReflectionHandler<T>> TableFieldsOf() {
    auto fields = T::XmlFields();
    for (size_t i = 0; i < fields.size(); ++i) fields[i].index = int(i);
    return fields;
}
