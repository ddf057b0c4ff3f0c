/*
 * Finds the named sections of a menu file in a forward scan and looks them up. ReadableText cuts
 * the file at its Ctrl-Z, ForEachMarkedLine hops between lines that begin with the mark, and
 * IndexMenuFile makes sections of them for FindSection and MenuEntriesOf. The names in an index
 * are views into the bytes it was given, so those must outlive it; SectionNames and the MenuEntry
 * lists hold copies.
 */
#include "formats/menus/MenuFileText.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <cstring>
#include <string>
#include <unordered_map>

#include "text/TextHelpers.h"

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
    // compare stops at the end of the text, so a lone CR as the last byte counts as one. From 0,
    // "ab\r\ncd" gives stop 2 and next 4.
    if (next < text.size()) next += text.compare(next, 2, "\r\n") == 0 ? 2 : 1;
    return {stop, next};
}

// The next "@#" at or after at, or npos. Sixteen places are tried at once,
// so that art full of "@" costs no more than art without.
size_t NextMark(std::string_view text, size_t at) {
#ifdef __SSE2__
    const __m128i at16 = _mm_set1_epi8('@'), hash16 = _mm_set1_epi8('#');
    // A round reads 17 bytes, because the second load starts one place later. Bit i of pairs is
    // set when "@" is at at + i and "#" right behind it, so the lowest set bit is the first mark.
    // A shorter rest is left to find below.
    for (; at + 17 <= text.size(); at += 16) {
        const char* place = text.data() + at;
        const __m128i ats = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(place)), at16);
        const __m128i hashes = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(place + 1)), hash16);
        const int pairs = _mm_movemask_epi8(_mm_and_si128(ats, hashes));
        if (pairs != 0) return at + static_cast<size_t>(__builtin_ctz(static_cast<unsigned>(pairs)));
    }
#endif
    return text.find(kHeaderMark, at);
}

// Calls found(start, stop, next) for each line of text that begins with "@#".
template <class Found>
void ForEachMarkedLine(std::string_view text, Found found) {
    size_t at = 0;
    while (at + 1 < text.size()) {
        const size_t mark = NextMark(text, at);
        if (mark == std::string_view::npos) return;
        at = mark + 1;
        // A mark in mid-line is plain text, and the search goes on one byte later. After a marked
        // line it resumes at the next line, so a second "@#" within a header stays part of the
        // name.
        if (mark > 0 && !IsLineEnd(text[mark - 1])) continue;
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
        // An End equal to the text's size means the section is still open, and the first marked
        // line behind it closes it. In "@#A\r\nhi\r\n@#B\r\n" A gets Body 5 and End 9. A bare "@#"
        // closes without opening, so text between it and the next header belongs to no section.
        if (!index.Sections.empty() && index.Sections.back().End == text.size()) index.Sections.back().End = start;
        if (stop - start <= kHeaderMark.size()) return;
        const std::string_view name = text.substr(start + kHeaderMark.size(), stop - start - kHeaderMark.size());
        // The count is taken before it is raised: "Main" and then "MAIN" get occurrences 0 and 1.
        index.Sections.push_back({name, start, next, text.size(), seen[UpperText(name)]++});
    });
    // Behind the Ctrl-Z, whose own place counts as a line start; another
    // trailer there is no section.
    if (text.size() < file.size()) {
        const std::string rest = std::string("\n").append(file.substr(text.size() + 1));
        ForEachMarkedLine(rest, [&](size_t start, size_t stop, size_t) {
            // The length test comes first, so that the byte behind the mark is still within the
            // line.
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

// The result points into index.Sections and is valid only while that index lives unchanged.
const MenuSection* FindSection(const MenuFileIndex& index, std::string_view name, int occurrence) {
    for (const MenuSection& section : index.Sections)
        if (section.Occurrence == occurrence && SameName(section.Name, name)) return &section;
    return nullptr;
}

std::vector<std::string> SectionNames(std::string_view file) {
    std::vector<std::string> names;
    // The loop binds to a member of the temporary index, which keeps the whole index alive until
    // it ends.
    for (const MenuSection& section : IndexMenuFile(file).Sections) names.emplace_back(section.Name);
    return names;
}

std::vector<MenuEntry> MenuEntriesOf(const MenuFileIndex& index, MenuSource source) {
    std::vector<MenuEntry> entries;
    for (const MenuSection& section : index.Sections)
        entries.push_back({std::string(section.Name), source, section.Occurrence});
    return entries;
}

// Occurrences start afresh in each file: a name found in both has 0 twice, and EntrySource tells
// the two apart.
std::vector<MenuEntry> BuildMenuList(std::string_view txtFile, std::string_view extFile) {
    std::vector<MenuEntry> list = MenuEntriesOf(IndexMenuFile(txtFile), MenuSource::Txt);
    for (MenuEntry& entry : MenuEntriesOf(IndexMenuFile(extFile), MenuSource::Ext)) list.push_back(std::move(entry));
    return list;
}
