/*
 * Translates between the 128 raw bytes at the end of an art file and a SauceRecord. Both
 * directions use the same offsets, so a change to one must be made in the other. SplitArtFile
 * works backwards from the end of the file: record, comment block, then the Ctrl-Z. SauceBytes
 * builds the record alone, without a Ctrl-Z or comment block before it. The Art it splits off is a
 * view into the caller's bytes, which must outlive it.
 */
#include "drawer/SauceRecord.h"

#include <algorithm>
#include <span>

#include "bytes/LittleEndian.h"

namespace {

constexpr std::string_view kSauceId = "SAUCE00";
constexpr std::string_view kCommentId = "COMNT";
constexpr size_t kCommentLine = 64;
constexpr char kEndOfArt = 0x1A;

struct Field {
    size_t offset, size;
};
// The title starts right behind the 7 characters of the id, and 7 + 35 = 42 is where the author
// starts.
constexpr Field kTitle{7, 35}, kAuthor{42, 20}, kGroup{62, 20}, kDate{82, 8}, kFont{106, 22};

// Writers pad with blanks or with 0; neither belongs to the text.
std::string TextAt(std::string_view record, Field field) {
    std::string_view text = record.substr(field.offset, field.size);
    // Without a 0 byte find gives npos, and the minimum then keeps the whole field.
    text = text.substr(0, std::min(text.find('\0'), text.size()));
    const size_t last = text.find_last_not_of(' ');
    return std::string(last == std::string_view::npos ? "" : text.substr(0, last + 1));
}

uint32_t NumberAt(std::string_view record, size_t offset, size_t size) {
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(record.data()), record.size());
    return static_cast<uint32_t>(LittleEndian::Unsigned(bytes.subspan(offset), size));
}

void PutText(std::string& record, Field field, std::string_view text, char pad) {
    // Cut or padded to exactly field.size, so the replace never changes the record's length and
    // later offsets still hold.
    std::string padded(text.substr(0, field.size));
    padded.resize(field.size, pad);
    record.replace(field.offset, field.size, padded);
}

void PutNumber(std::string& record, size_t offset, size_t size, uint32_t value) {
    const std::span<uint8_t> bytes(reinterpret_cast<uint8_t*>(record.data()), record.size());
    LittleEndian::Put(bytes.subspan(offset), size, value);
}

}  // namespace

ArtFile SplitArtFile(std::string_view file) {
    ArtFile split{file, std::nullopt};
    // The size is checked first: on a shorter file the subtraction would wrap round and substr
    // would throw.
    if (file.size() >= kSauceSize && file.substr(file.size() - kSauceSize).starts_with(kSauceId)) {
        const std::string_view record = file.substr(file.size() - kSauceSize);
        SauceRecord sauce;
        sauce.Title = TextAt(record, kTitle);
        sauce.Author = TextAt(record, kAuthor);
        sauce.Group = TextAt(record, kGroup);
        sauce.Date = TextAt(record, kDate);
        sauce.FileSize = NumberAt(record, 90, 4);
        sauce.DataType = static_cast<uint8_t>(record[94]);
        sauce.FileType = static_cast<uint8_t>(record[95]);
        sauce.Width = static_cast<uint16_t>(NumberAt(record, 96, 2));
        sauce.Lines = static_cast<uint16_t>(NumberAt(record, 98, 2));
        sauce.Comments = static_cast<uint8_t>(record[104]);
        sauce.Flags = static_cast<uint8_t>(record[105]);
        sauce.Font = TextAt(record, kFont);
        size_t artEnd = file.size() - kSauceSize;
        // Two comment lines make 5 + 64 * 2 = 133 bytes. The block is taken off only when its id
        // stands exactly there, so a wrong count removes nothing.
        const size_t comments = kCommentId.size() + kCommentLine * sauce.Comments;
        if (sauce.Comments > 0 && artEnd >= comments && file.substr(artEnd - comments).starts_with(kCommentId))
            artEnd -= comments;
        split.Art = file.substr(0, artEnd);
        split.Sauce = std::move(sauce);
    }
    // Done for files without a record too; with no Ctrl-Z the art keeps its full length.
    split.Art = split.Art.substr(0, std::min(split.Art.find(kEndOfArt), split.Art.size()));
    return split;
}

std::string SauceBytes(const SauceRecord& sauce) {
    // Bytes that no field covers, 100 to 103, stay 0.
    std::string record(kSauceSize, '\0');
    record.replace(0, kSauceId.size(), kSauceId);
    PutText(record, kTitle, sauce.Title, ' ');
    PutText(record, kAuthor, sauce.Author, ' ');
    PutText(record, kGroup, sauce.Group, ' ');
    PutText(record, kDate, sauce.Date, ' ');
    PutNumber(record, 90, 4, sauce.FileSize);
    record[94] = static_cast<char>(sauce.DataType);
    record[95] = static_cast<char>(sauce.FileType);
    PutNumber(record, 96, 2, sauce.Width);
    PutNumber(record, 98, 2, sauce.Lines);
    record[104] = static_cast<char>(sauce.Comments);
    record[105] = static_cast<char>(sauce.Flags);
    PutText(record, kFont, sauce.Font, '\0');
    return record;
}
