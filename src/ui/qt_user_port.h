#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QWidget>
#include <functional>

#include "core/user_port.h"

namespace velmora::ui {

// Converts a filter of "Description|pattern|Description|pattern" pairs to Qt's name filters.
QStringList toNameFilters(const std::string& filter);

// Asks and tells the user through real dialogs, parented to the main window.
class QtUserPort : public UserPort {
public:
    explicit QtUserPort(QWidget* parent = nullptr);
    void setParent(QWidget* parent) { m_parent = parent; }
    // Runs before pending events are processed, so the window shows the latest state.
    std::function<void()> onProcessEvents;

    Answer message(const std::string& text, const std::string& title, MessageIcon icon,
                   MessageButtons buttons) override;
    std::string inputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override;
    std::optional<FileDialogResult> openFile(const FileDialogRequest& request) override;
    std::optional<FileDialogResult> saveFile(const FileDialogRequest& request) override;
    std::optional<Colour> chooseColour(Colour initial) override;
    std::optional<FontSpec> chooseFont(const FontSpec& initial) override;
    void beep() override;
    void processEvents() override;
    bool displayDue() override;
    double clockSeconds() override;
    CalendarDate today() override;

private:
    std::optional<FileDialogResult> fileDialog(const FileDialogRequest& request, bool save);

    QWidget* m_parent;
    QElapsedTimer m_clock;
    qint64 m_lastMirror = -1000;
};

}  // namespace velmora::ui
