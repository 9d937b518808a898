#include "eval/template_error.h"

#include <fmt/format.h>

#include "core/encoding.h"

namespace tavolin {

void RaiseTemplateError(std::string_view detail, std::string_view trace) {
    throw ETavoExcpt(Error::CorruptTemplate, detail, trace);
}

void RaiseValueNotFound(Error index, std::string_view varName, std::string_view trace) {
    constexpr std::string_view kPattern = "Værdien af variablen {} kunne ikke findes (fejlkode {})"_dk;
    throw ETavoExcpt(index, fmt::format(kPattern, varName, static_cast<int>(index)), trace);
}

}  // namespace tavolin
