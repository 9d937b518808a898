#pragma once

#include <set>
#include <variant>
#include <vector>

#include "platform/metafile/device_context.h"

namespace tavolin::metafile {

/// Rectangles in logical units.
using LogicalRegion = std::vector<QRectF>;

/// Nothing stands for an object that we do not draw with, which takes up its number all the same.
using Object = std::variant<std::monostate, QPen, QBrush, LogicalFont, LogicalRegion>;

/// The pens, brushes, fonts and regions that a metafile creates. A new one takes the lowest free number.
class ObjectTable {
public:
    /// False when the record neither creates nor deletes an object.
    bool Play(Function kind, Parameters& parameters);

    /// Null when the number names no object of that type.
    template <typename Type>
    const Type* Find(std::size_t number) const {
        return number < fObjects.size() ? std::get_if<Type>(&fObjects[number]) : nullptr;
    }

private:
    Object& TakeSlot();

    std::vector<Object> fObjects;
    std::set<std::size_t> fFreeNumbers;
};

}  // namespace tavolin::metafile
