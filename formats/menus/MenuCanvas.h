#pragma once
// The drawer's canvas: 100 lines of 80 cells, line after line, each cell its
// character and then its attribute, the display's own cell order.
#include <array>
#include <cstdint>
#include <span>

inline constexpr int kCanvasColumns = 80;
inline constexpr int kCanvasLines = 100;
inline constexpr uint8_t kBlankAttribute = 7;  // light grey on black
// A cell holding this stands for a literal back-quote of the menu file ("``").
inline constexpr uint8_t kLiteralBackquote = 0x01;

struct CanvasCell {
    uint8_t Character = ' ';
    uint8_t Attribute = kBlankAttribute;
    bool operator==(const CanvasCell&) const = default;
};
static_assert(sizeof(CanvasCell) == 2);

class MenuCanvas {
public:
    // column 1 to 80, line 1 to 100
    CanvasCell& At(int column, int line) { return cells_[Index(column, line)]; }
    const CanvasCell& At(int column, int line) const { return cells_[Index(column, line)]; }
    std::span<CanvasCell, kCanvasColumns> Line(int line) {
        return std::span<CanvasCell, kCanvasColumns>(&cells_[Index(1, line)], kCanvasColumns);
    }
    std::span<const CanvasCell, kCanvasColumns> Line(int line) const {
        return std::span<const CanvasCell, kCanvasColumns>(&cells_[Index(1, line)], kCanvasColumns);
    }
    // Every cell blank: a space in colour 7.
    void Clear() { cells_.fill(CanvasCell{}); }
    bool operator==(const MenuCanvas&) const = default;

private:
    static size_t Index(int column, int line) {
        return static_cast<size_t>((line - 1) * kCanvasColumns + (column - 1));
    }
    std::array<CanvasCell, kCanvasColumns * kCanvasLines> cells_{};
};
static_assert(sizeof(MenuCanvas) == 16000);
