// The command table every window's menu runs through, and the typed control names it is keyed by.

#include "core/command_table.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/control_keys.h"
#include "core/presentation.h"

namespace velmora {
namespace {

TEST(CommandTable, RunsTheRowOfTheChosenItemOnly) {
    std::string ran;
    const CommandTable<std::string&> table{
        {key::mnunouveau, 10, [](std::string& log) { log += "nouveau;"; }},
        {key::mnucharge, 11, [](std::string& log) { log += "ouvrir;"; }},
    };
    EXPECT_TRUE(table.run(key::mnucharge, ran));
    EXPECT_EQ(ran, "ouvrir;");
    // An item of another window: nothing runs, and the caller hears it.
    EXPECT_FALSE(table.run(key::mnuaxex, ran));
    EXPECT_EQ(ran, "ouvrir;");
    ASSERT_NE(table.find(key::mnunouveau), nullptr);
    EXPECT_EQ(table.find(key::mnunouveau)->number, 10);
}

TEST(CommandTable, ASecondRowForOneItemIsRefused) {
    CommandTable<> table;
    table.add({key::mnuquitte, 16, [] {}});
    EXPECT_THROW(table.add({key::mnuquitte, 0, [] {}}), std::logic_error);
}

TEST(ControlName, ArraysAndMembersNameTheControlsTheModelStores) {
    Presentation view;
    view.define(key::icone(18));
    view.define(ControlName::member(key::énergie, key::lblaidey));
    view[key::icone(18)].border = true;
    view[ControlName::member(key::énergie, key::lblaidey)].caption = "E";
    std::vector<std::string> names;
    for (const ControlName& n : view.names()) names.push_back(n.text());
    EXPECT_EQ(names, (std::vector<std::string>{"icone(18)", "énergie.lblaidey"}));
    EXPECT_TRUE(view[key::icone(18)].border);
    // A control of another window is still a run-time error, not a silent write.
    EXPECT_THROW(view[key::icone(17)], std::out_of_range);
}

}  // namespace
}  // namespace velmora
