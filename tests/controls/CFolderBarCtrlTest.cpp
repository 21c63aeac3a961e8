#include "controls/CFolderBarCtrl.h"

#include "controls/CSbxSizeDialogBar.h"
#include "tests/support/Wait.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <gmock/gmock.h>

namespace qvhr::test {

namespace {

using testing::ElementsAre;

// Three folders 1100, 1200 and 1300, each with four items, in a bar that is high enough for them.
class FolderBar : public testing::Test
{
protected:
    FolderBar()
    {
        navigation.BuildNavigation("Menu", Folders("en"));
        navigation.resize(165, 500);
        navigation.show();
        Settle();
        QObject::connect(&navigation, &CSbxSizeDialogBar::ItemChosen,
                         [this](int folder, int item) { chosen.emplace_back(folder, item); });
    }

    static std::vector<NavigationFolder> Folders(const QString& language)
    {
        std::vector<NavigationFolder> folders;
        for (const int node : {1100, 1200, 1300}) {
            folders.push_back({node, language + QString::number(node)});
            for (int item = node + 1; item <= node + 4; ++item)
                folders.back().items.push_back({item, language + QString::number(item)});
        }
        folders[0].items[0].smallViewLabel = language + " long";
        return folders;
    }

    QPoint Header(int index) const { return bar.Layout().headers.at(index).center(); }
    QPoint Item(int index) const { return bar.Layout().items.at(index).icon.center(); }
    void Click(QPoint point) { QTest::mouseClick(&bar, Qt::LeftButton, {}, point); }

    void Drag(QPoint from, QPoint to)
    {
        QTest::mousePress(&bar, Qt::LeftButton, {}, from);
        QTest::mouseMove(&bar, to);
        QTest::mouseRelease(&bar, Qt::LeftButton, {}, to);
    }

    QString Labels() const
    {
        const FolderBarFolder& folder = bar.Folders().at(bar.GetSelFolder());
        QString labels = folder.text + ':';
        for (const FolderBarItem& item : folder.items)
            labels += ' ' + item.text;
        return labels;
    }

    CSbxSizeDialogBar navigation;
    CFolderBarCtrl& bar = navigation.FolderBar();
    std::vector<std::pair<int, int>> chosen;
};

} // namespace

TEST_F(FolderBar, AClickOpensAFolderOrChoosesAnItem)
{
    const QSignalSpy selected(&bar, &CFolderBarCtrl::FolderSelected);
    Click(Header(0));
    Drag(Header(2), Header(1));
    EXPECT_EQ(selected.count(), 0) << "neither the open folder nor a press that slid off selects";

    Click(Header(1));
    EXPECT_EQ(selected.count(), 1);
    EXPECT_EQ(bar.Layout().headers[1].top(), bar.Layout().headerHeight);
    EXPECT_EQ(bar.Layout().headers[2].bottom(), bar.rect().bottom());

    Click(Item(2));
    Click(bar.Layout().items[0].label.center());
    Click({1, Item(1).y()});
    EXPECT_THAT(chosen, ElementsAre(std::pair(1200, 1203), std::pair(1200, 1201)));
    EXPECT_TRUE(WaitUntil([&] {
        Settle();
        return bar.findChildren<QWidget*>().isEmpty();
    })) << "the animation must uncover the bar again";
}

TEST_F(FolderBar, InSmallIconsTheWholeRowOfAnItemAnswersAndACutLabelShowsInFull)
{
    const QString cut = "3.A label far too long for the bar";
    bar.SetSmallIconView(true);
    bar.SetItemText(0, 2, cut);
    const auto tipAt = [this](QPoint point) {
        QHelpEvent event(QEvent::ToolTip, point, bar.mapToGlobal(point));
        QApplication::sendEvent(&bar, &event);
        return QToolTip::text();
    };
    std::vector<std::pair<int, int>> expected;
    for (const int item : {1, 2}) {
        const QRect icon = bar.Layout().items[item].icon;
        for (const QPoint point : {icon.center(), QPoint(1, icon.top()), QPoint(bar.width() - 2, icon.bottom())}) {
            Click(point);
            expected.emplace_back(1100, 1101 + item);
            EXPECT_EQ(tipAt(point), item == 2 ? cut : "") << "item " << item << " at " << point.x();
        }
    }
    EXPECT_EQ(chosen, expected);

    // A label that fits the bar but runs under a scroll arrow is partly covered.
    navigation.resize(navigation.width(), 150);
    Settle();
    const FolderBarLayout layout = bar.Layout();
    ASSERT_FALSE(layout.downArrow.isNull());
    const auto under = std::find_if(layout.items.begin(), layout.items.end(), [&](const auto& item) {
        return item.label.top() <= layout.downArrow.bottom() && item.label.bottom() >= layout.downArrow.top();
    });
    ASSERT_NE(under, layout.items.end());
    QString covered = "4.";
    while (bar.fontMetrics().horizontalAdvance(covered) <= layout.downArrow.left() - under->label.left())
        covered += 'x';
    const int index = int(under - layout.items.begin());
    bar.SetItemText(0, index, covered);
    ASSERT_GE(bar.Layout().items[index].label.width(), bar.fontMetrics().horizontalAdvance(covered)) << "not cut";
    EXPECT_EQ(tipAt(under->label.topLeft() + QPoint(1, 1)), covered);
}

TEST_F(FolderBar, TheKeyboardReachesEveryItem)
{
    navigation.resize(165, 240);
    Settle();
    for (const Qt::Key key :
         {Qt::Key_Left, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return})
        QTest::keyClick(&bar, key);
    EXPECT_THAT(chosen, ElementsAre(std::pair(1200, 1204)));
    EXPECT_TRUE(bar.Layout().inside.contains(Item(3)));
}

TEST_F(FolderBar, DraggingMovesAnItemInFrontOfItsTarget)
{
    Drag(Item(0), Item(1));
    Drag(Item(0), Header(2));
    EXPECT_EQ(Labels(), "en1100: en1101 en1102 en1103 en1104");
    Drag(Item(0), Item(2));
    EXPECT_EQ(Labels(), "en1100: en1102 en1101 en1103 en1104");
    Drag(Item(3), Item(0));
    EXPECT_EQ(Labels(), "en1100: en1104 en1102 en1101 en1103");
    Drag(Item(1), {70, bar.Layout().inside.bottom() - 2});
    EXPECT_EQ(Labels(), "en1100: en1104 en1101 en1103 en1102");

    bar.SetItemDragging(false);
    Drag(Item(3), Item(0));
    bar.SetItemDragging(true);
    bar.SetMoveCheck([](int, int) { return false; });
    Drag(Item(3), Item(0));
    EXPECT_EQ(Labels(), "en1100: en1104 en1101 en1103 en1102");
    EXPECT_TRUE(chosen.empty());
}

TEST_F(FolderBar, TheArrowsScrollByClickAndWhileHeld)
{
    EXPECT_TRUE(bar.Layout().downArrow.isNull());
    navigation.resize(165, 200);
    Settle();
    const QPoint top = Item(0);
    EXPECT_TRUE(bar.Layout().upArrow.isNull());

    const QPoint down = bar.Layout().downArrow.center();
    Click(down);
    EXPECT_EQ(Item(1), top);
    QTest::mousePress(&bar, Qt::LeftButton, {}, down);
    EXPECT_TRUE(WaitUntil([&] { return bar.Layout().downArrow.isNull(); }));
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, down);
    EXPECT_EQ(Item(3), top);
    Click(bar.Layout().upArrow.center());
    EXPECT_EQ(Item(2), top);
    EXPECT_TRUE(chosen.empty());

    bar.SetSmallIconView(true);
    EXPECT_TRUE(bar.Layout().upArrow.isNull());
}

TEST_F(FolderBar, TheMenuOffersTheOtherViewAndLabelsFollow)
{
    bar.SetViewMenuTexts("Small", "Large");
    const QSignalSpy viewChosen(&bar, &CFolderBarCtrl::IconViewChosen);
    QContextMenuEvent request(QContextMenuEvent::Mouse, Item(0), bar.mapToGlobal(Item(0)));
    QApplication::sendEvent(&bar, &request);
    auto* menu = bar.findChild<QMenu*>();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->actions().at(0)->text(), "Small");
    EXPECT_FALSE(menu->actions().at(1)->isEnabled());

    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_THAT(viewChosen, ElementsAre(QVariantList{true}));
    EXPECT_EQ(Labels(), "en1100: en long en1102 en1103 en1104");
}

TEST_F(FolderBar, AFolderCanShowAWidgetInsteadOfItems)
{
    auto* child = new QWidget;
    bar.SetFolderChild(1, *child);
    EXPECT_FALSE(child->isVisible());
    Click(Header(1));
    navigation.resize(200, 300);
    Settle();
    EXPECT_TRUE(child->isVisible());
    EXPECT_EQ(child->geometry(), bar.Layout().inside);
    EXPECT_TRUE(bar.Layout().items.empty());
    Click(Header(2));
    EXPECT_FALSE(child->isVisible());
}

TEST_F(FolderBar, RemovingFoldersKeepsTheSelectionInRange)
{
    EXPECT_THROW(bar.RemoveFolder(3), std::out_of_range);
    EXPECT_THROW(bar.SetItemText(0, -1, "x"), std::out_of_range);
    EXPECT_EQ(bar.GetItemData(4), 0);
    EXPECT_EQ(bar.InsertItem(0, 99, "last", {}, 1), 4);

    bar.SetSelFolder(2);
    bar.RemoveFolder(2);
    EXPECT_EQ(bar.GetSelFolder(), 1);
    bar.RemoveFolder(0);
    EXPECT_EQ(bar.GetFolderData(bar.GetSelFolder()), 1200);

    const QPoint item = Item(0);
    QTest::mousePress(&bar, Qt::LeftButton, {}, item);
    bar.RemoveFolder(0);
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, item);
    Click(item);
    Settle();
    EXPECT_TRUE(chosen.empty());
}

TEST_F(FolderBar, RelabellingFindsNodesThatWereMovedOrRemoved)
{
    Drag(Item(3), Item(0));
    bar.RemoveItem(0, 1);
    bar.RemoveFolder(1);
    navigation.RelabelNavigation("Menü", Folders("de"));
    EXPECT_EQ(navigation.windowTitle(), "Menü");
    EXPECT_EQ(Labels(), "de1100: de1104 de1102 de1103");
    bar.SetSelFolder(1);
    EXPECT_EQ(Labels(), "de1300: de1301 de1302 de1303 de1304");
}

TEST_F(FolderBar, RebuildingKeepsTheOpenFolderAndTheUsersOrder)
{
    Click(Header(2));
    Drag(Item(3), Item(1));
    auto fewer = Folders("en");
    fewer.erase(fewer.begin());
    fewer[1].items.erase(fewer[1].items.begin());
    navigation.BuildNavigation("Menu", fewer);
    EXPECT_EQ(bar.GetFolderCount(), 2);
    EXPECT_EQ(Labels(), "en1300: en1304 en1302 en1303");

    navigation.BuildNavigation("Menu", Folders("en"));
    EXPECT_EQ(bar.GetFolderData(0), 1100);
    EXPECT_EQ(Labels(), "en1300: en1301 en1304 en1302 en1303");

    navigation.BuildNavigation("Menu", {});
    EXPECT_EQ(bar.GetFolderCount(), 0);
}

} // namespace qvhr::test
