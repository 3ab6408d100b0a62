#pragma once
// Our one door to the phone's Java side: bind a Java class by its full name and make static
// calls on it. On a phone this sits on the engine's Java bridge; on the desktop a stand-in
// (DesktopJava.h) plays both classes the game talks to. Every Java call of the game goes
// through here and nowhere else.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace bridge {

using JavaValue = std::variant<int, bool, std::string>;
using JavaArgs = std::vector<JavaValue>;

// A bound Java class. A call the class cannot serve (no such method, wrong arguments) logs
// one line and gives the default answer (nothing, false, 0, no text).
class JavaClass {
public:
    virtual ~JavaClass() = default;
    virtual const std::string& className() const = 0;
    virtual void CallStatic(std::string_view method, const JavaArgs& args = {}) = 0;
    virtual bool CallStaticBool(std::string_view method, const JavaArgs& args = {}) = 0;
    virtual int CallStaticInt(std::string_view method, const JavaArgs& args = {}) = 0;
    virtual std::optional<std::string> CallStaticString(std::string_view method, const JavaArgs& args = {}) = 0;
};

class JavaBridge {
public:
    virtual ~JavaBridge() = default;
    // The class, or nullptr with the reason in `error` when it cannot be found.
    virtual std::shared_ptr<JavaClass> BindClass(std::string_view className, std::string& error) = 0;
};

// "name(1,true,text)": how calls are written in logs and call records.
std::string JavaCallText(std::string_view method, const JavaArgs& args);

} // namespace bridge
