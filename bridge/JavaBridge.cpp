/*
 * Renders a method name and its typed arguments as readable text; strings go in unquoted and
 * unescaped, so a comma inside one looks like a separator.
 */
#include "bridge/JavaBridge.h"

namespace bridge {

std::string JavaCallText(std::string_view method, const JavaArgs& args) {
    std::string text(method);
    text += '(';
    for (size_t i = 0; i < args.size(); ++i) {
        if (i) text += ',';
        if (const int* n = std::get_if<int>(&args[i])) text += std::to_string(*n);
        else if (const bool* b = std::get_if<bool>(&args[i])) text += *b ? "true" : "false";
        else text += std::get<std::string>(args[i]);
    }
    return text + ')';
}

} // namespace bridge
