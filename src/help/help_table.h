#pragma once

#include <string>
#include <vector>

namespace velmora {

// One topic of the context help: the name shown in the command list and its text, one line per
// item (the window joins them with a carriage return).
struct HelpEntry {
    int number;
    const char* name;
    std::vector<const char*> lines;
};

// The 63 topics, in ascending number.
const std::vector<HelpEntry>& helpEntries();
// The topic of `number`, or nullptr for a number without one (30, for instance).
const HelpEntry* findHelpEntry(int number);
// The topic's name, or "" when the number has none.
std::string helpName(int number);
// The topic's lines joined by carriage returns (character 13, no line feed); "" when none.
std::string helpText(int number);
// The menu names 1 ("Fichier") to 10 ("Traitements"); "" outside.
std::string helpMenuName(int index);

// The numbers of the command list in the order it shows them: the 58 topics of the main window,
// followed by the five of the video and image windows when the last command was one of theirs
// (a command number above 99).
std::vector<int> helpListOrder(int commandNumber);

// The help window's content while it is open, built from the last command when the window is
// created and dropped when it closes.
class HelpTopics {
public:
    // Fills the list, selects "Options", then the topic of `commandNumber` when the list has it.
    explicit HelpTopics(int commandNumber);

    const std::vector<int>& listNumbers() const { return m_list; }
    std::vector<std::string> listNames() const;
    int selectedRow() const { return m_row; }
    int selectedNumber() const { return m_list.at(static_cast<std::size_t>(m_row)); }
    const std::string& text() const { return m_text; }
    const std::string& menuName() const { return m_menuName; }
    const std::vector<std::string>& seeAlso() const { return m_seeAlso; }

    // A line of the list chosen by the user. An image-module topic chosen this way is shown
    // under "Fichier", the menu through which pictures are opened.
    void choose(int row);
    // A name of the see-also list chosen: the list line of that name, when the list shows it.
    bool chooseName(const std::string& name);

private:
    void show(int number, int menuIndex);

    std::vector<int> m_list;
    int m_row = 0;
    std::string m_text;
    std::string m_menuName;
    std::vector<std::string> m_seeAlso;
};

}  // namespace velmora
