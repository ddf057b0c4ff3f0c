#include "formats/menus/MenuFileText.h"

#include <cstring>
#include <string>
#include <unordered_map>

#include "console/core/TextHelpers.h"

namespace {

bool IsLineEnd(char ch) { return ch == '\r' || ch == '\n'; }

// Where the line from at stops, and where the next one starts.
struct LineStop {
    size_t stop, next;
};
LineStop StopOfLine(std::string_view text, size_t at) {
    size_t stop = at;
    while (stop < text.size() && !IsLineEnd(text[stop])) ++stop;
    size_t next = stop;
    if (next < text.size()) next += text.compare(next, 2, "\r\n") == 0 ? 2 : 1;
    return {stop, next};
}

// Calls found(start, stop, next) for each line of text that begins with
// "@#". Only "@" is searched for, with memchr: it is rare in menu bodies.
template <class Found>
void ForEachMarkedLine(std::string_view text, Found found) {
    size_t at = 0;
    while (at + 1 < text.size()) {
        const void* hit = std::memchr(text.data() + at, '@', text.size() - at - 1);
        if (hit == nullptr) return;
        const size_t mark = static_cast<size_t>(static_cast<const char*>(hit) - text.data());
        at = mark + 1;
        if (text[mark + 1] != '#' || (mark > 0 && !IsLineEnd(text[mark - 1]))) continue;
        const LineStop line = StopOfLine(text, mark);
        found(mark, line.stop, line.next);
        at = line.next;
    }
}

}  // namespace

std::string_view ReadableText(std::string_view file) {
    if (file.empty()) return file;  // no bytes, maybe no pointer for memchr
    const void* end = std::memchr(file.data(), kEndOfFile, file.size());
    return file.substr(0, end ? static_cast<size_t>(static_cast<const char*>(end) - file.data()) : file.size());
}

MenuFileIndex IndexMenuFile(std::string_view file) {
    MenuFileIndex index;
    const std::string_view text = ReadableText(file);
    index.Readable = text.size();
    std::unordered_map<std::string, int> seen;
    ForEachMarkedLine(text, [&](size_t start, size_t stop, size_t next) {
        if (!index.Sections.empty() && index.Sections.back().End == text.size()) index.Sections.back().End = start;
        if (stop - start <= kHeaderMark.size()) return;
        const std::string_view name = text.substr(start + kHeaderMark.size(), stop - start - kHeaderMark.size());
        index.Sections.push_back({name, start, next, text.size(), seen[UpperText(name)]++});
    });
    // Behind the Ctrl-Z, whose own place counts as a line start; another
    // trailer there is no section.
    if (text.size() < file.size()) {
        const std::string rest = std::string("\n").append(file.substr(text.size() + 1));
        ForEachMarkedLine(rest, [&](size_t start, size_t stop, size_t) {
            if (stop - start > kHeaderMark.size() && rest[start + kHeaderMark.size()] != kEndOfFile)
                ++index.SectionsBehindEnd;
        });
    }
    return index;
}

bool IsHeader(std::string_view line) { return line.size() > kHeaderMark.size() && line.starts_with(kHeaderMark); }

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (LowerChar(a[i]) != LowerChar(b[i])) return false;
    return true;
}

const MenuSection* FindSection(const MenuFileIndex& index, std::string_view name, int occurrence) {
    for (const MenuSection& section : index.Sections)
        if (section.Occurrence == occurrence && SameName(section.Name, name)) return &section;
    return nullptr;
}

std::vector<std::string> SectionNames(std::string_view file) {
    std::vector<std::string> names;
    for (const MenuSection& section : IndexMenuFile(file).Sections) names.emplace_back(section.Name);
    return names;
}

std::vector<MenuEntry> BuildMenuList(std::string_view txtFile, std::string_view extFile) {
    std::vector<MenuEntry> list;
    for (const auto& [file, source] : {std::pair{txtFile, MenuSource::Txt}, std::pair{extFile, MenuSource::Ext}})
        for (const MenuSection& section : IndexMenuFile(file).Sections)
            list.push_back({std::string(section.Name), source, section.Occurrence});
    return list;
}
