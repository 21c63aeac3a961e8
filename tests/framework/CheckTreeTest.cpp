#include "framework/CheckTree.h"

#include <QApplication>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

namespace qvhr::test {
namespace {

constexpr CustomizeItem System(CustomizeItem::Kind::Screen, 1100);
constexpr CustomizeItem Timers(CustomizeItem::Kind::Screen, 1101);
constexpr CustomizeItem Carrier(CustomizeItem::Kind::Screen, 1102);

class CheckTreeTest : public testing::Test
{
protected:
    void SetUp() override
    {
        QTreeWidgetItem* group = m_tree.Add(nullptr, System, "System", true);
        m_tree.Add(group, Timers, "Timers", true);
        m_tree.Add(group, Carrier, "Carrier", true);
        m_tree.expandAll();
        m_tree.resize(300, 200);
        m_tree.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_tree));
    }

    QRect RowOf(CustomizeItem item) { return m_tree.visualItemRect(m_tree.Find(item)); }

    // The box stands at the start of the row, the label after it.
    QPoint BoxOf(CustomizeItem item)
    {
        const QRect row = RowOf(item);
        return {row.left() + 3 + m_tree.style()->pixelMetric(QStyle::PM_IndicatorWidth) / 2, row.center().y()};
    }
    QPoint LabelOf(CustomizeItem item)
    {
        const QRect row = RowOf(item);
        return {row.left() + 3 * m_tree.style()->pixelMetric(QStyle::PM_IndicatorWidth), row.center().y()};
    }

    void ClickAt(QPoint place) { QTest::mouseClick(m_tree.viewport(), Qt::LeftButton, {}, place); }

    CheckTree m_tree;
};

TEST_F(CheckTreeTest, ALabelSelectsItsRowAndTheBoxOrSpaceTogglesIt)
{
    ClickAt(LabelOf(System));
    EXPECT_EQ(m_tree.currentItem(), m_tree.Find(System));
    EXPECT_TRUE(m_tree.IsTicked(System));

    ClickAt(BoxOf(Timers));
    EXPECT_FALSE(m_tree.IsTicked(Timers));
    EXPECT_TRUE(m_tree.IsTicked(System));
    ClickAt(LabelOf(Carrier));
    EXPECT_EQ(m_tree.currentItem(), m_tree.Find(Carrier));
    EXPECT_TRUE(m_tree.IsTicked(Carrier));

    // The last item of the group takes the group with it.
    QTest::keyClick(&m_tree, Qt::Key_Space);
    EXPECT_FALSE(m_tree.IsTicked(Carrier));
    EXPECT_FALSE(m_tree.IsTicked(System));
    ClickAt(BoxOf(System));
    EXPECT_TRUE(m_tree.IsTicked(Timers) && m_tree.IsTicked(Carrier) && m_tree.IsTicked(System));
}

} // namespace
} // namespace qvhr::test
