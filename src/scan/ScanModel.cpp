/*
 * Keeps the scanning position as a level, a group index and an item index, and answers from them
 * what to frame and what a choice means. setGroups() and restart() put it at the first group;
 * step() and choose() then move it within one level or between the two. rowsOf() stands apart from
 * that state and only sorts items into groups for a caller to pass in.
 */
#include "ScanModel.h"

#include <algorithm>

QRect ScanModel::Group::rect() const
{
    QRect r;
    for (const Item &i : items)
        r |= i.rect;
    return r;
}

std::vector<QRect> ScanModel::Group::frames() const
{
    if (!apart)
        return {rect()};
    std::vector<QRect> out;
    for (const Item &i : items)
        out.push_back(i.rect);
    return out;
}

void ScanModel::setGroups(std::vector<Group> groups)
{
    // The other methods read items[0] of the current group without a check, so no group without
    // items may get into m_groups.
    std::erase_if(groups, [](const Group &g) { return g.items.empty(); });
    m_groups = std::move(groups);
    restart();
}

QRect ScanModel::highlight() const
{
    if (m_groups.empty())
        return {};
    const Group &g = m_groups[m_group];
    return m_level == Level::Groups ? g.rect() : g.items[m_item].rect;
}

std::vector<QRect> ScanModel::frames() const
{
    if (m_groups.empty())
        return {};
    const Group &g = m_groups[m_group];
    return m_level == Level::Groups ? g.frames() : std::vector<QRect>{g.items[m_item].rect};
}

std::optional<int> ScanModel::highlightedItem() const
{
    if (m_groups.empty() || m_level == Level::Groups)
        return std::nullopt;
    return m_groups[m_group].items[m_item].id;
}

void ScanModel::step()
{
    if (m_groups.empty())
        return;
    if (m_level == Level::Groups) {
        m_group = (m_group + 1) % int(m_groups.size());
        return;
    }
    // m_group is left alone: in a group of three the steps go 0, 1, 2, then back to the frame of
    // that same group.
    if (++m_item >= int(m_groups[m_group].items.size())) {
        m_level = Level::Groups;
        m_item = 0;
    }
}

std::optional<int> ScanModel::choose()
{
    if (m_groups.empty())
        return std::nullopt;
    const Group &g = m_groups[m_group];
    if (m_level == Level::Groups && g.items.size() > 1) {
        m_level = Level::Items;
        m_item = 0;
        return std::nullopt;
    }
    // The id is read before restart() resets the level and the indexes that find it.
    const int id = g.items[m_level == Level::Groups ? 0 : m_item].id;
    restart();
    return id;
}

void ScanModel::restart()
{
    m_level = Level::Groups;
    m_group = 0;
    m_item = 0;
}

std::vector<ScanModel::Group> ScanModel::rowsOf(std::vector<Item> items, bool rightToLeft)
{
    std::stable_sort(items.begin(), items.end(), [](const Item &a, const Item &b) {
        return a.rect.center().y() < b.rect.center().y();
    });
    std::vector<Group> rows;
    int rowTop = 0, rowBottom = -1;
    for (const Item &i : items) {
        const int y = i.rect.center().y();
        // The span stays that of the row's first item and does not grow. With a first key from 0
        // to 39, a centre at 30 joins the row and one at 45 opens the next; the sort by centre
        // above makes one pass enough.
        if (rows.empty() || y < rowTop || y > rowBottom) {
            rows.push_back({});
            rowTop = i.rect.top();
            rowBottom = i.rect.bottom();
        }
        rows.back().items.push_back(i);
    }
    for (Group &row : rows)
        std::stable_sort(row.items.begin(), row.items.end(), [rightToLeft](const Item &a, const Item &b) {
            return rightToLeft ? a.rect.center().x() > b.rect.center().x() : a.rect.center().x() < b.rect.center().x();
        });
    return rows;
}
