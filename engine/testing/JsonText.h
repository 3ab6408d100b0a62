#pragma once
// Test helper: inline JSON text parsed, with a failed expectation (naming the text) when it
// does not parse.
#include "engine/data/Json.h"

#include <gtest/gtest.h>

namespace engine::testing {

inline Json ParseJsonText(const char* text) {
    Json j;
    EXPECT_TRUE(TryParseJson(text, j)) << text;
    return j;
}

} // namespace engine::testing
