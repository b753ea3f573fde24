// UI text: glyph quads on a baseline from per-glyph metrics, change notices, links and their hit test.
#include "engine/ui/text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/text.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace {

using namespace terrarch::engine;
using ui::testing::UiStage;

class TextTest : public ::testing::Test {
  protected:
    // The skip returns from SetUp at once and leaves text null; gtest then does not run the test
    // body, so the tests may use text unchecked. The widget is 200 x 40 about a centred pivot,
    // hence a local left edge of -100 and a top edge of 20.
    void SetUp() override {
        if (!render::TextRasterizer::Instance().Available()) GTEST_SKIP() << "no font on this machine";
        auto& o = stage.Widget("text", {100, 50}, {200, 40});
        text = &o.AddComponent<ui::Text>();
        text->SetFontSize(20);
    }
    UiStage stage;
    ui::Text* text = nullptr;
};

TEST_F(TextTest, GlyphsStandOnOneBaselineAndAdvanceByTheirMetrics) {
    text->SetText("Ag j");
    text->ForceMeshUpdate();
    const auto& info = text->GetTextInfo();
    ASSERT_EQ(info.characterCount, 4);
    // Metrics are asked for at size 20, the font size given in SetUp; the two must change
    // together.
    const auto metrics = *render::TextRasterizer::Instance().Metrics(20);
    EXPECT_FLOAT_EQ(info.characterInfo[0].baseLine, 20.0f - static_cast<float>(metrics.ascent));  // top-left
    for (const auto& c : info.characterInfo) EXPECT_FLOAT_EQ(c.baseLine, info.characterInfo[0].baseLine);
    EXPECT_FLOAT_EQ(info.characterInfo[0].origin, -100);
    for (int i = 1; i < 4; ++i) EXPECT_FLOAT_EQ(info.characterInfo[i].origin, info.characterInfo[i - 1].xAdvance);
    EXPECT_FALSE(info.characterInfo[2].isVisible);  // the space has no quad
    // Four characters give three quads, so a character's index cannot be used as a quad's index
    // once a space has come before it.
    EXPECT_EQ(text->Mesh().QuadCount(), 3u);
    const auto g = *render::TextRasterizer::Instance().Glyph(U'g', 20);
    EXPECT_LT(g.minY, 0);  // a descender
    // The glyph's minY is measured from the baseline and is negative for a 'g', so adding it puts
    // the quad's bottom below the line.
    EXPECT_FLOAT_EQ(info.characterInfo[1].bottomLeft.y, info.characterInfo[1].baseLine + static_cast<float>(g.minY));
    EXPECT_GT(text->TextBounds().width, 0);
}

TEST_F(TextTest, QuadsAppendedPastTheGlyphsRepeatThemInOrder) {
    text->SetText("AB");
    text->ForceMeshUpdate();
    ASSERT_EQ(text->Mesh().QuadCount(), 2u);
    ASSERT_NE(text->QuadImage(0), nullptr);
    EXPECT_NE(text->QuadImage(0), text->QuadImage(1));
    // Mesh effects may append copies of the glyph quads, so the index wraps round the glyph count:
    // with two glyphs, quad 2 maps to 0 and quad 5 to 1.
    EXPECT_EQ(text->QuadImage(2), text->QuadImage(0));  // a copy's first quad
    EXPECT_EQ(text->QuadImage(5), text->QuadImage(1));
}

TEST_F(TextTest, AlignmentCentresTheLine) {
    text->SetText("Hi");
    text->SetAlignment(ui::Text::Alignment::Center);
    text->ForceMeshUpdate();
    const ui::Rect b = text->TextBounds();
    // Bounds are relative to the pivot, which is the widget's centre, so a centred line has its
    // middle near 0 on both axes.
    EXPECT_NEAR(b.x + b.width / 2, 0, 2);
    EXPECT_NEAR(b.y + b.height / 2, 0, 4);
}

TEST_F(TextTest, TheGeometryNoticeComesOnlyAfterARealChange) {
    int notices = 0;
    auto sub = text->OnGeometryChanged().Subscribe([&](rx::Unit) { ++notices; });
    text->SetText("one");
    // Asking for the mesh brings it up to date and lowers the changed flag; SetText raises that
    // flag when the text differs, as the last step shows.
    text->Mesh();
    EXPECT_EQ(notices, 1);
    EXPECT_FALSE(text->HavePropertiesChanged());
    text->SetText("one");
    text->Mesh();
    text->ForceMeshUpdate();  // a rebuild without a change
    EXPECT_EQ(notices, 1);
    EXPECT_FALSE(text->HavePropertiesChanged());
    text->SetText("two");
    EXPECT_TRUE(text->HavePropertiesChanged());
    text->Mesh();
    EXPECT_EQ(notices, 2);
}

TEST_F(TextTest, TheInvalidationNoticeComesInsideARealChangeAndMayChangeTheTextAgain) {
    std::vector<std::string> seen;
    // The handler runs inside SetText, with the new text already readable. Setting the text again
    // from there nests a second notice, which finds "Translated" and goes no further, so the outer
    // call returns with the replacement in place.
    auto sub = text->OnGeometryInvalidated().Subscribe([&](rx::Unit) {
        seen.push_back(text->GetText());
        if (text->GetText() == "#key#") text->SetText("Translated");
    });
    text->SetText("#key#");
    EXPECT_EQ(text->GetText(), "Translated");
    EXPECT_EQ(seen, (std::vector<std::string>{"#key#", "Translated"}));
    text->SetText("Translated");  // no change, no notice
    // Font size follows the same rule as the text: an equal value gives no notice, and one unit
    // more gives the third.
    text->SetFontSize(text->FontSize());
    EXPECT_EQ(seen.size(), 2u);
    text->SetFontSize(text->FontSize() + 1);
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(TextTest, ATapOnALinkFindsItAndElsewhereNothing) {
    // The tags are taken out of the characters, which read "see rules here". The link therefore
    // starts at index 4, after "see ", and has 5 characters; index 5 is its second letter.
    text->SetText("see <link=\"rules\">rules</link> here");
    text->ForceMeshUpdate();
    const auto& info = text->GetTextInfo();
    ASSERT_EQ(info.linkInfo.size(), 1u);
    EXPECT_EQ(info.linkInfo[0].linkId, "rules");
    EXPECT_EQ(info.linkInfo[0].linkText, "rules");
    EXPECT_EQ(info.linkInfo[0].firstCharacterIndex, 4);
    EXPECT_EQ(info.linkInfo[0].characterCount, 5);
    const auto& r = info.characterInfo[5];  // the 'u' of the link, in canvas units
    const scene::Vector2 pivot = ui::RectTransform::Of(text->GetGameObject()).WorldPivot();
    // Character positions are relative to the pivot, so the world pivot is added to get a canvas
    // point. Half way between origin and advance, 3 above the baseline, is a point well within the
    // letter.
    const scene::Vector2 onLink{pivot.x + (r.origin + r.xAdvance) / 2, pivot.y + r.baseLine + 3};
    EXPECT_EQ(text->FindIntersectingLink(onLink, nullptr), 0);
    const auto& s = info.characterInfo[0];
    EXPECT_EQ(text->FindIntersectingLink({pivot.x + (s.origin + s.xAdvance) / 2, pivot.y + s.baseLine + 3}, nullptr), -1);
    // The widget covers y 30 ... 70, so this point is outside the text altogether; a miss is -1
    // because 0 is a valid link index.
    EXPECT_EQ(text->FindIntersectingLink({0, 0}, nullptr), -1);
}

TEST_F(TextTest, AnEmptyTextHasNoCharacters) {
    text->SetText("");
    // No glyphs means there are no extremes to measure, and the bounds must come out as the
    // default rectangle.
    text->ForceMeshUpdate();
    EXPECT_EQ(text->GetTextInfo().characterCount, 0);
    EXPECT_EQ(text->TextBounds(), ui::Rect{});
}

}  // namespace
