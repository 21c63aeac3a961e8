#include "controls/FolderBarLayout.h"

#include <algorithm>

namespace qvhr {

namespace {

constexpr int LeastHeaderHeight = 22;
constexpr int Margin = 5;

constexpr int SmallIconSide = 16;
constexpr int SmallIconIndent = 7;
constexpr int SmallLabelGap = 4;
constexpr int SmallSpacing = 10;
constexpr int SmallLabelFlags = Qt::AlignLeft | Qt::AlignVCenter | int{Qt::TextSingleLine};

constexpr int LargeIconSide = 32;
constexpr int LargeLabelGap = 3;
constexpr int LargePadding = 20;
constexpr int LargeSpacing = 8;
constexpr int LargeLabelFlags = Qt::AlignHCenter | Qt::AlignTop | int{Qt::TextWordWrap};

FolderBarLayout::ItemPlace PlaceSmall(const QString& text, int top, int width, const QFontMetrics& font)
{
    const int height = std::max(SmallIconSide, font.height());
    const QRect icon(SmallIconIndent, top + (height - SmallIconSide) / 2, SmallIconSide, SmallIconSide);
    const int left = SmallIconIndent + SmallIconSide + SmallLabelGap;
    const QRect label(left, top, std::min(font.horizontalAdvance(text) + 2, width - left), height);
    // The whole row is the item, so that a click beside a short label is not lost.
    return {QRect(0, top, width, height), icon, label};
}

FolderBarLayout::ItemPlace PlaceLarge(const QString& text, int top, int width, const QFontMetrics& font)
{
    const QRect icon((width - LargeIconSide) / 2, top, LargeIconSide, LargeIconSide);
    QRect label(Margin, top + LargeIconSide + LargeLabelGap, width - 2 * Margin, 0);
    label.setHeight(font.boundingRect(label, LargeLabelFlags, text).height());
    return {QRect(0, top, width, label.bottom() + 1 + LargePadding - top), icon, label};
}

// The items one below the other, the first visible one at the top of `inside`.
std::vector<FolderBarLayout::ItemPlace> PlaceItems(std::span<const FolderBarItem> items, const FolderBarView& view,
                                                   const QRect& inside, const QFontMetrics& font)
{
    std::vector<FolderBarLayout::ItemPlace> places;
    int top = 0;
    for (const FolderBarItem& item : items) {
        places.push_back((view.smallIcons ? PlaceSmall : PlaceLarge)(item.text, top, inside.width(), font));
        top += places.back().whole.height() + (view.smallIcons ? SmallSpacing : LargeSpacing);
    }
    const int scrolled = view.firstItem < std::ssize(places) ? places[view.firstItem].whole.top() : 0;
    for (auto& place : places) {
        for (QRect* rect : {&place.whole, &place.icon, &place.label})
            rect->translate(0, inside.top() + Margin - scrolled);
    }
    return places;
}

} // namespace

FolderBarLayout::FolderBarLayout(std::span<const FolderBarFolder> folders, const FolderBarView& view, QSize size,
                                 const QFontMetrics& font, int arrowSide)
    : headerHeight(std::max(LeastHeaderHeight, font.height() + 4)),
      labelFlags(view.smallIcons ? SmallLabelFlags : LargeLabelFlags), inside(QPoint(), size)
{
    if (folders.empty())
        return;

    // In a bar too low for its headers the last ones are cut off; they never cover the first.
    const int count = static_cast<int>(folders.size());
    const int insideHeight = std::max(0, size.height() - count * headerHeight);
    for (int index = 0; index < count; ++index)
        headers.emplace_back(0, index * headerHeight + (index > view.folder ? insideHeight : 0), size.width(),
                             headerHeight);
    inside = QRect(0, (view.folder + 1) * headerHeight, size.width(), insideHeight);
    if (folders[view.folder].child)
        return;
    items = PlaceItems(folders[view.folder].items, view, inside, font);

    if (insideHeight < arrowSide + 2 * Margin)
        return;
    const int arrowLeft = inside.width() - Margin - arrowSide;
    if (view.firstItem > 0)
        upArrow = QRect(arrowLeft, inside.top() + Margin, arrowSide, arrowSide);
    if (view.firstItem + 1 < std::ssize(items) && items.back().label.bottom() > inside.bottom())
        downArrow = QRect(arrowLeft, inside.bottom() + 1 - Margin - arrowSide, arrowSide, arrowSide);
}

FolderBarHit FolderBarLayout::HitTest(QPoint point) const
{
    if (upArrow.contains(point))
        return {FolderBarHit::UpArrow};
    if (downArrow.contains(point))
        return {FolderBarHit::DownArrow};
    for (int index = 0; index < std::ssize(headers); ++index) {
        if (headers[index].contains(point))
            return {FolderBarHit::Header, index};
    }
    for (int index = 0; index < std::ssize(items) && inside.contains(point); ++index) {
        // The gap between icon and label belongs to the item, or a press that slips into it would start a drag.
        const ItemPlace& place = items[index];
        const QRect iconAndGap = place.icon.adjusted(0, 0, SmallLabelGap, LargeLabelGap);
        const bool isRow = labelFlags == SmallLabelFlags;
        if ((isRow && place.whole.contains(point)) || iconAndGap.contains(point) || place.label.contains(point))
            return {FolderBarHit::Item, index};
    }
    return {};
}

int FolderBarLayout::GapAt(QPoint point) const
{
    const auto above = [&](const ItemPlace& place) { return place.whole.bottom() < point.y(); };
    return static_cast<int>(std::count_if(items.begin(), items.end(), above));
}

int FolderBarLayout::GapY(int gap) const
{
    constexpr int Clearance = 4;
    return gap < std::ssize(items) ? items[gap].whole.top() - Clearance : items.back().whole.bottom() + Clearance;
}

} // namespace qvhr
