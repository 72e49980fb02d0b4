/*
 * Catches an exception that escapes an event handler and reports it under the nearest object name,
 * so Qt gets false back from notify.
 */
#include "core/guardedapplication.h"

#include "core/systemerror.h"
#include "platform/text.h"

#include <QObject>

#include <exception>
#include <string>

namespace core {
namespace {

// The search starts at the receiver itself; a null receiver skips the loop and gets the fallback
// name.
std::string NameOf(const QObject* receiver) {
    for (const QObject* o = receiver; o; o = o->parent()) {
        if (!o->objectName().isEmpty()) {
            return platform::fromQt(o->objectName());
        }
    }
    return "EventHandler";
}

} // namespace

bool DeliverGuarded(QObject* receiver, const std::function<bool()>& deliver) {
    try {
        return deliver();
    } catch (const std::exception& e) {
        ShowSystemError(e, NameOf(receiver));
    } catch (...) {
        // An exception of unknown type carries no text to show.
        ShowSystemError(51, "Internal error", NameOf(receiver));
    }
    return false;
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    return DeliverGuarded(receiver, [&] { return QApplication::notify(receiver, event); });
}

} // namespace core
