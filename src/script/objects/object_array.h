#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/symbol_code.h"

namespace tavolin {

/// No list of a script holds more items than this.
inline constexpr std::size_t kMaxArrayItems = 2048;

/// Owns the script objects of one kind and finds them by their symbol code.
template <typename Object>
class EObjectArray {
public:
    std::size_t GetCount() const { return fObjects.size(); }

    /// Takes over an object that has been built.
    Object& Add(std::unique_ptr<Object> object) {
        Object& added = *fObjects.emplace_back(std::move(object));
        fByCode.try_emplace(added.Id(), &added);
        return added;
    }

    /// The first object with that code, or null.
    Object* Find(Symbol code) const {
        const auto found = fByCode.find(code);
        return found == fByCode.end() ? nullptr : found->second;
    }

private:
    std::vector<std::unique_ptr<Object>> fObjects;
    std::unordered_map<Symbol, Object*> fByCode;
};

}  // namespace tavolin
