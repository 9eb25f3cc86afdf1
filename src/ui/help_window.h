#pragma once

#include <QPointer>
#include <QWidget>
#include <string>
#include <vector>

#include "help/desktop_shell.h"
#include "help/help_module.h"
#include "help/help_table.h"

class QLabel;
class QListWidget;

namespace velmora::ui {

class MainWindow;

// Opens things with the desktop: a chosen browser as its own process, web and mail addresses
// and local pages with the desktop's default programs.
class QtDesktopShell : public DesktopShell {
public:
    bool startDetached(const std::string& program, const std::vector<std::string>& args) override;
    bool openUrl(const std::string& url) override;
    bool openLocalFile(const std::string& path) override;
};

// The context help `velmoraaide` ("Aide de Velmora"): the command list, the text of the chosen
// topic, its menu and the other topics of that menu. Its content is built once, when the window
// is created, from the last command; closing it drops it.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // The guide's page of the shown topic's menu is found from `help`'s installed guide and
    // opened with its desktop.
    HelpWindow(int commandNumber, HelpModule& help, QWidget* parent);

    const HelpTopics& topics() const { return m_topics; }
    QListWidget* list() const { return m_list; }
    QListWidget* seeAlso() const { return m_seeAlso; }
    QLabel* text() const { return m_text; }
    QLabel* menuName() const { return m_menuName; }
    QLabel* guide() const { return m_guide; }
    // The guide's page about the shown topic's menu; "" when no guide lies beside the program.
    const std::string& guidePage() const { return m_guidePage; }

private:
    void showTopic();

    HelpTopics m_topics;
    QListWidget* m_list = nullptr;
    QListWidget* m_seeAlso = nullptr;
    QLabel* m_text = nullptr;
    QLabel* m_menuName = nullptr;
    QLabel* m_guide = nullptr;
    HelpModule& m_help;
    std::string m_guidePage;
};

// The model page `velmoralgorithme`: nine paragraphs and "Fermer".
class ModelPageWindow : public QWidget {
    Q_OBJECT
public:
    explicit ModelPageWindow(MainWindow& main);
    void mirror();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    MainWindow& m_main;
};

// The help window currently open, or nullptr.
HelpWindow* openHelpWindow(MainWindow& main);

// Builds the help's windows over the main window: the help opens when a command asks for it,
// the model page and the about box follow the presentation model.
void installHelpWindows(MainWindow& main);

}  // namespace velmora::ui
