/*
 * Checks the static menu tree by walking it with TvMenuTree::Walk, which hands each node to a
 * callback along with the span of its ancestors. The first test flattens the tree into
 * tab-separated lines and compares them line by line with a reference file. The other tests check
 * several things: leaf counts per kind, that names are unique and that Find locates them, a
 * one-to-one match between generic leaves and catalog recipes, that hiding carries down through
 * submenus, the targets of sibling entries, and the captions of dedicated windows.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "catalog/TvCatalog.h"
#include "catalog/TvMenuTree.h"
#include "profile/SiblingCommandLine.h"
#include "support/ReadLines.h"
#include "support/TestPaths.h"

namespace {

// Maps each kind to the word used in the reference file's kind column; the "?" after the switch
// covers a value outside the listed enumerators.
const char* KindText(TvMenuKind k) {
    switch (k) {
    case TvMenuKind::Submenu:
        return "submenu";
    case TvMenuKind::Scalar:
        return "scalar";
    case TvMenuKind::Table:
        return "table";
    case TvMenuKind::Pages:
        return "pages";
    case TvMenuKind::Window:
        return "window";
    case TvMenuKind::SpanningTree:
        return "spanning-tree";
    case TvMenuKind::Sibling:
        return "sibling";
    case TvMenuKind::Command:
        return "command";
    case TvMenuKind::SnmpSettings:
        return "settings";
    case TvMenuKind::Help:
        return "help";
    case TvMenuKind::About:
        return "about";
    case TvMenuKind::NoAction:
        return "none";
    case TvMenuKind::Hidden:
        return "hidden";
    }
    return "?";
}

// The reviewed reference form: depth, quoted caption (line feed as \n), name, kind, flags, target;
// a separator is its depth and "-".
std::vector<std::string> Listing() {
    std::vector<std::string> lines;
    TvMenuTree::Walk([&lines](const TvMenuNode& n, std::span<const TvMenuNode* const> parents) {
        // The depth is the number of ancestors: a top-level entry is 0, and an entry inside a
        // second-level submenu is 2.
        const std::string depth = std::to_string(parents.size());
        if (n.SeparatorBefore)
            lines.push_back(depth + "\t-");
        std::string caption;
        // Escaping the line feed keeps every entry on a single line, so reference line N always
        // describes entry N.
        for (const char* c = n.Caption; *c; ++c)
            caption += *c == '\n' ? std::string("\\n") : std::string(1, *c);
        // The flags column holds an empty string, "hidden", "disabled" or "hidden,disabled".
        std::string flags = n.Hidden ? "hidden" : "";
        if (n.Disabled)
            flags += flags.empty() ? "disabled" : ",disabled";
        lines.push_back(depth + "\t\"" + caption + "\"\t" + n.Name + '\t' + KindText(n.Kind) + '\t' + flags +
                        '\t' + n.Target);
    });
    return lines;
}

} // namespace

// Captions, names, order, separators, kinds and hidden entries, entry by entry.
TEST(MenuTree, MatchesReviewedReference) {
    const std::vector<std::string> expected = ReadLines(SourceDir() + "/tests/catalog/menu_tree.tsv");
    const std::vector<std::string> actual = Listing();
    // Only the common prefix is compared, and the loop stops at the first mismatch so that one
    // shifted entry does not report every later line; the size check afterwards catches extra or
    // missing lines.
    const size_t n = std::min(expected.size(), actual.size());
    for (size_t i = 0; i < n; ++i)
        if (expected[i] != actual[i]) {
            ADD_FAILURE() << "line " << i + 1 << "\nexpected: " << expected[i] << "\nactual:   " << actual[i];
            return;
        }
    EXPECT_EQ(expected.size(), actual.size());
}

TEST(MenuTree, LeavesByKind) {
    // Only leaves are counted, which is why Submenu has no key in the expected map.
    std::map<TvMenuKind, int> leaves;
    TvMenuTree::Walk([&leaves](const TvMenuNode& n, auto) {
        if (n.IsLeaf())
            ++leaves[n.Kind];
    });
    // These counts add up to 295 (79+120+14+19+1+15+2+1+1+1+1+41), the same total that LeafCount
    // must return.
    const std::map<TvMenuKind, int> expected = {
        {TvMenuKind::Scalar, 79}, {TvMenuKind::Table, 120},      {TvMenuKind::Pages, 14},
        {TvMenuKind::Window, 19}, {TvMenuKind::SpanningTree, 1}, {TvMenuKind::Sibling, 15},
        {TvMenuKind::Command, 2}, {TvMenuKind::SnmpSettings, 1}, {TvMenuKind::Help, 1},
        {TvMenuKind::About, 1},   {TvMenuKind::NoAction, 1},     {TvMenuKind::Hidden, 41},
    };
    EXPECT_EQ(leaves, expected);
    EXPECT_EQ(TvMenuTree::LeafCount(), 295);
}

TEST(MenuTree, NamesAreUniqueAndFound) {
    std::set<std::string> names;
    TvMenuTree::Walk([&names](const TvMenuNode& n, auto) {
        // insert().second is false when the name is already in the set, which flags a duplicate.
        EXPECT_TRUE(names.insert(n.Name).second) << n.Name << " twice";
        // Find must return the very node that Walk visited, compared by address and not by an
        // equal copy.
        EXPECT_EQ(TvMenuTree::Find(n.Name), &n);
    });
    // Both an unknown name and the empty name must give nullptr.
    EXPECT_EQ(TvMenuTree::Find("NoSuchEntry"), nullptr);
    EXPECT_EQ(TvMenuTree::Find(""), nullptr);
}

// Every generic leaf opens its own recipe of the same kind, and every recipe has its leaf.
TEST(MenuTree, GenericLeavesAndRecipesMatchOneToOne) {
    std::set<std::string> generic;
    TvMenuTree::Walk([&generic](const TvMenuNode& n, auto) {
        // Recipe is asked of every node, because non-generic nodes must get null back.
        const TvWindowRecipe* r = TvMenuTree::Recipe(n);
        if (!n.IsGeneric()) {
            EXPECT_EQ(r, nullptr) << n.Name;
            return;
        }
        generic.insert(n.Name);
        ASSERT_NE(r, nullptr) << n.Name << " has no recipe";
        // A generic node that is neither Scalar nor Table is expected to have a Pages recipe.
        const TvRecipeKind expected = n.Kind == TvMenuKind::Scalar  ? TvRecipeKind::Scalar
                                      : n.Kind == TvMenuKind::Table ? TvRecipeKind::Table
                                                                    : TvRecipeKind::Pages;
        EXPECT_EQ(r->Kind, expected) << n.Name;
        EXPECT_FALSE(n.Hidden) << n.Name;
    });
    std::set<std::string> recipes;
    for (const TvWindowRecipe* r : TvCatalog::Recipes())
        recipes.insert(r->Name);
    // Comparing the two sets checks both directions at once: no generic leaf lacks a recipe of its
    // name, and no recipe lacks a leaf.
    EXPECT_EQ(generic, recipes);
}

// Hidden submenus hide all they hold.
TEST(MenuTree, HiddenSubmenus) {
    std::vector<std::string> hiddenMenus;
    TvMenuTree::Walk([&hiddenMenus](const TvMenuNode& n, std::span<const TvMenuNode* const> parents) {
        // Hidden non-leaf nodes are collected in Walk order, which the expected list below
        // follows.
        if (!n.IsLeaf() && n.Hidden)
            hiddenMenus.push_back(n.Name);
        // Every ancestor is checked, not only the direct parent, so hiding must carry through any
        // depth.
        for (const TvMenuNode* p : parents) {
            if (p->Hidden) {
                EXPECT_TRUE(n.Hidden) << n.Name << " shown inside hidden " << p->Name;
            }
        }
    });
    EXPECT_EQ(hiddenMenus, (std::vector<std::string>{"POEManagement1", "Other1", "MACBindingManagement1"}));
    // Exit is expected to be both hidden and disabled, which a menu-wide search for it must still
    // find.
    const TvMenuNode* exit = TvMenuTree::Find("Exit");
    ASSERT_NE(exit, nullptr);
    EXPECT_TRUE(exit->Hidden && exit->Disabled);
}

TEST(MenuTree, SiblingsNameKnownPrograms) {
    const std::set<std::string> programs = {"EthernetLike", "Bridge", "VLan", "Rmon", "Layer3"};
    int n = 0;
    // This lambda captures by reference because it both counts and reads the program set.
    TvMenuTree::Walk([&](const TvMenuNode& node, auto) {
        if (node.Kind != TvMenuKind::Sibling)
            return;
        ++n;
        // SiblingProgram takes the program out of the node's target command line; that program
        // must be one of the five known names.
        EXPECT_TRUE(programs.contains(SiblingProgram(node.Target))) << node.Name << ' ' << node.Target;
    });
    // Fifteen matches the Sibling count in LeavesByKind.
    EXPECT_EQ(n, 15);
}

TEST(MenuTree, DedicatedWindowCaptions) {
    const struct {
        const char* entry;
        // A null expected caption means the node must carry no WindowCaption at all.
        const char* caption; // null: the window sets its own
    } cases[] = {
        {"CurrentTime1", "Current Time: "},
        {"MeterTable1", "ACL Meter Table: "},
        {"MemberSwitch1", "Member Switch Information Table : "},
        {"OSPFDefaultInformationOriginate1", "OSPF Default Information Originate: "},
        {"MIB2IFCounter", nullptr},
        {"BasicInformation1", nullptr},
    };
    for (const auto& c : cases) {
        const TvMenuNode* n = TvMenuTree::Find(c.entry);
        ASSERT_NE(n, nullptr) << c.entry;
        EXPECT_EQ(n->Kind, TvMenuKind::Window);
        // Both sides map null to "(none)" before comparing, so two nulls compare equal and a null
        // against text prints readably; constructing std::string from a null pointer is undefined.
        EXPECT_EQ(n->WindowCaption ? std::string(n->WindowCaption) : std::string("(none)"),
                  c.caption ? std::string(c.caption) : std::string("(none)"))
            << c.entry;
    }
}
