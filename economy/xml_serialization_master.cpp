/*
 * Holds the parts of the table reader that do not depend on the record class.
 */
#include "economy/xml_serialization_master.h"

std::vector<std::string> XMLSerializationMaster::SplitText(const std::string& text, char c) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t at = text.find(c, start);
        if (at == std::string::npos) {
            // The tail is added even when empty, so an empty text gives one empty part, not none.
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// Rows are counted from 0 by the caller.
void XMLSerializationMaster::logRowError(int row, const std::string& text, const std::string& element,
                                         const std::string& typeName, const std::string& error) {
    Log::Error("序列化表格出错！第" + std::to_string(row) + "行数据出错,源数据：" + text +
               ",目标标签名:" + element + ",目标转换类型:" + typeName + ",报错信息" + error);
}
