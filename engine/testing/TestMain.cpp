#include <gtest/gtest.h>

#include "engine/base/Log.h"

// Tests see warnings and errors on stderr; the chatter of INFO lines stays out of the way.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    engine::SetLogLevel(engine::LogLevel::WARNING);
    return RUN_ALL_TESTS();
}
