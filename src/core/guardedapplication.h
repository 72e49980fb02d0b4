#pragma once

#include <QApplication>

#include <functional>

class QObject;

namespace core {

// Runs one delivery of an event; an exception that a handler lets escape is reported with
// ShowSystemError under the receiver's name instead of unwinding through Qt's event loop,
// which would end the program. Returns what the delivery returned, false after an error.
bool DeliverGuarded(QObject* receiver, const std::function<bool()>& deliver);

// The program's application object: every event goes through DeliverGuarded.
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace core
