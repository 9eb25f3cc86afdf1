#pragma once

#include <string>
#include <vector>

namespace velmora {

// What the help commands ask of the desktop: starting a chosen browser without waiting for it,
// and opening a web or mail address, or a local page, with the desktop's default program.
class DesktopShell {
public:
    virtual ~DesktopShell() = default;
    // The program and each argument stay separate words, never one command line. False when
    // the program could not be started.
    virtual bool startDetached(const std::string& program,
                               const std::vector<std::string>& args) = 0;
    // A web address or a "mailto:" address. False when the desktop could not open it.
    virtual bool openUrl(const std::string& url) = 0;
    // A local file, by its path. False when the desktop could not open it.
    virtual bool openLocalFile(const std::string& path) = 0;
};

// A desktop that opens nothing: the session's until the window gives it the real one.
class NoDesktopShell : public DesktopShell {
public:
    bool startDetached(const std::string&, const std::vector<std::string>&) override {
        return false;
    }
    bool openUrl(const std::string&) override { return false; }
    bool openLocalFile(const std::string&) override { return false; }
};

}  // namespace velmora
