#pragma once

#include <string_view>
#include <type_traits>
#include <utility>

#include <QObject>

#include "core/messages.h"

namespace tavolin {

/// Connects a signal to a slot that shows what it throws, since no exception may cross Qt's event loop.
/// The slot takes all of the signal's arguments or none. `handlerName` must be a literal.
template <typename Sender, typename Owner, typename... Arguments, typename Slot>
void ConnectGuarded(const Sender* sender, void (Owner::*signal)(Arguments...), const QObject* context,
                    std::string_view handlerName, const Slot& slot) {
    if constexpr (std::is_invocable_v<Slot>) {
        QObject::connect(sender, signal, context, [handlerName, slot] { Guarded(handlerName, slot); });
    } else {
        QObject::connect(sender, signal, context, [handlerName, slot](Arguments... arguments) {
            Guarded(handlerName, [&] { slot(arguments...); });
        });
    }
}

}  // namespace tavolin
