#include "engine/render/TextMetrics.h"
#include "engine/render/sdl/FontCache.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(TextMetricsTest, WrapsALongLineWithinTheWidthAtSpaces) {
    TextMetrics metrics;
    ASSERT_TRUE(metrics.FontsAvailable());
    const std::string text = "The statues stand at both ends of the field and the miners carry gold between them";
    const float width = 300.0f;
    std::vector<std::string> lines = metrics.Wrap(text, 24.0f, width);
    ASSERT_GT(lines.size(), 2u);
    std::string joined;
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        EXPECT_LE(metrics.LineWidth(line, 24.0f), width);
        EXPECT_FALSE(line.empty());
        EXPECT_NE(line.front(), ' ');
        EXPECT_NE(line.back(), ' ');
        joined += (joined.empty() ? "" : " ") + line;
    }
    EXPECT_EQ(joined, text); // broken only at spaces, nothing lost
    Vec2 size = metrics.MeasureWrapped(text, 24.0f, width);
    EXPECT_FLOAT_EQ(size.y, metrics.LineHeight(24.0f) * static_cast<float>(lines.size()));
}

TEST(TextMetricsTest, BreaksCjkWithoutSpacesAndOverlongWordsBetweenCharacters) {
    TextMetrics metrics;
    std::vector<std::string> cjk = metrics.Wrap("雕像战争开始了请保护你的雕像", 24.0f, 100.0f);
    EXPECT_GT(cjk.size(), 1u);
    for (const std::string& line : cjk) EXPECT_LE(metrics.LineWidth(line, 24.0f), 100.0f);
    std::vector<std::string> word = metrics.Wrap("Supercalifragilistic", 24.0f, 60.0f);
    EXPECT_GT(word.size(), 1u);
    EXPECT_EQ(metrics.Wrap("one\n\ntwo", 24.0f, 1000.0f), (std::vector<std::string>{"one", "", "two"}));
}

// Chinese and Japanese keep a comma, a full stop or a closing bracket on the line it ends, at
// whatever width the line breaks; nothing is lost.
TEST(TextMetricsTest, CjkLinesNeverStartWithAClosingMark) {
    TextMetrics metrics;
    const std::string texts[] = {"支払ってトーナメントに残りこのラウンドを再戦するか、諦めて次を待とう。",
                                 "金を掘れ。軍を興せ。「敵の像」を倒せ！", "雕像战争开始了，请保护你的雕像。"};
    const char* const noStart[] = {"、", "。", "」", "！", "，"};
    for (const std::string& text : texts)
        for (float width = 52.0f; width <= 400.0f; width += 12.0f) { // room for two characters a line or more
            SCOPED_TRACE(text + " at " + std::to_string(width));
            std::string joined;
            for (const std::string& line : metrics.Wrap(text, 22.0f, width)) {
                for (const char* mark : noStart) EXPECT_NE(line.rfind(mark, 0), 0u) << line;
                joined += line;
            }
            EXPECT_EQ(joined, text);
        }
}

// Thai is written without spaces between words: a line breaks between letters, never between a
// letter and the vowel or tone marks drawn on it.
TEST(TextMetricsTest, ThaiBreaksBetweenLettersKeepingTheirMarks) {
    TextMetrics metrics;
    const std::string text = "ทำลายรูปปั้นของศัตรูที่อยู่ทางขวาและรักษารูปปั้นของเจ้าไว้";
    std::vector<std::string> lines = metrics.Wrap(text, 20.0f, 120.0f);
    ASSERT_GT(lines.size(), 2u);
    std::string joined;
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        size_t at = 0;
        EXPECT_FALSE(IsCombiningMark(NextCodepoint(line, at))) << "a line starts with a mark";
        joined += line;
    }
    EXPECT_EQ(joined, text);
}

// Arabic lines, with the key names and numbers they embed, read right to left; the others do not.
TEST(TextMetricsTest, LinesWithArabicReadRightToLeft) {
    const struct {
        const char* line;
        bool rightToLeft;
    } cases[] = {{"Esc: إغلاق", true}, {"15 ثانية حتى الغروب", true}, {"Esc: close", false}, {"← →: 1-8", false},
                 {"Война статуй", false}, {"สงครามรูปปั้น", false}};
    for (const auto& c : cases) EXPECT_EQ(RightToLeft(c.line), c.rightToLeft) << c.line;
    FontCache fonts(FontSettings::Defaults());
    const std::vector<TextRun> runs = fonts.Runs("Esc: إغلاق.");
    ASSERT_EQ(runs.size(), 2u) << "the full stop after Arabic stays in the Arabic run";
    EXPECT_TRUE(fonts.RightToLeftFace(runs[1].face));
    EXPECT_FALSE(fonts.RightToLeftFace(runs[0].face));
}

TEST(TextMetricsTest, EveryScriptHasGlyphsAndWidth) {
    TextMetrics metrics;
    struct Case {
        const char* script;
        const char* text;
    };
    const Case cases[] = {{"Latin", "Statue Wars: Ça va très bien"},
                          {"Cyrillic", "Война статуй"},
                          {"Greek", "Πόλεμος αγαλμάτων"},
                          {"Chinese", "雕像战争"},
                          {"Japanese", "像の戦争"},
                          {"Korean", "조각상 전쟁"},
                          {"Thai", "สงครามรูปปั้น"},
                          {"Arabic", "حرب التماثيل"},
                          {"Vietnamese", "Chiến tranh tượng đá"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        EXPECT_TRUE(metrics.AllGlyphsProvided(c.text));
        EXPECT_GT(metrics.LineWidth(c.text, 20.0f), 20.0f);
    }
    EXPECT_FALSE(metrics.AllGlyphsProvided("\xF3\xB0\x80\x80")); // a private-use character no font has
    // Twice the size is about twice as wide.
    float w1 = metrics.LineWidth("Война статуй", 20.0f);
    float w2 = metrics.LineWidth("Война статуй", 40.0f);
    EXPECT_NEAR(w2 / w1, 2.0f, 0.1f);
}

TEST(TextMetricsTest, MissingFontsFallBackToAnEstimate) {
    FontSettings none;
    none.faces.push_back({"Nowhere", "/nonexistent/font.ttf", "", "", false});
    TextMetrics metrics(none);
    EXPECT_FALSE(metrics.FontsAvailable());
    EXPECT_GT(metrics.LineWidth("abc", 10.0f), 0.0f);
    EXPECT_GT(metrics.LineHeight(10.0f), 0.0f);
}

} // namespace
} // namespace engine
