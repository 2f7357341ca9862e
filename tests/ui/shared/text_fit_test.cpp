// The fitting rule every front-end draws its texts by, with a stand-in
// measure: a text as wide as ten pixels per pixel of font size.
#include "ui/shared/text_fit.h"

#include <gtest/gtest.h>

namespace trisym::ui {
namespace {

Size TenPerPixel(int pixelSize) { return {10 * pixelSize, pixelSize}; }

TEST(FittingPixelSize, KeepsTheDesignedSizeWhenItFits) {
    EXPECT_EQ(FittingPixelSize(13, {130, 13}, TenPerPixel), 13);
    EXPECT_EQ(FittingPixelSize(13, {1000, 1000}, TenPerPixel), 13);
}

TEST(FittingPixelSize, TakesTheLargestSizeThatFitsBothWays) {
    EXPECT_EQ(FittingPixelSize(16, {129, 100}, TenPerPixel), 12);  // width decides
    EXPECT_EQ(FittingPixelSize(16, {1000, 11}, TenPerPixel), 11);  // height decides
}

TEST(FittingPixelSize, StopsAtTheSmallestLegibleSize) {
    EXPECT_EQ(FittingPixelSize(16, {10, 10}, TenPerPixel), SmallestPixelSize);
    int measured = 0;
    FittingPixelSize(16, {10, 10}, [&measured](int size) {
        EXPECT_GT(size, SmallestPixelSize);  // the last size is not measured: it is taken as it is
        ++measured;
        return TenPerPixel(size);
    });
    EXPECT_EQ(measured, 16 - SmallestPixelSize);
}

TEST(CaptionRoom, IsInsideTheBevelsOfAButtonAndShortOfAPromptsLastColumn) {
    struct Row {
        const FormDescription* form;
        const char* name;
        Size room;
    };
    for (const Row& row :
         {Row{&MainFormDescription(), "Panel3", {113 - 4, 25 - 4}},
          Row{&MainFormDescription(), "Panel1", {169 - 4, 25 - 4}},
          Row{&ExplanationFormDescription(), "Panel2", {97 - 4, 25 - 4}},
          Row{&MainFormDescription(), "PTri", {537 - 1, 25}}, Row{&MainFormDescription(), "PanelF", {505 - 1, 25}},
          Row{&MainFormDescription(), "ENum", {121, 21}}}) {
        const ControlDescription* control = FindControl(*row.form, row.name);
        ASSERT_NE(control, nullptr) << row.name;
        const Size room = CaptionRoom(*control);
        EXPECT_EQ(room.width, row.room.width) << row.name;
        EXPECT_EQ(room.height, row.room.height) << row.name;
    }
}

TEST(ExplanationLabelRoom, IsTheWindowLessBothMarginsDownToTheButton) {
    const Size room = ExplanationLabelRoom();
    EXPECT_EQ(room.width, 885 - 2 * 24);
    EXPECT_EQ(room.height, 248 - 40);
}

}  // namespace
}  // namespace trisym::ui
