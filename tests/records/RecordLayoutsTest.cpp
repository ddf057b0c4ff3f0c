// Every layout stands on its file's description: its columns hold each
// field once, and every field it names is one of the description's.
#include <gtest/gtest.h>

#include "records/EnemyLayout.h"
#include "records/FieldPlaces.h"
#include "records/MasterLayout.h"
#include "records/PlayerLayout.h"
#include "records/ShopLayout.h"

namespace {

TEST(RecordScreens, NameOnlyTheirDescriptionsFieldsAndPlaceEachOnce) {
    for (const RecordLayout* layout : {&kPlayerLayout, &kEnemyLayout, &kWeaponLayout, &kArmourLayout, &kMasterLayout}) {
        SCOPED_TRACE(layout->format->fileName);
        int placed = 0;
        for (const FieldColumn& column : layout->columns) placed += column.fields;
        EXPECT_EQ(placed, FieldCount(*layout));
        for (const FieldLook& look : layout->looks) EXPECT_NE(layout->format->Field(look.field), nullptr) << look.field;
        for (const ListColumn& column : layout->list)
            EXPECT_TRUE(column.field.empty() || layout->format->Field(column.field)) << column.field;
        for (int field = 1; field <= FieldCount(*layout); ++field) {
            const FieldPlace place = PlaceOf(*layout, field);
            EXPECT_EQ(FieldAt(*layout, place.column->pointer.first, place.row), field);
        }
    }
}

}  // namespace
