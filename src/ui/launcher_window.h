#pragma once

#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/control_keys.h"
#include "exchange/launcher.h"

class QAction;

namespace velmora::ui {

class MainWindow;

// Starts the analysis programs for real: the program and its arguments go to the system as
// separate words, no shell in between.
class QtProgramStarter : public ProgramStarter {
public:
    bool startDetached(const std::string& program, const std::vector<std::string>& args) override;
};

// One of the four pictures that start a program, drawn by us.
class ProgramPicture : public QWidget {
    Q_OBJECT
public:
    ProgramPicture(AnalysisProgram program, QWidget* parent);
    AnalysisProgram program() const { return m_program; }
    QSize sizeHint() const override { return {108, 64}; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    AnalysisProgram m_program;
};

// The launcher window `multitab` ("Tableur"): a fixed-size tool window over the main window,
// mirrored from the presentation model after every event.
class LauncherWindow : public QWidget {
    Q_OBJECT
public:
    explicit LauncherWindow(MainWindow& main);

    // Mirrors the launcher's part of the presentation model.
    void mirror();
    ProgramPicture* picture(AnalysisProgram program) const;
    QAction* action(const ControlName& name) const;
    // Tests put a recording starter in place of the real one.
    void setProgramStarter(ProgramStarter& starter) { m_starter = &starter; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void run(const std::function<void(Launcher&)>& command);

    MainWindow& m_main;
    QtProgramStarter m_realStarter;
    ProgramStarter* m_starter = &m_realStarter;
    std::map<AnalysisProgram, ProgramPicture*> m_pictures;
    std::map<ControlName, QAction*> m_actions;
    bool m_placed = false;
};

// Creates the launcher as a child of the main window (object name "multitab"), defines its
// controls in the model and keeps it mirrored.
void installLauncherWindow(MainWindow& main);

}  // namespace velmora::ui
