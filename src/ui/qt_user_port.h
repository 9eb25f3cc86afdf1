#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "core/user_port.h"

namespace velmora::ui {

// Converts a filter of "Description|pattern|Description|pattern" pairs to Qt's name filters.
QStringList toNameFilters(const std::string& filter);

// The extension (without its dot) of each filter's first pattern, in the same order; empty for a
// pattern that names no single extension ("*.*").
QStringList filterExtensions(const std::string& filter);

// Asks and tells the user through real dialogs, parented to the main window.
class QtUserPort : public UserPort {
public:
    explicit QtUserPort(QWidget* parent = nullptr);
    void setParent(QWidget* parent) { m_parent = parent; }
    // The window the dialogs open over.
    QWidget* dialogParent() const;
    // Mirrors the model into the window; runs at the screen's pace while a long loop yields, and
    // before a wait, so the window shows the latest state.
    std::function<void()> onProcessEvents;

    Answer message(const std::string& text, const std::string& title, MessageIcon icon,
                   MessageButtons buttons) override;
    std::string inputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override;
    std::optional<FileDialogResult> openFile(const FileDialogRequest& request) override;
    std::optional<FileDialogResult> saveFile(const FileDialogRequest& request) override;
    std::optional<Colour> chooseColour(Colour initial) override;
    std::optional<FontChoice> chooseFont(const FontSpec& initial, Colour initialColour) override;
    void beep() override;
    void processEvents() override;
    void waitForEvents() override;
    void pause(double seconds) override;
    bool displayDue() override;
    unsigned long eventRounds() override { return m_eventRounds; }
    double clockSeconds() override;
    CalendarDate today() override;

private:
    std::optional<FileDialogResult> fileDialog(const FileDialogRequest& request, bool save);

    QWidget* m_parent;
    void mirror();

    QElapsedTimer m_clock;
    qint64 m_lastMirror = -1000;
    qint64 m_lastYield = -1000;
    long m_mirrors = 0;  // mirrors so far
    // Every entry into Qt's event processing (yields, waits, dialogs) so far.
    unsigned long m_eventRounds = 0;
    // The mirrors counted when the last wait began to sleep, and when it woke (ns; long ago
    // once the loop yields otherwise): a wait that follows at once a wait during which the
    // window was mirrored has nothing new to show.
    long m_mirrorsBeforeSleep = 0;
    qint64 m_wokeAt = kLongAgo;
    static constexpr qint64 kLongAgo = -1'000'000'000'000;
    // Brings the window up to date during a wait that began too soon after the last mirror.
    QTimer m_lateMirror;
};

}  // namespace velmora::ui
