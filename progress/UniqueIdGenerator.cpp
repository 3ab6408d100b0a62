// Order ids: the sku, "_", the local time to the second, a few digits of a tick count made
// unpredictable by a random hash, and ten more random digits. Two orders for one sku in the
// same second still differ in practice, and the sku can always be read back from the id.
#include "progress/ShopData.h"

#include "engine/base/Log.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <random>

namespace progress {
namespace {

// Tick count (100 ns units since 0001-01-01) of the Unix epoch.
constexpr long long EPOCH_TICKS = 621355968000000000LL;
constexpr long long TICKS_PER_SECOND = 10000000LL;
constexpr size_t HASH_FIELD_WIDTH = 10;

std::mutex generatorLock;
std::mutex hashLock;

std::tm LocalTime(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    return local;
}

} // namespace

int UniqueIdGenerator::GuidHash() {
    std::lock_guard lock(hashLock);
    static std::mt19937 generator{std::random_device{}()};
    return static_cast<int>(static_cast<int32_t>(generator()));
}

std::string UniqueIdGenerator::GuidHashText() {
    return std::to_string(std::llabs(static_cast<long long>(GuidHash())));
}

std::pair<std::string, int> UniqueIdGenerator::TimeStampText(int precision) {
    std::tm local = LocalTime(std::time(nullptr));
    const char* format = "%Y%m%d%H%M%S";
    int extraDigits = 0;
    switch (precision) {
    case 1: format = "%Y%m%d", extraDigits = 6; break;
    case 2: format = "%Y%m%d%H", extraDigits = 4; break;
    case 3: format = "%Y%m%d%H%M", extraDigits = 2; break;
    default: break;
    }
    char text[32];
    size_t length = std::strftime(text, sizeof text, format, &local);
    return {std::string(text, length), extraDigits};
}

std::string UniqueIdGenerator::NewOrderId(std::string_view prefix, int precision, int serial) {
    std::lock_guard lock(generatorLock);
    auto now = std::chrono::system_clock::now();
    auto sinceEpoch = std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    long long localTicks = EPOCH_TICKS + sinceEpoch / 100 + static_cast<long long>(LocalTime(seconds).tm_gmtoff) * TICKS_PER_SECOND;
    std::string ticks = std::to_string(localTicks - GuidHash());

    auto [stamp, extraDigits] = TimeStampText(precision);
    size_t tickDigits = static_cast<size_t>(extraDigits) + 3;
    std::string tail = ticks.size() > tickDigits ? ticks.substr(ticks.size() - tickDigits) : ticks;

    std::string field = serial >= 1 ? std::to_string(serial) : GuidHashText();
    if (field.size() < HASH_FIELD_WIDTH) field.insert(0, HASH_FIELD_WIDTH - field.size(), '0');
    return engine::Cat(prefix, stamp, tail, field);
}

} // namespace progress
