#pragma once

#include <QRect>

#include <optional>
#include <vector>

// Switch scanning without widgets: a highlight steps over groups of items,
// a choice of a group steps over its items, and a choice of an item ends
// the round: the highlight goes back to the first group. The widget layer
// feeds it the window's geometry; the benchmark feeds it the key table.
class ScanModel
{
public:
    struct Item {
        int id;     // what the caller chooses by
        QRect rect; // where it is drawn
    };
    struct Group {
        std::vector<Item> items;
        bool apart = false; // its items lie apart: framed one by one, not as one block
        QRect rect() const; // around all its items
        // What the highlight draws around the group.
        std::vector<QRect> frames() const;
    };
    enum class Level { Groups, Items };

    // Starts a round over `groups`; empty groups are left out.
    void setGroups(std::vector<Group> groups);
    const std::vector<Group> &groups() const { return m_groups; }
    bool isEmpty() const { return m_groups.empty(); }

    Level level() const { return m_level; }
    int group() const { return m_group; }
    int item() const { return m_item; }
    // What the highlight covers now; an empty rect when there is nothing.
    QRect highlight() const;
    // What it draws: one frame, or one around each item of a group apart.
    std::vector<QRect> frames() const;
    // The item under the highlight, or none while groups are stepped over.
    std::optional<int> highlightedItem() const;

    // Moves the highlight on. Past the last group it comes back to the first;
    // past the last item of a group, back to that group, so that a wrong
    // group costs one round and not a wrong key.
    void step();
    // A choice: of a group, steps into its items (a group of one item gives
    // that item at once); of an item, gives its id and starts a new round.
    std::optional<int> choose();
    // Back to the first group.
    void restart();

    // Items laid in rows as the eye sees them: top to bottom, each row
    // right to left when `rightToLeft`, else left to right. An item belongs
    // to the row whose first item's vertical span holds its centre.
    static std::vector<Group> rowsOf(std::vector<Item> items, bool rightToLeft);

private:
    std::vector<Group> m_groups;
    Level m_level = Level::Groups;
    int m_group = 0;
    int m_item = 0;
};
