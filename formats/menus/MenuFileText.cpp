#include "formats/menus/MenuFileText.h"

#include <algorithm>

#include "console/core/TextHelpers.h"

std::string_view ReadableText(std::string_view file) { return file.substr(0, file.find(kEndOfFile)); }

std::vector<MenuFileLine> MenuFileLines(std::string_view file) {
    const std::string_view text = ReadableText(file);
    std::vector<MenuFileLine> lines;
    size_t at = 0;
    while (at < text.size()) {
        const size_t stop = std::min(text.find_first_of("\r\n", at), text.size());
        size_t next = stop;
        if (next < text.size()) next += text.compare(next, 2, "\r\n") == 0 ? 2 : 1;
        lines.push_back({text.substr(at, stop - at), text.substr(stop, next - stop)});
        at = next;
    }
    return lines;
}

bool IsHeader(std::string_view line) { return line.size() > kHeaderMark.size() && line.starts_with(kHeaderMark); }

std::string HeaderFor(std::string_view name) { return std::string(kHeaderMark) + UpperText(name); }

std::vector<std::string> SectionNames(std::string_view file) {
    std::vector<std::string> names;
    for (const MenuFileLine& line : MenuFileLines(file))
        if (IsHeader(line.Text)) names.emplace_back(line.Text.substr(kHeaderMark.size()));
    return names;
}

std::vector<MenuEntry> BuildMenuList(std::string_view txtFile, std::string_view extFile) {
    std::vector<MenuEntry> list;
    for (std::string& name : SectionNames(txtFile)) list.push_back({std::move(name), MenuSource::Txt});
    for (std::string& name : SectionNames(extFile)) list.push_back({std::move(name), MenuSource::Ext});
    return list;
}
