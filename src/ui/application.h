#pragma once

#include <QApplication>
#include <exception>
#include <functional>
#include <string>

namespace velmora::ui {

// The program's application object. No exception crosses Qt's event loop: one thrown by an
// event handler or a slot of any window is caught where Qt delivers the event, told to the user
// with the message of the error table, and the program goes on with the next event.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // How a caught error is told: by default a message box titled "Gestion des erreurs" over the
    // active window. Tests record it instead.
    std::function<void(const std::string& text)> report;
};

// The text the error table gives an exception: a raised error by its number, a failed
// allocation as error 7, any other exception as an unlisted error with its own description.
std::string uncaughtErrorText(std::exception_ptr error);

}  // namespace velmora::ui
