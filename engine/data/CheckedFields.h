#pragma once
// Reading a settings or record object field by field like ReadField (a field that is missing or
// unusable keeps its default), while noting every field that is present but of the wrong type
// or out of the field's range, so the loader can say so in one line instead of dropping the
// value without a word.
//
//   engine::CheckedFields fields(settings);
//   fields.Read("replySeconds", config.replySeconds);
//   fields.Child("banner").Read("loaded", config.bannerLoaded);
//   fields.Report("desktop-java", "Settings/Bridge");
#include "engine/base/Log.h"
#include "engine/data/Json.h"

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class CheckedFields {
public:
    explicit CheckedFields(const Json& object) : obj(&object), wrong(std::make_shared<std::vector<std::string>>()) {}

    template <class T> void Read(const char* key, T& field) {
        const Json* v = Find(key);
        if (!v) return;
        if (!Fits<T>(*v)) {
            wrong->push_back(prefix + key);
            return;
        }
        ReadField(*obj, key, field);
    }

    // The fields of a nested object; a present value that is not an object is noted.
    CheckedFields Child(const char* key) {
        CheckedFields child(*this);
        const Json* v = Find(key);
        child.obj = v && v->is_object() ? v : &Null();
        if (v && !v->is_object()) wrong->push_back(prefix + key);
        child.prefix = prefix + key + ".";
        return child;
    }
    // Notes a field the caller checked itself.
    void Note(std::string name) { wrong->push_back(prefix + std::move(name)); }

    const std::vector<std::string>& Wrong() const { return *wrong; }
    // One warning naming every noted field, when there is any; true when there was.
    bool Report(std::string_view category, std::string_view source) const {
        if (wrong->empty()) return false;
        std::string names;
        for (const std::string& name : *wrong) names += (names.empty() ? "" : ", ") + name;
        LogWarning(category, Cat(source, ": fields of the wrong type or out of range kept their defaults: ", names));
        return true;
    }

    template <class T> static bool Fits(const Json& v) {
        if constexpr (std::is_same_v<T, bool>) {
            return v.is_boolean();
        } else if constexpr (std::is_enum_v<T>) {
            return v.is_number_integer();
        } else if constexpr (std::is_integral_v<T>) {
            if (!v.is_number()) return false;
            const double d = v.get<double>();
            return d >= static_cast<double>(std::numeric_limits<T>::min()) &&
                   d <= static_cast<double>(std::numeric_limits<T>::max());
        } else if constexpr (std::is_floating_point_v<T>) {
            return v.is_number() && std::fabs(v.get<double>()) <= static_cast<double>(std::numeric_limits<T>::max());
        } else if constexpr (std::is_same_v<T, std::string>) {
            return v.is_string();
        } else {
            return true;
        }
    }

private:
    const Json* Find(const char* key) const {
        if (!obj->is_object()) return nullptr;
        auto it = obj->find(key);
        return it == obj->end() ? nullptr : &*it;
    }
    static const Json& Null() {
        static const Json none;
        return none;
    }

    const Json* obj;
    std::string prefix;
    std::shared_ptr<std::vector<std::string>> wrong; // shared with the children
};

} // namespace engine
