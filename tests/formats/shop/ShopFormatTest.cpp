/*
 * Checks that the weapon and armour files share one layout, differing in file name and in what the
 * last number is called, and how a file of the wrong length is split or refused.
 */
#include "formats/shop/ShopFormat.h"

#include <gtest/gtest.h>

#include "tests/support/FieldRows.h"

namespace {

using K = FieldKind;

TEST(ShopFormat, FifteenRecordsOf264BytesWithANamePriceAndWhatItAdds) {
    const struct {
        const RecordFormat* format;
        const char* fileName;
        const char* adds;
    } files[] = {{&kWeaponFormat, "WEAPONS.DAT", "Strength"}, {&kArmourFormat, "ARMOR.DAT", "Defence"}};
    for (const auto& file : files) {
        SCOPED_TRACE(file.fileName);
        const RecordFormat& format = *file.format;
        EXPECT_EQ(format.fileName, file.fileName);
        EXPECT_EQ(format.recordSize, 264u);
        EXPECT_EQ(format.fixedCount, 15u);
        // The fields fill the record without a gap: 256 bytes of name, its length byte included,
        // then two numbers of 4 bytes make 264.
        const FieldRow rows[] = {
            {"Name", K::Text, 0, 256}, {"Price", K::Number, 256, 4}, {file.adds, K::Number, 260, 4}};
        ExpectFieldsAndBytes<ShopRecord>(format, rows);
        EXPECT_EQ(format.name.offset, 0);
        EXPECT_EQ(format.fields[0].Takes(), 20) << "the shop shows few of the 255";
        EXPECT_TRUE(format.deletedName.empty()) << "nothing is ever deleted";
        // Fifteen records and two bytes more: the two are carried along.
        const SplitFile split = SplitRecords(format, std::vector<uint8_t>(3960 + 2, 9));
        EXPECT_EQ(split.records.size(), 15u);
        EXPECT_EQ(split.tail, std::vector<uint8_t>(2, 9));
        // Fifteen records take 15 * 264 = 3960 bytes, so 3959 leaves the last one a byte short,
        // which counts as a fault.
        EXPECT_TRUE(ShapeFault(format, 3959).has_value());
    }
}

}  // namespace
