#include "ui/application.h"

#include <QMessageBox>
#include <exception>
#include <new>
#include <optional>

#include "core/error_report.h"
#include "core/vb_error.h"

namespace velmora::ui {

namespace {

// The number of an unlisted internal failure: the error table shows it as "Erreur 51" with the
// exception's own description.
constexpr int kInternalError = 51;

}  // namespace

std::string uncaughtErrorText(std::exception_ptr error) {
    std::optional<ErrorMessage> message;
    try {
        std::rethrow_exception(error);
    } catch (const VbError& e) {
        message = errorMessageFor(e.number(), e.detail());
    } catch (const std::bad_alloc&) {
        message = errorMessageFor(err::kOutOfMemory);
    } catch (const std::exception& e) {
        message = errorMessageFor(kInternalError, e.what());
    } catch (...) {
        message = errorMessageFor(kInternalError);
    }
    return message ? message->text : std::string();
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    report = [](const std::string& text) {
        QMessageBox::warning(QApplication::activeWindow(), QString::fromUtf8(kErrorTitle),
                             QString::fromStdString(text));
    };
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        const std::string text = uncaughtErrorText(std::current_exception());
        // A failure while the failure is told is not told again.
        try {
            if (report && !text.empty()) report(text);
        } catch (...) {
        }
    }
    return false;
}

}  // namespace velmora::ui
